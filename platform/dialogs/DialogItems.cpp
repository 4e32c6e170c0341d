/*
 * Answers questions about a window's direct children by reading live state (sibling order, style
 * bits, class names, ids) on each call; nothing is cached here. The searches for tab stops, radio
 * groups and default buttons take a snapshot of the children in sibling order and test each by
 * class and style. Keyboard navigation chains the steps: find the direct child around the focused
 * window, go on to the next usable tab stop, then focus it. The item helpers turn control text
 * into integers and back, or set check marks by message.
 */
#include "platform/dialogs/DialogItems.h"

#include "platform/base/AsciiText.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/NumberText.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <utility>

namespace {

DWORD StyleOf(HWND window) {
    return static_cast<DWORD>(::GetWindowLong(window, GWL_STYLE));
}

// Gives BS_TYPEMASK (0xF) for a window that is no button, since that equals none of the types
// compared here. 0 would not do: it is BS_PUSHBUTTON.
DWORD ButtonType(HWND window) {
    return DialogItems::HasClass(window, WC_BUTTON) ? StyleOf(window) & BS_TYPEMASK : BS_TYPEMASK;
}

// The dialog's controls in tab order.
std::vector<HWND> Children(const CWnd& dialog) {
    std::vector<HWND> children;
    for (const CWnd* child = dialog.GetWindow(GW_CHILD); child != nullptr;
         child = child->GetWindow(GW_HWNDNEXT))
        children.push_back(child->m_hWnd);
    return children;
}

} // namespace

// Compares without regard to case. At most 63 characters of the name fit the buffer, so a longer
// class name cannot match, and a failed call leaves length 0 and gives false.
bool DialogItems::HasClass(HWND window, const char* className) {
    char buffer[64] = {};
    const int length = ::GetClassName(window, buffer, static_cast<int>(sizeof buffer));
    return length > 0 &&
           AsciiText::EqualNoCase(std::string_view(buffer, static_cast<std::size_t>(length)), className);
}

bool DialogItems::IsRadioButton(HWND window) {
    const DWORD type = ButtonType(window);
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// The type is a number, not a set of flags, hence equality: BS_AUTORADIOBUTTON (9) shares a bit
// with BS_DEFPUSHBUTTON (1). Owner-drawn buttons count as push buttons.
bool DialogItems::IsPushButton(HWND window) {
    const DWORD type = ButtonType(window);
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
}

bool DialogItems::IsEdit(HWND window) {
    return HasClass(window, WC_EDIT);
}

// Reads the control's own WS_VISIBLE bit, so a hidden parent does not make it unusable.
bool DialogItems::IsUsableTabStop(HWND window) {
    const DWORD style = StyleOf(window);
    return (style & WS_TABSTOP) != 0 && (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0;
}

// Climbs the parents until one sits directly in the dialog: for an edit field inside a combo box
// it gives the combo box. The dialog itself and windows outside it run out of parents and give
// nullptr.
CWnd* DialogItems::ChildHolding(const CWnd& dialog, HWND window) {
    for (HWND current = window; current != nullptr; current = ::GetParent(current)) {
        if (::GetParent(current) == dialog.m_hWnd)
            return CWnd::FromHandle(current);
    }
    return nullptr;
}

CWnd* DialogItems::NextTabItem(const CWnd& dialog, const CWnd* control, bool previous) {
    std::vector<HWND> children = Children(dialog);
    // Reversing first lets one rotation and search serve both directions. With children A B C D
    // and B current, forward searches C D A B and backward A D C B; B comes last, so it is
    // returned when it is the only usable stop.
    if (previous)
        std::reverse(children.begin(), children.end());
    const CWnd* holder = control != nullptr ? ChildHolding(dialog, control->m_hWnd) : nullptr;
    const auto start =
        holder != nullptr ? std::find(children.begin(), children.end(), holder->m_hWnd) : children.end();
    // After the control to the end, then round from the beginning (which ends at the control itself).
    std::rotate(children.begin(), start == children.end() ? children.end() : start + 1, children.end());
    const auto found = std::find_if(children.begin(), children.end(), &IsUsableTabStop);
    return found != children.end() ? CWnd::FromHandle(*found) : nullptr;
}

std::vector<HWND> DialogItems::RadioGroup(const CWnd& dialog, int firstId) {
    const std::vector<HWND> children = Children(dialog);
    const HWND first = ::GetDlgItem(dialog.m_hWnd, firstId);
    // When no control has `firstId`, the search finds nothing and the group is empty.
    auto member = std::find(children.begin(), children.end(), first);
    std::vector<HWND> group;
    for (; member != children.end(); ++member) {
        // The first control is exempt because it normally carries WS_GROUP itself and would end
        // the group at once.
        if (*member != first && (StyleOf(*member) & WS_GROUP) != 0)
            break;
        if (IsRadioButton(*member))
            group.push_back(*member);
    }
    return group;
}

UINT DialogItems::DefaultButtonId(const CWnd& dialog, UINT setId) {
    if (setId != 0)
        return setId;
    for (HWND child : Children(dialog)) {
        if (ButtonType(child) == BS_DEFPUSHBUTTON)
            return static_cast<UINT>(::GetDlgCtrlID(child));
    }
    // Returned even when the dialog has no control with this id.
    return IDOK;
}

void DialogItems::GotoControl(CWnd* control) {
    if (control == nullptr)
        return;
    control->SetFocus();
    if (IsEdit(control->m_hWnd))
        control->SendMessage(EM_SETSEL, 0, -1);
}

// `value` carries 32 bits and `isSigned` decides their reading: 0xFFFFFFFF is written as -1 or as
// 4294967295.
void DialogItems::SetItemInt(const CWnd& dialog, int id, UINT value, bool isSigned) {
    const std::string text = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    ::SetWindowText(::GetDlgItem(dialog.m_hWnd, id), text.c_str());
}

UINT DialogItems::GetItemInt(const CWnd& dialog, int id, BOOL* translated, bool isSigned) {
    CString text;
    if (const CWnd* control = dialog.GetDlgItem(id))
        control->GetWindowText(text);
    // Parsed in 64 bits and then range-checked, so that too large a number is refused instead of
    // wrapping. "-5" gives 0xFFFFFFFB when signed and fails when unsigned; 3000000000 fits only
    // unsigned. A missing control leaves the text empty, which fails too. Failure returns 0, so
    // only `translated` tells it from a real 0.
    const std::optional<long long> number = NumberText::ParseInteger(text.GetStdString());
    const bool fits = number && (isSigned ? std::in_range<int>(*number) : std::in_range<UINT>(*number));
    if (translated != nullptr)
        *translated = fits ? TRUE : FALSE;
    return fits ? static_cast<UINT>(*number) : 0;
}

void DialogItems::CheckRadioButton(const CWnd& dialog, int firstId, int lastId, int checkId) {
    for (HWND child : Children(dialog)) {
        // Works on the id range, both ends included, without checking that the controls are radio
        // buttons. A `checkId` outside the range clears them all.
        const int id = ::GetDlgCtrlID(child);
        if (id >= firstId && id <= lastId)
            ::SendMessage(child, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED);
    }
}
