/*
 * Builds a child window in two steps, first the window itself and then its controls, and hands
 * back the template only once the window exists. A non-null template in the result therefore means
 * success, even when some controls are listed as problems.
 */
#include "platform/frames/TemplateChildWindow.h"

#include "platform/dialogs/DialogBuilder.h"
#include "platform/window/CWnd.h"

TemplateChildWindow::Result TemplateChildWindow::Create(CWnd& window, const ResourceId& templateId,
                                                        DWORD style, const RECT* rect, CWnd* parent, UINT id,
                                                        LPVOID createParam) {
    Result result;
    std::shared_ptr<const DialogTemplate> found = DialogBuilder::FindTemplate(templateId);
    if (found == nullptr)
        return result;
    const CRect placement = rect != nullptr ? CRect(*rect) : CRect(CPoint(0, 0), SizeOf(*found));
    const std::string className = DialogBuilder::ClassNameOf(*found);
    // The extended style, class and caption come from the template, but the style is the caller's,
    // with WS_CHILD forced on.
    if (!window.CreateEx(found->exStyle, className.c_str(), found->caption.c_str(), style | WS_CHILD,
                         placement, parent, id, createParam))
        return result;
    result.problems = DialogBuilder::CreateControls(window, *found);
    result.dialogTemplate = std::move(found);
    return result;
}

CSize TemplateChildWindow::SizeOf(const DialogTemplate& dialogTemplate) {
    // The origin is zeroed so that the template's own position cannot affect the size.
    return DialogBuilder::PixelRect(TemplateRect{0, 0, dialogTemplate.rect.width, dialogTemplate.rect.height})
        .Size();
}
