#pragma once
// The pump chooser: a modal dialog listing the pumps ("Pump A", "Pump B", "Auxiliary Pump C"), the
// first one chosen when it opens. After OK, GetSelection() is the index of the chosen pump (0 for A).
// The second constructor argument is the request the pump is chosen for (a WM_INLETKERNEL_ number);
// the dialog only keeps it for its caller.

#include "platform/dialogs/CDialog.h"

class CSelectPumpDlg : public CDialog {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    explicit CSelectPumpDlg(CWnd* parent = nullptr, UINT request = 0);

    int GetSelection() const { return m_selection; }
    void SetSelection(int selection) { m_selection = selection; }
    UINT GetRequest() const { return m_request; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    int m_selection = 0;
    UINT m_request;
};
