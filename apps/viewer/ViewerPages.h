#pragma once
// The kinds of page the viewer shows, chosen by its options. Status pages fed with a record join
// here once the module's pages exist; until then their templates show with --template.

#include "ViewerOptions.h"
#include "ViewerPage.h"
#include "ViewerResources.h"

#include <memory>

class ViewerPages {
public:
    // nullptr, with the reason in `error`, when the options name nothing the viewer can show.
    static std::unique_ptr<ViewerPage> Make(const ViewerOptions& options, const ViewerResources& resources,
                                            std::string& error);
};
