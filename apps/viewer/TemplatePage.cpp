/*
 * Shows any dialog template by itself, with its controls but no page class behind them. Open looks
 * the template up and branches on its style: a child template goes into a frame of its own,
 * another becomes a top-level dialog. The handle returned is that of the outermost window.
 */
#include "TemplatePage.h"

#include "platform/dialogs/DialogBuilder.h"
#include "platform/resources/ResourceChain.h"
#include "platform/resources/WindowStyles.h"
#include "platform/window/WindowTypes.h"

TemplatePage::TemplatePage(ResourceId templateId)
    : m_templateId(std::move(templateId)) {}

TemplatePage::~TemplatePage() {
    // The dialog goes first, as it may be a child of the frame. The handle tests cover an Open
    // that failed and a window that was already closed.
    if (m_dialog.GetSafeHwnd() != nullptr)
        m_dialog.DestroyWindow();
    if (m_frame.GetSafeHwnd() != nullptr)
        m_frame.DestroyWindow();
}

HWND TemplatePage::Open(std::string& error) {
    const std::shared_ptr<const DialogTemplate> dialogTemplate = ResourceChain::FindDialog(m_templateId);
    if (dialogTemplate == nullptr) {
        error = "no dialog template \"" + m_templateId.ToString() + "\" in the resources";
        return nullptr;
    }
    // A child window cannot stand without a parent, so such a template needs the frame.
    if ((dialogTemplate->style & WS_CHILD) != 0)
        return OpenInFrame(*dialogTemplate, error);
    if (!m_dialog.CreateIndirect(*dialogTemplate, nullptr)) {
        error = "the dialog \"" + m_templateId.ToString() + "\" could not be made";
        return nullptr;
    }
    m_dialog.ShowWindow(SW_SHOW);
    return m_dialog.GetSafeHwnd();
}

HWND TemplatePage::OpenInFrame(const DialogTemplate& dialogTemplate, std::string& error) {
    // Template sizes are in dialog units and are converted to pixels; the template's own position
    // is dropped by starting from 0, 0.
    const CRect size =
        DialogBuilder::PixelRect(TemplateRect{0, 0, dialogTemplate.rect.width, dialogTemplate.rect.height});
    const std::string title =
        dialogTemplate.caption.empty() ? m_templateId.ToString() : dialogTemplate.caption;
    if (!m_frame.CreateEx(0, nullptr, title.c_str(), WS_OVERLAPPED | WS_CAPTION, size, nullptr, 0)) {
        error = "the frame window could not be made";
        return nullptr;
    }
    // If this fails, the frame made above is left to the destructor.
    if (!m_dialog.CreateIndirect(dialogTemplate, &m_frame)) {
        error = "the page \"" + m_templateId.ToString() + "\" could not be made";
        return nullptr;
    }
    m_dialog.MoveWindow(0, 0, size.Width(), size.Height());
    m_dialog.ShowWindow(SW_SHOW);
    m_frame.ShowWindow(SW_SHOW);
    return m_frame.GetSafeHwnd();
}
