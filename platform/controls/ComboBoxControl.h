#pragma once
// The behaviour of the "ComboBox" window class: a list of items under an edit field (CBS_DROPDOWN)
// or under a field that shows the selected item (CBS_DROPDOWNLIST), sorted with CBS_SORT. Code
// selecting an item sends nothing; a person choosing one causes CBN_SELCHANGE, and opening and
// closing the list CBN_DROPDOWN, CBN_SELENDOK or CBN_SELENDCANCEL, CBN_CLOSEUP. Typing into the
// edit field sends CBN_EDITUPDATE and CBN_EDITCHANGE; its text is the window text.
//
// The window is as high as the closed field; the open list lies below it, as high as the window
// was made (CB_GETDROPPEDCONTROLRECT). A list a click opened holds the mouse until it closes.

#include "platform/controls/CComboBox.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/EditBuffer.h"
#include "platform/controls/StringListControl.h"

class ComboBoxControl : public StringListControl<CComboBox, CB_ERR, CB_OKAY, CBS_SORT> {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr int kFieldHeight = 21;
    static constexpr int kButtonWidth = 17;

    bool HasEditField() const { return !HasStyle(CBS_DROPDOWNLIST); }
    int CurrentSelection() const { return m_selection; }
    bool IsDropped() const { return m_dropped; }
    const EditBuffer& Field() const { return m_field; }
    // The open list's rectangle on the screen.
    CRect DroppedRect() const;

    // A person's acts, in the order the real control reports them.
    void OpenList();
    // accepted: the person took the highlighted item (Enter, a click on it); otherwise dismissed.
    void CloseList(bool accepted);
    // Opens the list when closed, picks the item, closes the list.
    void ChooseItem(int index);

private:
    int OnCreate(LPCREATESTRUCT create);
    UINT OnGetDlgCode();
    LRESULT OnGetCurSel(WPARAM, LPARAM);
    LRESULT OnSetCurSel(WPARAM index, LPARAM);
    LRESULT OnSelectString(WPARAM start, LPARAM text);
    LRESULT OnShowDropDown(WPARAM show, LPARAM);
    LRESULT OnGetDroppedState(WPARAM, LPARAM);
    LRESULT OnGetDroppedControlRect(WPARAM, LPARAM rect);
    LRESULT OnLimitText(WPARAM limit, LPARAM);
    LRESULT OnGetEditSel(WPARAM start, LPARAM end);
    LRESULT OnSetEditSel(WPARAM, LPARAM range);
    LRESULT OnSetText(WPARAM, LPARAM text);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnSetFocus(CWnd* previous);
    void OnKillFocus(CWnd* next);

    // Selects the item (or none for -1) and shows its text in the field.
    void Select(int index);
    // A person's choice: CBN_SELCHANGE when the selection changes.
    void SelectByPerson(int index);
    void ShowFieldText(const std::string& text);
    void EditField(const EditBuffer::Change& change);
    void ItemInserted(int index) override;
    void ItemRemoved(int index) override;
    void ItemsReset() override;

    EditBuffer m_field;
    int m_selection = -1;
    bool m_dropped = false;
    int m_droppedHeight = 0;
};
