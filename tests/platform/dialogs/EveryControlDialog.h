#pragma once
// The test dialog holding every kind of control, with members for its data exchange and a log of
// the notifications and overridables it sees, each with the state of the controls at that moment.

#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/CEmbeddedControl.h"

#include <string>
#include <vector>

class CEveryControlDialog : public CDialog {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }
    static const EventTable& GetThisEventMap();
    const EventTable& GetEventMap() const override { return GetThisEventMap(); }

    explicit CEveryControlDialog(CWnd* parent = nullptr);

    // The log starts once the dialog is initialised.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;
    void OnCancel() override;

    // Exchanged in this order; count 1 to 31, volume 0.01 to 50.
    int m_count = 4;
    float m_volume = 2.5f;
    CString m_name = "Column";
    int m_heater = 0;
    int m_solvent = 1;
    CString m_port = "COM2";
    int m_speed = 0;
    CEmbeddedControl m_lamp;

    std::vector<std::string> m_log;

protected:
    void Log(std::string entry) { m_log.push_back(std::move(entry)); }
    std::string Checks() const;

private:
    void OnRadioClicked(UINT id);
    void OnHeaterClicked();
    void OnNameChanged();
    void OnSpeedChanged();
    void OnApply();
    void OnLampClicked();
};
