#pragma once
// The kinds of page the viewer shows, chosen by its options: a dialog template of the resources, or
// a status page of the module fed with a record.

#include "ViewerOptions.h"
#include "ViewerPage.h"
#include "ViewerResources.h"

#include <memory>

class ViewerPages {
public:
    // The page the options name; checked options always name one.
    static std::unique_ptr<ViewerPage> Make(const ViewerOptions& options, const ViewerResources& resources);
};
