#include "platform/dialogs/CDataExchange.h"

#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/DataExchangeFailure.h"
#include "platform/window/CWnd.h"
#include "platform/window/MessageBox.h"

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate)
    , m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
    const CWnd* control = m_pDlgWnd != nullptr ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    m_idLastControl = control != nullptr ? control->m_hWnd : nullptr;
    m_bEditLastControl = FALSE;
    return m_idLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    const HWND control = PrepareCtrl(id);
    // Set after PrepareCtrl, which clears the flag.
    m_bEditLastControl = control != nullptr ? TRUE : FALSE;
    return control;
}

void CDataExchange::Fail() {
    // The focus moves only when saving; in the other direction this just throws.
    if (CWnd* control = m_bSaveAndValidate ? CWnd::FromHandle(m_idLastControl) : nullptr) {
        control->SetFocus();
        if (m_bEditLastControl)
            control->SendMessage(EM_SETSEL, 0, -1);
    }
    throw DataExchangeFailure();
}

void CDataExchange::Fail(const std::string& message) {
    // Over the window the refused entry is in, not over whichever window is the main one.
    const CWnd* window = m_pDlgWnd != nullptr ? m_pDlgWnd->GetTopLevelParent() : nullptr;
    AfxMessageBoxOver(window != nullptr ? window->m_hWnd : nullptr, message.c_str(),
                      MB_OK | MB_ICONEXCLAMATION);
    Fail();
}

BOOL CDataExchange::Run(CWnd& window, BOOL saveAndValidate,
                        const std::function<void(CDataExchange*)>& exchange) {
    CDataExchange dataExchange(&window, saveAndValidate);
    // Only a failed exchange becomes FALSE; other exceptions go on to the caller.
    try {
        exchange(&dataExchange);
    } catch (const DataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}
