/*
 * Lets the operator edit the stored communications settings and has the inlet kernel reset its
 * link when they change. OnInitDialog reads the settings into the members, DoDataExchange moves
 * them to and from the controls and tests them, and OnOK writes them back. The port is stored as a
 * number but edited as text, so it is converted on the way in and again on the way out.
 */
#include "config/CCommsConfigDialog.h"

#include "config/ConfigurationStore.h"
#include "host/inlet/InletKernelMessages.h"
#include "module/InletKernelRequest.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/DataValidation.h"
#include "resources/dialogs/ConfigurationDialogIds.h"

#include <array>
#include <charconv>

namespace {

constexpr std::array<const char*, 4> portTexts{"COM1", "COM2", "COM3", "COM4"};
// "COM" comes first; the number starts after it.
constexpr int portNumberStart = 3;
constexpr int firstGpibAddress = 1;
constexpr int lastGpibAddress = 31;

} // namespace

const CRuntimeClass CCommsConfigDialog::runtimeClass =
    RuntimeClassFor<CCommsConfigDialog, CDialog>("CCommsConfigDialog");

CCommsConfigDialog::CCommsConfigDialog(CWnd* parent)
    : CDialog(IDD_COMMUNICATIONS, parent) {}

// The first three characters are skipped without being compared: "COM12" gives 12, "COM3x" gives 3
// and "COM" gives 0.
int CCommsConfigDialog::PortNumberOf(const CString& portText) {
    const std::string& text = portText.GetStdString();
    if (text.size() <= static_cast<std::size_t>(portNumberStart))
        return 0;
    // As the C library reads a number: blanks, then an optional sign, then digits.
    const char* first = text.data() + portNumberStart;
    const char* const last = text.data() + text.size();
    while (first != last && (*first == ' ' || *first == '\t'))
        ++first;
    // std::from_chars does not accept a plus sign, so it is stepped over by hand.
    if (first != last && *first == '+')
        ++first;
    int number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    return error == std::errc() ? number : 0;
}

CString CCommsConfigDialog::PortTextOf(int portNumber) {
    // The test also keeps the index below valid: 4 reads the last entry, while 0 or 7 shows as
    // COM1.
    if (portNumber < 1 || portNumber > static_cast<int>(portTexts.size()))
        return portTexts.front();
    return portTexts[static_cast<std::size_t>(portNumber - 1)];
}

BOOL CCommsConfigDialog::OnInitDialog() {
    int portNumber = 1;
    GetCommsConfiguration(m_nGpibAddress, portNumber);
    // Must be set before the base call, which copies the members into the controls.
    m_strPort = PortTextOf(portNumber);
    CDialog::OnInitDialog();
    if (GetDlgItem(IDC_COMMS_PORT) != nullptr) {
        for (const char* port : portTexts)
            SendDlgItemMessage(IDC_COMMS_PORT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(port));
    }
    return TRUE;
}

void CCommsConfigDialog::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_CBString(exchange, IDC_COMMS_PORT, m_strPort);
    DDX_Text(exchange, IDC_COMMS_GPIB_ADDRESS, m_nGpibAddress);
    DDV_MinMaxInt(exchange, m_nGpibAddress, firstGpibAddress, lastGpibAddress);
    // Tested only when saving, so the dialog still opens when the stored address equals the
    // detector's.
    if (exchange->m_bSaveAndValidate && m_nGpibAddress == GetDetectorGpibAddress())
        exchange->Fail(detectorAddressMessage);
}

void CCommsConfigDialog::OnOK() {
    // A refused value leaves the dialog open and nothing stored.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
    const int portNumber = PortNumberOf(m_strPort);
    int oldGpibAddress = 1;
    int oldPortNumber = 1;
    // The old settings must be read before the next call overwrites them, or the comparison would
    // never find a change. Going from COM1 to COM3 resets communications; pressing OK with nothing
    // changed does not.
    GetCommsConfiguration(oldGpibAddress, oldPortNumber);
    SetCommsConfiguration(m_nGpibAddress, portNumber);
    if (oldGpibAddress != m_nGpibAddress || oldPortNumber != portNumber)
        SendInletKernelRequest(WM_INLETKERNEL_RESETCOMMS, 0, 0);
}
