#pragma once
// The communications dialog: the serial port the inlet kernel talks to the LC through ("COM1" to
// "COM4", or whatever is typed) and the LC's GPIB address, which is carried and range-tested but never
// shown. OK stores both and, when either changed, asks the inlet kernel to reset its communications.

#include "platform/dialogs/CDialog.h"

class CCommsConfigDialog : public CDialog {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr const char* detectorAddressMessage =
        "The GPIB address should be different to that set for the detector.";

    explicit CCommsConfigDialog(CWnd* parent = nullptr);

    // The number the port text holds from its fourth character on ("COM3" gives 3); 0 when it holds
    // none, when the text is shorter, and when the number does not fit an integer.
    static int PortNumberOf(const CString& portText);

    CString m_strPort = "COM1";
    int m_nGpibAddress = 4;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;

private:
    static CString PortTextOf(int portNumber);
};
