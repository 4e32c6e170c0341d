/*
 * Moves single values between dialog controls and variables, in the direction m_bSaveAndValidate
 * gives. Each function first asks the exchange for the control's window and leaves quietly when
 * there is none. Numbers pass through NumberText, and text that does not parse or fit ends in
 * Fail, which throws, so the variable keeps its old value. The public overloads mostly choose a
 * type, a digit count or a search message for the shared templates and helpers above them.
 */
#include "platform/dialogs/DataExchange.h"

#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/DataExchangeMessages.h"
#include "platform/dialogs/DialogItems.h"
#include "platform/dialogs/NumberText.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <cfloat>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

CString TextOf(HWND control) {
    CString text;
    CWnd::FromHandle(control)->GetWindowText(text);
    return text;
}

void SetText(HWND control, const std::string& text) {
    ::SetWindowText(control, text.c_str());
}

template <class Integer> void ExchangeInteger(CDataExchange* exchange, int id, Integer& value) {
    const HWND control = exchange->PrepareEditCtrl(id);
    if (control == nullptr)
        return;
    if (!exchange->m_bSaveAndValidate) {
        SetText(control, std::to_string(value));
        return;
    }
    const std::optional<long long> number = NumberText::ParseInteger(TextOf(control).GetStdString());
    // Parsing is done in long long, so the range of the target type is checked apart: 3000000000
    // parses but does not fit a 32-bit int, and -1 does not fit a UINT. Fail throws, so the
    // dereference below is never reached without a number.
    if (!number || !std::in_range<Integer>(*number))
        exchange->Fail(std::is_signed_v<Integer> ? DataExchangeMessages::enterInteger
                                                 : DataExchangeMessages::enterPositiveInteger);
    value = static_cast<Integer>(*number);
}

template <class Real> void ExchangeReal(CDataExchange* exchange, int id, Real& value, int significantDigits) {
    const HWND control = exchange->PrepareEditCtrl(id);
    if (control == nullptr)
        return;
    if (!exchange->m_bSaveAndValidate) {
        SetText(control, NumberText::FromReal(value, significantDigits));
        return;
    }
    const std::optional<double> number = NumberText::ParseReal(TextOf(control).GetStdString());
    // A double such as 1e39 is a valid number but lies beyond FLT_MAX, about 3.4e38, so it is
    // refused before the narrowing cast to float.
    if (!number || (std::is_same_v<Real, float> && std::fabs(*number) > FLT_MAX))
        exchange->Fail(DataExchangeMessages::enterNumber);
    value = static_cast<Real>(*number);
}

bool IsDropList(HWND combo) {
    // CBS_DROPDOWNLIST (3) is made of the bits of CBS_SIMPLE (1) and CBS_DROPDOWN (2), so the
    // whole mask is compared; testing for any set bit would take the other two kinds for
    // drop-lists.
    return (static_cast<DWORD>(::GetWindowLong(combo, GWL_STYLE)) & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST;
}

// What a combo box shows: its edit field, or for a drop-list the selected item.
CString ComboText(HWND combo) {
    if (!IsDropList(combo))
        return TextOf(combo);
    const LRESULT selected = ::SendMessage(combo, CB_GETCURSEL);
    // CB_GETCURSEL gives CB_ERR (-1) when nothing is selected, which reads back as an empty text.
    if (selected < 0)
        return {};
    const LRESULT length = ::SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(selected));
    if (length < 0)
        return {};
    // CB_GETLBTEXTLEN does not count the terminating null that CB_GETLBTEXT writes, hence one more
    // byte: a 5-character item needs 6.
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    ::SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text.data()));
    return CString(text.data());
}

// Towards a combo box: select the item `find` gives, else show the text in a drop-down's edit field.
void ExchangeComboText(CDataExchange* exchange, int id, CString& value, UINT find) {
    const HWND combo = exchange->PrepareCtrl(id);
    if (combo == nullptr)
        return;
    if (exchange->m_bSaveAndValidate) {
        value = ComboText(combo);
        return;
    }
    const LPARAM text = reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value));
    // The start index -1 makes the search cover the list from its first item.
    const LRESULT found = ::SendMessage(combo, find, static_cast<WPARAM>(-1), text);
    if (found != CB_ERR) {
        // CB_SELECTSTRING has already selected its match, while CB_FINDSTRINGEXACT only reports
        // the index, so the selection is made here. When nothing matches, a drop-list keeps its
        // current selection, as it has no edit field to write to.
        if (find == CB_FINDSTRINGEXACT)
            ::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(found));
    } else if (!IsDropList(combo)) {
        SetText(combo, value.GetStdString());
    }
}

} // namespace

void DDX_Text(CDataExchange* exchange, int id, int& value) {
    ExchangeInteger(exchange, id, value);
}

void DDX_Text(CDataExchange* exchange, int id, UINT& value) {
    ExchangeInteger(exchange, id, value);
}

void DDX_Text(CDataExchange* exchange, int id, long& value) {
    ExchangeInteger(exchange, id, value);
}

void DDX_Text(CDataExchange* exchange, int id, float& value) {
    ExchangeReal(exchange, id, value, NumberText::floatDigits);
}

void DDX_Text(CDataExchange* exchange, int id, double& value) {
    ExchangeReal(exchange, id, value, NumberText::doubleDigits);
}

void DDX_Text(CDataExchange* exchange, int id, CString& value) {
    const HWND control = exchange->PrepareEditCtrl(id);
    if (control == nullptr)
        return;
    if (exchange->m_bSaveAndValidate)
        value = TextOf(control);
    else
        SetText(control, value.GetStdString());
}

void DDX_Check(CDataExchange* exchange, int id, int& value) {
    const HWND button = exchange->PrepareCtrl(id);
    if (button == nullptr)
        return;
    if (exchange->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(button, BM_GETCHECK));
    else
        ::SendMessage(button, BM_SETCHECK, static_cast<WPARAM>(value));
}

void DDX_Radio(CDataExchange* exchange, int id, int& value) {
    if (exchange->PrepareCtrl(id) == nullptr)
        return;
    const std::vector<HWND> group = DialogItems::RadioGroup(*exchange->m_pDlgWnd, id);
    if (exchange->m_bSaveAndValidate) {
        value = -1;
        // The loop ends as soon as value is no longer negative, so the first marked button wins:
        // with the second of three marked, value becomes 1. An empty group or one without a mark
        // leaves -1.
        for (std::size_t index = 0; index < group.size() && value < 0; ++index) {
            if (::SendMessage(group[index], BM_GETCHECK) == BST_CHECKED)
                value = static_cast<int>(index);
        }
        return;
    }
    // Every button is set, not just the marked one, because BM_SETCHECK does not clear the others
    // in the group. A value of -1 matches no index and so clears them all.
    for (std::size_t index = 0; index < group.size(); ++index) {
        const bool marked = static_cast<int>(index) == value;
        ::SendMessage(group[index], BM_SETCHECK, marked ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DDX_CBIndex(CDataExchange* exchange, int id, int& index) {
    const HWND combo = exchange->PrepareCtrl(id);
    if (combo == nullptr)
        return;
    // No selection needs no special case: CB_GETCURSEL answers -1 for it, and CB_SETCURSEL with -1
    // clears the selection.
    if (exchange->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(combo, CB_GETCURSEL));
    else
        ::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(index));
}

void DDX_CBString(CDataExchange* exchange, int id, CString& value) {
    ExchangeComboText(exchange, id, value, CB_SELECTSTRING);
}

void DDX_CBStringExact(CDataExchange* exchange, int id, CString& value) {
    ExchangeComboText(exchange, id, value, CB_FINDSTRINGEXACT);
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    // This runs in both directions, whichever exchange comes first. A wrapper that already has a
    // window is skipped, so repeated exchanges do not subclass it again.
    if (control.m_hWnd == nullptr && exchange->m_pDlgWnd != nullptr)
        control.SubclassDlgItem(static_cast<UINT>(id), exchange->m_pDlgWnd);
}
