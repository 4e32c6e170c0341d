#pragma once
// The kinds of page the viewer shows, chosen by its options: a dialog template of the resources, or
// the module's status view, one of its pages or its status dialog bar, fed with a record.

#include "ViewerOptions.h"
#include "ViewerPage.h"
#include "ViewerResources.h"

#include <memory>

class ViewerPages {
public:
    // The page the options name; checked options always name one.
    static std::unique_ptr<ViewerPage> Make(const ViewerOptions& options, const ViewerResources& resources);
};
