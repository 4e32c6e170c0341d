#include "platform/controls/ControlInput.h"

#include "platform/controls/ComboBoxControl.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/ListBoxControl.h"
#include "platform/controls/ListViewControl.h"
#include "platform/controls/TabControl.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowInput.h"

#include <optional>
#include <string>

namespace {

constexpr int kDragSteps = 4;

CRect ClientRectOf(HWND window) {
    RECT rect;
    ::GetClientRect(window, &rect);
    return CRect(rect);
}

// A point inside the first cell of a visible row.
CPoint CellPoint(const ListViewControl& list, int row) {
    const CRect rect = list.RowRect(row);
    const HeaderControl* header = list.Header();
    const int firstWidth =
        header != nullptr && header->Count() > 0 ? header->Columns().front().width : rect.Width();
    // Half the first column's width keeps the point inside the first cell: a column 80 wide gives
    // 40. The minimum of 1 covers a column of zero width. A list without header columns uses the
    // whole row's width.
    return CPoint(rect.left + std::max(1, firstWidth / 2), rect.CenterPoint().y);
}

// Gives null when the handle has no list view behaviour or the row does not exist. Callers compute
// the row's point only after this returns, because scrolling moves the rows.
ListViewControl* VisibleRow(HWND list, int row) {
    ListViewControl* control = ControlBehaviour<ListViewControl>(list);
    if (control == nullptr || !control->IsRow(row))
        return nullptr;
    ::SendMessage(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    return control;
}

// The centre of a list box's row, scrolled into view.
std::optional<CPoint> ListBoxRowPoint(HWND listBox, int row) {
    const ListBoxControl* control = ControlBehaviour<ListBoxControl>(listBox);
    if (control == nullptr || !control->Items().IsValid(row))
        return std::nullopt;
    // Scrolls only when the row is out of view: with TopIndex 5 and 10 visible rows, rows 5 to 14
    // stay where they are. The rectangle is read afterwards, so it reflects the new position.
    if (row < control->TopIndex() || row >= control->TopIndex() + control->VisibleRows())
        ::SendMessage(listBox, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
    return control->RowRect(row).CenterPoint();
}

// Callers must rule out None first, since it would come back as Shift.
UINT HeldKey(ControlInput::Held held) {
    return held == ControlInput::Held::Control ? VK_CONTROL : VK_SHIFT;
}

} // namespace

void ControlInput::Click(HWND control) {
    WindowInput::Click(control);
}

void ControlInput::ReplaceText(HWND edit, std::string_view text) {
    const CRect client = ClientRectOf(edit);
    const bool combo = ControlBehaviour<ComboBoxControl>(edit) != nullptr;
    // In a combo box the click has to land left of the button, or it would toggle the list: a
    // width of 100 gives (100 - 17) / 2 = 41.
    const int x =
        combo ? std::max(1, (client.Width() - ComboBoxControl::kButtonWidth) / 2) : client.CenterPoint().x;
    WindowInput::Click(edit, CPoint(x, client.CenterPoint().y));
    // Home puts the caret at the start and Shift+End extends the selection to the end, so what
    // follows replaces the old text.
    WindowInput::PressKey(VK_HOME);
    WindowInput::PressKey(VK_END, true, false);
    // Typing nothing would leave the selected text standing, so an empty replacement needs Delete.
    if (text.empty())
        WindowInput::PressKey(VK_DELETE);
    else
        WindowInput::TypeText(text);
}

bool ControlInput::ChooseComboItem(HWND combo, int index) {
    ComboBoxControl* control = ControlBehaviour<ComboBoxControl>(combo);
    if (control == nullptr || !control->Items().IsValid(index))
        return false;
    const CRect client = ClientRectOf(combo);
    // The button is clicked only when the list is closed, because a click on it while open would
    // dismiss the list.
    if (!control->IsDropped())
        WindowInput::Click(combo,
                           CPoint(client.right - ComboBoxControl::kButtonWidth / 2, client.CenterPoint().y));
    // The click runs the parent's handlers, which may destroy the combo box, so the earlier
    // pointer is not reused.
    control = ControlBehaviour<ComboBoxControl>(combo);
    if (control == nullptr)
        return false;
    control->ChooseItem(index);
    // The pick was a direct call and not an input event, so the messages it left pending are
    // dispatched here.
    DispatchPending();
    return true;
}

bool ControlInput::ChooseComboItem(HWND combo, std::string_view text) {
    const ComboBoxControl* control = ControlBehaviour<ComboBoxControl>(combo);
    // A text that matches no item gives a negative index, which the other overload refuses.
    return control != nullptr && ChooseComboItem(combo, control->Items().FindExact(-1, text));
}

bool ControlInput::SelectListRow(HWND list, int row) {
    const ListViewControl* control = VisibleRow(list, row);
    if (control == nullptr)
        return false;
    WindowInput::Click(list, CellPoint(*control, row));
    return true;
}

bool ControlInput::DoubleClickListRow(HWND list, int row) {
    const ListViewControl* control = VisibleRow(list, row);
    if (control == nullptr)
        return false;
    WindowInput::DoubleClick(ScreenPoint(list, CellPoint(*control, row)));
    return true;
}

void ControlInput::ClickListBlank(HWND list) {
    const ListViewControl* control = ControlBehaviour<ListViewControl>(list);
    if (control == nullptr)
        return;
    const CRect client = ClientRectOf(list);
    // Only rows from TopIndex down take up space: five rows with TopIndex 2 end three row heights
    // below RowsTop. The click goes one pixel further, held inside the client area by the min
    // below.
    const int belowRows =
        control->RowsTop() + (control->RowCount() - control->TopIndex()) * ListViewControl::kRowHeight;
    WindowInput::Click(list, CPoint(client.left + 1, std::min(belowRows + 1, client.bottom - 1)));
}

bool ControlInput::ClickListHeader(HWND list, int column) {
    const ListViewControl* control = ControlBehaviour<ListViewControl>(list);
    const HeaderControl* header = control != nullptr ? control->Header() : nullptr;
    if (header == nullptr || !header->IsValid(column))
        return false;
    // The header is a window of its own, so the click goes to it and the column's rectangle is
    // used in its coordinates.
    WindowInput::Click(control->HeaderWindow(), header->ItemRect(column).CenterPoint());
    return true;
}

bool ControlInput::DragListRow(HWND list, int row, CPoint screenTarget) {
    const ListViewControl* control = VisibleRow(list, row);
    if (control == nullptr)
        return false;
    Drag(ScreenPoint(list, CellPoint(*control, row)), screenTarget);
    return true;
}

bool ControlInput::ClickListBoxRow(HWND listBox, int row, Held held) {
    const auto point = ListBoxRowPoint(listBox, row);
    if (!point)
        return false;
    // The key goes down before the click and up after it, so the control sees it held during the
    // press and later input is unaffected.
    if (held != Held::None)
        WindowInput::KeyDown(HeldKey(held));
    WindowInput::Click(listBox, *point);
    if (held != Held::None)
        WindowInput::KeyUp(HeldKey(held));
    return true;
}

bool ControlInput::DoubleClickListBoxRow(HWND listBox, int row) {
    const auto point = ListBoxRowPoint(listBox, row);
    if (!point)
        return false;
    WindowInput::DoubleClick(ScreenPoint(listBox, *point));
    return true;
}

bool ControlInput::ClickTab(HWND tab, int index) {
    const TabControl* control = ControlBehaviour<TabControl>(tab);
    if (control == nullptr || !control->IsTab(index))
        return false;
    WindowInput::Click(tab, control->TabRect(index).CenterPoint());
    return true;
}

void ControlInput::PressKey(HWND control, UINT virtualKey, bool shift) {
    ::SetFocus(control);
    // The key is sent without naming a window, so the focus must already be on the control.
    WindowInput::PressKey(virtualKey, shift, false);
}

void ControlInput::Drag(CPoint screenFrom, CPoint screenTo) {
    WindowInput::MouseDown(screenFrom);
    // Multiplying before dividing avoids losing the fraction early: from 0 to 10 the moves go to
    // 2, 5, 7 and 10. The last one lands exactly on the target, so the button is released where
    // the pointer already is.
    for (int step = 1; step <= kDragSteps; ++step)
        WindowInput::MouseMove(CPoint(screenFrom.x + (screenTo.x - screenFrom.x) * step / kDragSteps,
                                      screenFrom.y + (screenTo.y - screenFrom.y) * step / kDragSteps));
    WindowInput::MouseUp(screenTo);
}

CPoint ControlInput::ScreenPoint(HWND window, CPoint clientPoint) {
    const CRect screen = CWindowSession::Current().Windows().ScreenRect(window);
    return CPoint(clientPoint.x + screen.left, clientPoint.y + screen.top);
}
