/*
 * Runs a timed event editor around two working values: m_table, the page's copy of the method's
 * table, and m_event, the event being edited, which the parameter dialog changes through a
 * pointer. Choosing a kind or selecting a row goes through ChangeEventDialog, which keeps or
 * replaces the child dialog and refills the controls from m_event. ADD runs the other way: dialog,
 * time field, checks, table, then list row. List row, item data and table index must agree after
 * an edit, because selection looks an entry up by row and DELETE by item data.
 */
#include "editor/events/CPumpExternEventPage.h"

#include "editor/CCorvanMirelViewsData.h"
#include "editor/PageFieldExchange.h"
#include "editor/events/CAlertEventsDialog.h"
#include "editor/events/CSolventSelectEventsDialog.h"
#include "editor/events/CStreamSelectEventsDialog.h"
#include "editor/events/CSwitchEventsDialog.h"
#include "editor/events/CTempEventsDialog.h"
#include "editor/events/CVentValveEventsDialog.h"
#include "editor/events/CWetPrimeDialog.h"
#include "editor/events/EventTimeText.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/ControlStructures.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/TimedEventsIds.h"

#include <array>

namespace {

constexpr const char* eventTableCaption = "Event Table";
constexpr const char* initOnlyOnOrOff = "Initial conditions can only be On or Off.";
constexpr const char* wetPrimeAlone = "Wet Prime cannot be performed with any other event.";
constexpr const char* tableFull = "Maximum table entries reached.";
constexpr const char* flushPrimeText = "Flush / Prime";

// What the page's own check allows, and what ADD allows; -1 (Init) is allowed by both.
constexpr float initTime = CCorvanMirelExternalEvent::initTime;
constexpr float latestPageTime = 999.0f;
// Stricter than the page's own limit: a typed 700 passes the page's exchange but is refused by
// ADD.
constexpr float latestAddedTime = 655.55f;

// Each text must match a kindText in dialogKinds in full, since the chosen text is what finds the
// dialog.
constexpr std::array<const char*, 5> kindChoices{"Switch 1", "Switch 2", "Set Temperature", "Stream Select",
                                                 "Vent Valve"};

struct Column {
    const char* heading;
    int width;
};
// Same order as the cells in ShowRowCells, which fills columns by index; change both together.
constexpr std::array<Column, 4> columns{{{"Time", 40}, {"Event", 102}, {"Action", 75}, {"Value", 55}}};

// Gives the constructors of the dialog classes one plain function signature, so that dialogKinds
// can hold them. The caller owns the result; CreateEventDialog puts it into m_pEventDialog at
// once.
template <class Dialog>
CEventDialog* MakeDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event) {
    return new Dialog(templateId, parent, event);
}

struct DialogKind {
    const char* kindText;
    UINT templateId;
    CEventDialog* (*make)(UINT, CWnd*, CCorvanMirelExternalEvent*);
};

// Covers more kinds than the combo box is filled with, because a row loaded from the method may
// hold an Alert or Switch 3 event and still needs its dialog when selected. The four switches
// share one template and class, which is what lets EventDialogChangeRequired keep the dialog
// between them.
constexpr std::array<DialogKind, 10> dialogKinds{{
    {"Switch 1", IDD_SWITCH_EVENTS, &MakeDialog<CSwitchEventsDialog>},
    {"Switch 2", IDD_SWITCH_EVENTS, &MakeDialog<CSwitchEventsDialog>},
    {"Switch 3", IDD_SWITCH_EVENTS, &MakeDialog<CSwitchEventsDialog>},
    {"Switch 4", IDD_SWITCH_EVENTS, &MakeDialog<CSwitchEventsDialog>},
    {"Set Temperature", IDD_TEMP_EVENTS, &MakeDialog<CTempEventsDialog>},
    {flushPrimeText, IDD_WET_PRIME, &MakeDialog<CWetPrimeDialog>},
    {"Alert", IDD_ALERT_EVENTS, &MakeDialog<CAlertEventsDialog>},
    {"Vent Valve", IDD_VENT_VALVE_EVENTS, &MakeDialog<CVentValveEventsDialog>},
    {"Solvent Select", IDD_SOLVENT_SELECT_EVENTS, &MakeDialog<CSolventSelectEventsDialog>},
    {"Stream Select", IDD_STREAM_SELECT_EVENTS, &MakeDialog<CStreamSelectEventsDialog>},
}};

// Compares the whole text, unlike the prefix search of the combo box. Null for an unknown or empty
// text, which CreateEventDialog turns into a failure.
const DialogKind* FindDialogKind(const CString& kindText) {
    for (const DialogKind& kind : dialogKinds) {
        if (kindText == kind.kindText)
            return &kind;
    }
    return nullptr;
}

bool IsSwitch(int type) {
    return type >= EventSwitch1 && type <= EventSwitch4;
}

bool IsWithin(float value, float minimum, float maximum) {
    return value >= minimum && value <= maximum; // false for NaN
}

// Init, or a time from 0 to `latest`; anything else shows the range message naming `shownMinimum`.
void CheckTime(CDataExchange* exchange, float time, float shownMinimum, float latest) {
    // Init is the exact value -1, so -0.5 is neither Init nor in range and is refused.
    if (time == initTime || IsWithin(time, 0.0f, latest))
        return;
    exchange->Fail(StandardRealRangeMessage(shownMinimum, latest));
}

} // namespace

const CRuntimeClass CPumpExternEventPage::runtimeClass =
    RuntimeClassFor<CPumpExternEventPage, CGenericPropertyPage>("CPumpExternEventPage");

const MessageTable& CPumpExternEventPage::GetThisMessageMap() {
    static const MessageTable table{
        &CGenericPropertyPage::GetThisMessageMap(),
        {
            OnControl(CBN_SELCHANGE, IDC_EVENTS_TYPES, &CPumpExternEventPage::OnSelChangeEventTypes),
            OnCommand(IDC_EVENTS_ADD, &CPumpExternEventPage::OnAdd),
            OnCommand(IDC_EVENTS_CLEAR, &CPumpExternEventPage::OnClear),
            OnCommand(IDC_EVENTS_DELETE, &CPumpExternEventPage::OnDelete),
            OnNotify(LVN_ITEMCHANGED, IDC_EVENTS_LIST, &CPumpExternEventPage::OnItemchangedEventList),
        }};
    return table;
}

CPumpExternEventPage::CPumpExternEventPage()
    : CGenericPropertyPage(templateName, tabCaption, nullptr) {}

CPumpExternEventPage::~CPumpExternEventPage() {
    // m_event is declared after m_pEventDialog and so is destroyed before it. Dropping the dialog
    // here ends its use of the pointer to m_event while the event still exists.
    DestroyEventDialog();
}

BOOL CPumpExternEventPage::OnInitDialog() {
    if (!CGenericPropertyPage::OnInitDialog())
        return 0;
    // Pictures by caption from the host's resources; a button without them still works, unpainted.
    m_DeleteButton.AutoLoad(IDC_EVENTS_DELETE, this);
    m_AddButton.AutoLoad(IDC_EVENTS_ADD, this);
    m_ClearButton.AutoLoad(IDC_EVENTS_CLEAR, this);
    for (int column = 0; column < static_cast<int>(columns.size()); ++column)
        m_EventList.InsertColumn(column, columns[column].heading, LVCFMT_LEFT, columns[column].width);
    if (m_EventTypes.m_hWnd != nullptr) {
        // Fills the box only when it is empty, so entries it already has are not doubled.
        if (m_EventTypes.GetCount() == 0) {
            for (const char* kind : kindChoices)
                m_EventTypes.AddString(kind);
        }
        m_EventTypes.SetCurSel(m_nCurrentType);
        CString selected;
        m_EventTypes.GetLBText(m_nCurrentType, selected);
        // The kind is set ahead of the handler, which reads it as the old kind to fall back to.
        // With no dialog yet, ChangeEventDialog creates one even though old and new kind are the
        // same.
        StringToEventType(m_event.Event(), selected);
        OnSelChangeEventTypes();
    }
    return 1;
}

// Loads or stores the whole table. Storing compares first, so a visit to the page without a change
// leaves the document unmodified. Without this module's document data only the base exchange
// happens.
BOOL CPumpExternEventPage::DoDocDataExchange(BOOL bSaveToDocument) {
    const BOOL base = CGenericPropertyPage::DoDocDataExchange(bSaveToDocument);
    auto* data = dynamic_cast<CCorvanMirelViewsData*>(m_pDocData);
    if (data == nullptr)
        return base;
    CCorvanMirelExternalEventTable& stored = *data->GetMethod()->eventTable;
    if (!bSaveToDocument) {
        m_table = stored;
    } else if (!(stored == m_table)) {
        stored = m_table;
        SetModifiedFlag(TRUE);
    }
    return base;
}

void CPumpExternEventPage::DoDataExchange(CDataExchange* exchange) {
    // Bound first, so that the table is shown from the very first exchange.
    DDX_Control(exchange, IDC_EVENTS_TYPES, m_EventTypes);
    DDX_Control(exchange, IDC_EVENTS_LIST, m_EventList);
    // Loading rebuilds the list from m_table, which drops the selection. That is why handlers
    // reacting to a selection refill through the time-only overload below instead of
    // UpdateData(FALSE).
    if (!exchange->m_bSaveAndValidate) {
        CGenericPropertyPage::DoDataExchange(exchange);
        DisplayEventTable();
    }
    m_strTime = m_event.Time() == initTime ? CString("Init") : m_event.GetTimeString();
    ExchangeTime(exchange);
    if (exchange->m_bSaveAndValidate) {
        CheckTime(exchange, m_event.Time(), 0.0f, latestPageTime);
        CGenericPropertyPage::DoDataExchange(exchange);
    }
}

// Exchanges the time without rebuilding the list, so it can run while a row is being selected.
// Only the saving direction applies ADD's stricter checks.
BOOL CPumpExternEventPage::DoDataExchange(int bSaveAndValidate) {
    return CDataExchange::Run(*this, bSaveAndValidate, [this](CDataExchange* exchange) {
        m_strTime = m_event.GetTimeString();
        ExchangeTime(exchange);
        DDX_Control(exchange, IDC_EVENTS_LIST, m_EventList);
        if (exchange->m_bSaveAndValidate)
            CheckAddedTime(exchange);
    });
}

void CPumpExternEventPage::ExchangeTime(CDataExchange* exchange) {
    DDX_Text(exchange, IDC_EVENTS_TIME, m_strTime);
    // Runs in both directions: after loading, the event's time is what its shown text parses to,
    // not necessarily the exact value it had before.
    m_event.Time() = EventTimeText::Parse(m_strTime);
}

void CPumpExternEventPage::CheckAddedTime(CDataExchange* exchange) const {
    if (m_event.Time() == initTime) {
        const bool onOrOff = m_event.Action() == ActionOn || m_event.Action() == ActionOff;
        // Set Temperature is refused at Init whatever its action is.
        if (!onOrOff || m_event.Event() == EventSetTemperature)
            exchange->Fail(initOnlyOnOrOff);
        return;
    }
    // Two tests give two messages: -2 fails here with a message naming -1 as the lower bound,
    // while -0.5 passes here and fails in CheckTime with one naming 0.
    if (!IsWithin(m_event.Time(), initTime, latestAddedTime))
        exchange->Fail(StandardRealRangeMessage(initTime, latestAddedTime));
    // A time between Init and 0 is no time of the run.
    CheckTime(exchange, m_event.Time(), 0.0f, latestAddedTime);
}

// Compares the new kind with the one still in m_event, so it must be asked before m_event changes.
// Going from Switch 1 to Switch 2 keeps the dialog; going from Switch 1 to Vent Valve replaces it.
BOOL CPumpExternEventPage::EventDialogChangeRequired(const CString& kindText) const {
    EventType type = static_cast<EventType>(-1);
    StringToEventType(type, kindText);
    const int current = m_event.Event();
    if (IsSwitch(type) && IsSwitch(current))
        return 0;
    if (type >= EventSetTemperature && type <= EventStreamSelect && type == current)
        return 0;
    return 1;
}

BOOL CPumpExternEventPage::ChangeEventDialog(const CString& kindText, int) {
    if (m_pEventDialog != nullptr && !EventDialogChangeRequired(kindText))
        return RefillEventDialog();
    return ReplaceEventDialog(kindText);
}

BOOL CPumpExternEventPage::ChangeEventDialog(const CCorvanMirelExternalEvent& event, int) {
    // Whether the dialog changes depends on the kind edited so far, not on the new event's.
    const CString kindText = event.GetEventString();
    const bool keep = m_pEventDialog != nullptr && !EventDialogChangeRequired(kindText);
    // Assigned only after `keep` is known: with Switch 1 edited and a Set Temperature row
    // selected, assigning first would compare Set Temperature with itself and keep the switch
    // dialog. Copying into m_event also leaves the dialog's pointer to it valid.
    m_event = event;
    return keep ? RefillEventDialog() : ReplaceEventDialog(kindText);
}

BOOL CPumpExternEventPage::ReplaceEventDialog(const CString& kindText) {
    // The old dialog goes before the new one exists, so after a failed creation m_pEventDialog is
    // empty, a state OnAdd and ChangeEventDialog test for.
    DestroyEventDialog();
    if (!CreateEventDialog(kindText) || !RefillEventDialog())
        return 0;
    m_pEventDialog->SetWindowPos(nullptr, m_nDialogX, m_nDialogY, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_pEventDialog->ShowWindow(SW_SHOW);
    // Only a shown dialog has a tab order; recording it moves the focus, which goes back.
    const HWND focus = ::GetFocus();
    m_pEventDialog->RecordTabStops();
    RestoreFocus(focus);
    return 1;
}

// The remembered handle may be null, or its window may have been destroyed in the meantime.
void CPumpExternEventPage::RestoreFocus(HWND focus) {
    if (focus != nullptr && ::IsWindow(focus))
        ::SetFocus(focus);
}

BOOL CPumpExternEventPage::RefillEventDialog() {
    return DoDataExchange(FALSE) && m_pEventDialog->UpdateData(FALSE);
}

void CPumpExternEventPage::DestroyEventDialog() {
    if (m_pEventDialog == nullptr)
        return;
    // The window is destroyed while its object is still whole; only then is the object deleted.
    m_pEventDialog->DestroyWindow();
    m_pEventDialog.reset();
}

BOOL CPumpExternEventPage::CreateEventDialog(const CString& kindText) {
    const DialogKind* kind = FindDialogKind(kindText);
    if (kind == nullptr)
        return 0;
    m_pEventDialog.reset(kind->make(kind->templateId, this, &m_event));
    const HWND focus = ::GetFocus();
    if (!m_pEventDialog->Create(kind->templateId, this, &m_event)) {
        // Never keep a dialog without a window: every exchange with it would fail unseen.
        m_pEventDialog.reset();
        return 0;
    }
    EnableControl(kindText != flushPrimeText, IDC_EVENTS_TIME);
    RestoreFocus(focus);
    return 1;
}

int CPumpExternEventPage::SelectKindStartingWith(const CString& text) {
    // Searches from the first entry. A kind the box does not offer gives -1, and selecting -1
    // leaves the box blank, as for a loaded Alert row among the five kinds above.
    const int index = m_EventTypes.FindString(-1, text);
    m_EventTypes.SetCurSel(index);
    return index;
}

// Also called directly after SetCurSel, which sends no selection message of its own. The kind in
// m_event changes only once the new dialog stands; otherwise the box and the event return to the
// old kind.
void CPumpExternEventPage::OnSelChangeEventTypes() {
    m_nCurrentType = m_EventTypes.GetCurSel();
    CString newText;
    if (m_nCurrentType >= 0)
        m_EventTypes.GetLBText(m_nCurrentType, newText);
    const CString oldText = m_event.GetEventString();
    if (ChangeEventDialog(newText, -1)) {
        StringToEventType(m_event.Event(), newText);
        m_nCurrentType = SelectKindStartingWith(newText);
        EnableControl(m_event.Event() != EventFlushPrime, IDC_EVENTS_TIME);
        UpdateButtons();
        return;
    }
    m_nCurrentType = SelectKindStartingWith(oldText);
    StringToEventType(m_event.Event(), oldText);
}

void CPumpExternEventPage::OnItemchangedEventList(NMHDR* notification, LRESULT* result) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(notification);
    // A negative index names no single row, so there is nothing to load.
    if (change->iItem < 0)
        return;
    UpdateButtons();
    CCorvanMirelExternalEvent event;
    // The list may name a row the table no longer holds (the last row, just deleted).
    if (!m_table.GetTableEntry(change->iItem, event))
        return;
    const CString text = event.GetEventString();
    if (ChangeEventDialog(event, static_cast<int>(m_EventList.GetItemData(change->iItem)))) {
        // Refilling the controls parsed the time back from its text, so the row's exact values are
        // put back.
        m_event = event;
        SelectKindStartingWith(text);
        *result = 0;
        return;
    }
    m_event = event;
}

// Keeps a Flush / Prime event added here the only row: it cannot join other rows, and nothing can
// join it, not even a second Flush / Prime. It has to be deleted first.
bool CPumpExternEventPage::IsAddRefused() const {
    const bool wetPrimeWithOthers = m_event.Event() == EventFlushPrime && m_table.numberOfEntries >= 1;
    return wetPrimeWithOthers || m_table.FindTableEntry(EventFlushPrime) >= 0;
}

void CPumpExternEventPage::OnAdd() {
    // The dialog stores its action first: the Init test must judge the action the row will carry, not
    // one left from another kind's dialog.
    if (m_pEventDialog == nullptr || !m_pEventDialog->UpdateData(TRUE))
        return;
    if (!DoDataExchange(TRUE))
        return;
    // A copy, because changing the list below can send notifications that load a row into m_event.
    const CCorvanMirelExternalEvent event = m_event;
    if (IsAddRefused()) {
        MessageBox(wetPrimeAlone, eventTableCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Time and kind identify a row, except that Set Temperature also counts the action: two such
    // events at the same time with different actions take two rows.
    int row = event.Event() == EventSetTemperature
                  ? m_table.FindTableEntry(event.Time(), event.Event(), event.Action())
                  : m_table.FindTableEntry(event.Time(), event.Event());
    if (row >= 0) {
        m_table.AddTableEntry(event);
    } else {
        // Tested for new rows only, so a full table of 16 still lets an existing row be replaced.
        if (m_table.numberOfEntries >= maximumRows) {
            MessageBox(tableFull, eventTableCaption, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // The index returned is where the table put the entry; the list row goes to the same index
        // so that both stay in step.
        row = m_table.AddTableEntry(event);
        if (row == -1)
            return;
        m_EventList.InsertItem(row, "");
        RenumberRows();
    }
    ShowRowCells(row, event);
    UpdateData(TRUE);
    UpdateButtons();
}

void CPumpExternEventPage::OnDelete() {
    POSITION position = m_EventList.GetFirstSelectedItemPosition();
    const int row = m_EventList.GetNextSelectedItem(position);
    // Negative when no row is selected.
    if (row < 0)
        return;
    // The entry leaves the table before its row leaves the list, so notifications sent while the
    // row is removed already see the shortened table.
    m_table.DeleteTableEntry(static_cast<int>(m_EventList.GetItemData(row)));
    UpdateData(TRUE);
    if (!m_EventList.DeleteItem(row)) {
        // The list must never show a row the table no longer holds.
        DisplayEventTable();
        m_EventTypes.SetCurSel(0);
        OnSelChangeEventTypes();
    }
    RenumberRows();
    UpdateButtons();
}

void CPumpExternEventPage::OnClear() {
    m_EventList.DeleteAllItems();
    m_table.DeleteAll();
    UpdateData(TRUE);
    m_EventTypes.SetCurSel(0);
    // Starts over with the first kind, as if the user had chosen it.
    OnSelChangeEventTypes();
    UpdateButtons();
}

BOOL CPumpExternEventPage::DisplayEventTable() {
    if (m_EventList.m_hWnd == nullptr)
        return 0;
    m_EventList.DeleteAllItems();
    CCorvanMirelExternalEvent event;
    // Ends at the first index the table has no entry for, so an empty table leaves an empty list.
    for (int row = 0; m_table.GetTableEntry(row, event); ++row) {
        m_EventList.InsertItem(row, "");
        ShowRowCells(row, event);
        m_EventList.SetItemData(row, static_cast<DWORD_PTR>(row));
    }
    UpdateButtons();
    return 1;
}

void CPumpExternEventPage::ShowRowCells(int row, const CCorvanMirelExternalEvent& event) {
    const CString cells[] = {event.GetTimeString(), event.GetEventString(), event.GetActionString(),
                             event.GetParameterString()};
    for (int column = 0; column < static_cast<int>(std::size(cells)); ++column) {
        CString text;
        text.Format("%s", cells[column].GetString());
        m_EventList.SetItemText(row, column, text);
    }
}

// Needed after each insertion or deletion. With three rows, deleting row 1 leaves item data 0 and
// 2; unless the 2 becomes 1, the next DELETE on that row would ask a two-entry table for entry 2.
void CPumpExternEventPage::RenumberRows() {
    for (int row = 0; row < m_EventList.GetItemCount(); ++row)
        m_EventList.SetItemData(row, static_cast<DWORD_PTR>(row));
}

BOOL CPumpExternEventPage::UpdateButtons() {
    // Both updates answer 1 even when they have nothing to do; a 0 from the first would skip the
    // second.
    return UpdateClearButton() && UpdateDeleteButton();
}

BOOL CPumpExternEventPage::UpdateClearButton() {
    // The table can be displayed before OnInitDialog has attached the buttons.
    if (m_ClearButton.m_hWnd == nullptr || m_EventList.m_hWnd == nullptr)
        return 1;
    // Goes by the list's rows, not the table's, so it must run after the list has been changed.
    m_ClearButton.EnableWindow(m_EventList.GetItemCount() > 0 ? TRUE : FALSE);
    return 1;
}

BOOL CPumpExternEventPage::UpdateDeleteButton() {
    if (m_DeleteButton.m_hWnd == nullptr || m_EventList.m_hWnd == nullptr)
        return 1;
    m_DeleteButton.EnableWindow(m_EventList.GetSelectedCount() > 0 ? TRUE : FALSE);
    return 1;
}
