#pragma once
// The test dialog: a control of each kind, an owner-drawn lamp in a colour the test sets, and a
// count of the name field's change notifications. Closing it destroys it, as a modeless window.

#include "platform/dialogs/CDialog.h"

class ShowcaseDialog : public CDialog {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    ShowcaseDialog();

    void SetLampColour(COLORREF colour);
    int NameChanges() const { return m_nameChanges; }
    HWND Item(int id) const;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem);
    void OnNameChange();

    COLORREF m_lampColour = RGB(128, 128, 128);
    int m_nameChanges = 0;
};
