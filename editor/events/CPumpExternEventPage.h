#pragma once
// The "Timed Events" page of the pump's method editor. It edits its own copy of the method's timed
// event table: the time and kind typed on the left with the parameter dialog of that kind below them,
// the table on the right. ADD stores the event being edited (replacing a row of the same time and
// kind), DELETE removes the selected row, CLEAR empties the table, and selecting a row loads it back.

#include "editor/events/CEventDialog.h"
#include "editor/events/MyListCtrl.h"
#include "host/framework/CGenericPropertyPage.h"
#include "host/method/CCorvanMirelExternalEventTable.h"
#include "module/ModuleExport.h"
#include "platform/controls/CBitmapButton.h"
#include "platform/controls/CComboBox.h"

#include <memory>

class CORVANMIREL_EXPORT CPumpExternEventPage : public CGenericPropertyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr const char* templateName = "CorvanMirel_PumpExternalEvents";
    static constexpr const char* tabCaption = "Timed Events";
    static constexpr int maximumRows = 16;

    CPumpExternEventPage();
    ~CPumpExternEventPage() override;

    BOOL OnInitDialog() override;
    BOOL DoDocDataExchange(BOOL bSaveToDocument) override;

    // The page's copy of the table and the event being edited.
    const CCorvanMirelExternalEventTable& WorkingTable() const { return m_table; }
    const CCorvanMirelExternalEvent& WorkingEvent() const { return m_event; }
    CEventDialog* EventDialog() const { return m_pEventDialog.get(); }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    BOOL CreateEventDialog(const CString& kindText);
    BOOL ChangeEventDialog(const CString& kindText, int unused);
    BOOL ChangeEventDialog(const CCorvanMirelExternalEvent& event, int unused);
    BOOL DisplayEventTable();
    BOOL UpdateButtons();
    BOOL UpdateClearButton();
    BOOL UpdateDeleteButton();
    // The time field alone, from (TRUE) or to the controls; 0 when a test refused it.
    BOOL DoDataExchange(int bSaveAndValidate);
    BOOL EventDialogChangeRequired(const CString& kindText) const;

    void OnSelChangeEventTypes();
    void OnAdd();
    void OnClear();
    void OnDelete();
    void OnItemchangedEventList(NMHDR* notification, LRESULT* result);

private:
    void ExchangeTime(CDataExchange* exchange);
    void CheckAddedTime(CDataExchange* exchange) const;
    BOOL RefillEventDialog();
    // The dialog for `kindText` in place of the one shown, filled and shown at the dialog position.
    BOOL ReplaceEventDialog(const CString& kindText);
    void DestroyEventDialog();
    static void RestoreFocus(HWND focus);
    // Selects the first kind that begins with `text` (none when no kind does); its index.
    int SelectKindStartingWith(const CString& text);
    void ShowRowCells(int row, const CCorvanMirelExternalEvent& event);
    void RenumberRows();
    bool IsAddRefused() const;

    CString m_strTime = "Init";
    CCorvanMirelExternalEventTable m_table;
    std::unique_ptr<CEventDialog> m_pEventDialog;
    CCorvanMirelExternalEvent m_event;
    CComboBox m_EventTypes;
    int m_nCurrentType = 0;
    int m_nDialogX = 2;
    int m_nDialogY = 50;
    MyListCtrl m_EventList;
    CBitmapButton m_DeleteButton;
    CBitmapButton m_AddButton;
    CBitmapButton m_ClearButton;
};
