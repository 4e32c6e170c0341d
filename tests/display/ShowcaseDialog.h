#pragma once
// The test dialog: a control of each kind, an owner-drawn lamp in a colour the test sets, and a
// count of the name field's change notifications, and the speed list's notifications in order
// (its focus notifications left out). Closing it destroys it, as a modeless window.

#include "platform/dialogs/CDialog.h"

#include <vector>

class ShowcaseDialog : public CDialog {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    ShowcaseDialog();

    void SetLampColour(COLORREF colour);
    int NameChanges() const { return m_nameChanges; }
    HWND Item(int id) const;
    const std::vector<UINT>& SpeedNotifications() const { return m_speedNotifications; }

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem);
    void OnNameChange();

    COLORREF m_lampColour = RGB(128, 128, 128);
    int m_nameChanges = 0;
    std::vector<UINT> m_speedNotifications;
};
