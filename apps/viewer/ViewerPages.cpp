#include "ViewerPages.h"

#include "StatusPage.h"
#include "TemplatePage.h"

std::unique_ptr<ViewerPage> ViewerPages::Make(const ViewerOptions& options,
                                              const ViewerResources& resources) {
    if (options.statusPageKind != ViewerOptions::StatusPageKind::None)
        return std::make_unique<StatusPage>(options);
    return std::make_unique<TemplatePage>(resources.TemplateId(options.templateName));
}
