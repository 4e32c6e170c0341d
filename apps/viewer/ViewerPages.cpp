/*
 * Turns checked options into the one page to open, reading the resources only for a template.
 */
#include "ViewerPages.h"

#include "StatusBarPage.h"
#include "StatusViewPage.h"
#include "TemplatePage.h"

std::unique_ptr<ViewerPage> ViewerPages::Make(const ViewerOptions& options,
                                              const ViewerResources& resources) {
    // Tested first, since ShowsStatus() is true for the bar too.
    if (options.statusBar)
        return std::make_unique<StatusBarPage>(options);
    if (options.ShowsStatus())
        return std::make_unique<StatusViewPage>(options);
    return std::make_unique<TemplatePage>(resources.TemplateId(options.templateName));
}
