#include "ViewerPages.h"

#include "TemplatePage.h"

std::unique_ptr<ViewerPage> ViewerPages::Make(const ViewerOptions& options, const ViewerResources& resources,
                                              std::string& error) {
    if (!options.statusPage.empty()) {
        error = "status pages fed with a record are not available yet (page \"" + options.statusPage +
                "\"); show the page's template with --template";
        return nullptr;
    }
    return std::make_unique<TemplatePage>(resources.TemplateId(options.templateName));
}
