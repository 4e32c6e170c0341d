/*
 * Turns a dialog template into child windows and collects a line of text for each control that
 * fails. CreateControls walks the template in order and hands each entry to CreateControl, which
 * converts its rectangle and takes either the embedded or the standard path. An empty string
 * travels back as success, so one failure never stops the controls after it. Window classes are
 * looked up in the current window session, so they have to be registered there before a control is
 * made.
 */
#include "platform/dialogs/DialogBuilder.h"

#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/EmbeddedControlFactory.h"
#include "platform/gdi/DialogUnits.h"
#include "platform/gdi/SystemColours.h"
#include "platform/resources/ResourceChain.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

namespace {

std::string Describe(const ControlTemplate& control) {
    return "control " + std::to_string(control.id) + " (\"" + control.className + "\")";
}

HWND CreateStandardControl(CWnd& parent, const ControlTemplate& control, const CRect& rect) {
    // A child window takes its control id through the menu parameter; the id is widened to pointer
    // size before the cast.
    return ::CreateWindowEx(control.exStyle, control.className.c_str(), control.text.c_str(), control.style,
                            rect.left, rect.top, rect.Width(), rect.Height(), parent.m_hWnd,
                            reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(control.id)));
}

} // namespace

std::shared_ptr<const DialogTemplate> DialogBuilder::FindTemplate(const ResourceId& id) {
    return ResourceChain::FindDialog(id);
}

void DialogBuilder::EnsureDialogClass() {
    CWindowSession& session = CWindowSession::Current();
    // Leaving early when the class is known makes repeated calls harmless.
    if (session.Classes().Find(dialogClassName) != nullptr)
        return;
    WNDCLASS windowClass;
    windowClass.className = dialogClassName;
    windowClass.background = GetSysColorBrush(COLOR_BTNFACE);
    session.Classes().Register(windowClass);
}

std::string DialogBuilder::ClassNameOf(const DialogTemplate& dialogTemplate) {
    // A class named by the template is returned as it is, without registering it or checking that
    // it exists.
    if (!dialogTemplate.className.empty())
        return dialogTemplate.className;
    EnsureDialogClass();
    return dialogClassName;
}

CRect DialogBuilder::PixelRect(const TemplateRect& rect) {
    // Position and size are converted on their own, as the dialog manager places controls.
    const int left = DialogUnits::ToPixelsX(rect.x);
    const int top = DialogUnits::ToPixelsY(rect.y);
    // The right edge is the converted left plus the converted width, not the converted sum, so
    // equal template widths give equal pixel widths wherever the controls stand.
    return CRect(left, top, left + DialogUnits::ToPixelsX(rect.width),
                 top + DialogUnits::ToPixelsY(rect.height));
}

std::vector<std::string> DialogBuilder::CreateControls(CWnd& parent, const DialogTemplate& dialogTemplate) {
    // Comes before the loop because CreateControl refuses a standard control whose class the
    // session cannot find.
    ControlClasses::Register();
    std::vector<std::string> problems;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        std::string problem = CreateControl(parent, control);
        if (!problem.empty())
            problems.push_back(std::move(problem));
    }
    return problems;
}

std::string DialogBuilder::CreateControl(CWnd& parent, const ControlTemplate& control) {
    const CRect rect = PixelRect(control.rect);
    if (control.kind == ControlKind::Embedded) {
        const std::string& classId =
            control.embeddedClassId.empty() ? control.className : control.embeddedClassId;
        // Asked separately because the factory answers nullptr both for an unknown identifier and
        // for a failed window, and the two need different messages.
        if (!EmbeddedControlFactory::IsRegistered(classId))
            return Describe(control) + ": no embedded control is registered under this class identifier";
        if (EmbeddedControlFactory::CreateControl(classId, control.text.c_str(), control.style, rect,
                                                  parent.m_hWnd, control.id, control.properties) == nullptr)
            return Describe(control) + ": the embedded control could not be made";
        return {};
    }
    if (CWindowSession::Current().Classes().Find(control.className) == nullptr)
        return Describe(control) + ": no window class of this name";
    const HWND window = CreateStandardControl(parent, control, rect);
    if (window == nullptr)
        return Describe(control) + ": the control could not be made";
    AddInitialItems(window, control);
    return {};
}

void DialogBuilder::AddInitialItems(HWND window, const ControlTemplate& control) {
    // Zero marks a kind that takes no items; any items in such a template entry are ignored.
    const UINT add = control.kind == ControlKind::ComboBox  ? CB_ADDSTRING
                     : control.kind == ControlKind::ListBox ? LB_ADDSTRING
                                                            : 0;
    if (add == 0)
        return;
    // SendMessage returns only after the message is handled, so the text pointer needs to last no
    // longer than the call.
    for (const std::string& item : control.items)
        ::SendMessage(window, add, 0, reinterpret_cast<LPARAM>(item.c_str()));
}
