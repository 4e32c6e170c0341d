/*
 * Picks the view for a window from its record: the class name and style decide between a control's
 * view and the painted one. The tests run in order and the first match returns, so a static or
 * button that fails its style test falls through to the painted view at the end.
 */
#include "display/WindowViewFactory.h"

#include "display/ButtonView.h"
#include "display/ComboBoxView.h"
#include "display/EditView.h"
#include "display/ListBoxView.h"
#include "display/PaintedView.h"
#include "display/ReportListView.h"
#include "display/StaticView.h"
#include "display/TabView.h"
#include "platform/controls/ControlMessages.h"
#include "platform/resources/WindowStyles.h"
#include "platform/window/CWindowSession.h"

#include <strings.h>

namespace {

bool IsClass(const std::string& name, const char* className) {
    return strcasecmp(name.c_str(), className) == 0;
}

} // namespace

std::unique_ptr<WindowView> WindowViewFactory::Make(HWND window, QWidget* parent) {
    const WindowRecord* record = CWindowSession::Current().Windows().Find(window);
    if (record == nullptr)
        return nullptr;
    // The conditional yields a temporary string, which the reference keeps alive until the
    // function returns.
    const std::string& name = record->windowClass != nullptr ? record->windowClass->className : std::string();
    const DWORD style = record->style;
    // Only child windows are controls; a top-level window of any class paints itself.
    if (parent != nullptr) {
        if (IsClass(name, WC_STATIC) && StaticView::ShowsAsLabel(style))
            return std::make_unique<StaticView>(window, parent);
        // The button type is a number in the masked bits, not a set of flags: BS_OWNERDRAW is 0x0B
        // and shares bits with BS_AUTORADIOBUTTON, 0x09, so the masked value is compared whole.
        if (IsClass(name, WC_BUTTON) && (style & BS_TYPEMASK) != BS_OWNERDRAW)
            return std::make_unique<ButtonView>(window, style, parent);
        if (IsClass(name, WC_EDIT))
            return std::make_unique<EditView>(window, parent);
        if (IsClass(name, WC_COMBOBOX))
            return std::make_unique<ComboBoxView>(window, parent);
        if (IsClass(name, WC_LISTBOX))
            return std::make_unique<ListBoxView>(window, parent);
        if (IsClass(name, WC_LISTVIEW))
            return std::make_unique<ReportListView>(window, parent);
        if (IsClass(name, WC_TABCONTROL))
            return std::make_unique<TabView>(window, parent);
    }
    return std::make_unique<PaintedView>(window, parent);
}
