/*
 * Edits one timetable of the method through a working copy, m_table, which is loaded from the
 * document and written back when it differs. A typed row goes from the controls into m_entry, is
 * tested, added to m_table, sorted, and then shown in the list. m_kind decides which timetable,
 * fields and columns apply, and m_mode which percentages. m_columnOf maps a field to its present
 * list column, so BuildColumns has to run before rows can be shown. List rows and table rows must
 * stay in the same order, because positions in one are used in the other.
 */
#include "editor/CPumpTimetablePage.h"

#include "config/ConfigurationStore.h"
#include "editor/CCorvanMirelViewsData.h"
#include "editor/PageFieldExchange.h"
#include "host/inlet/InletDataExchange.h"
#include "module/ModuleMessages.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/ControlStructures.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/NumberText.h"
#include "platform/window/MessageEntries.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/TimetablePageIds.h"

#include <map>
#include <string>

namespace {

constexpr const char* kTableFull = "Maximum table entries reached.";
constexpr const char* kTotalExceeded = "Total solvent percentages exceed 100%.";
// How far the percentage fields move below their template places (pixels).
constexpr int kBinaryDrop = 25;
constexpr int kTernaryDrop = 15;
// One more than the five columns of the ternary set, the largest in use, so the loop in
// BuildColumns empties the header whichever set was there. Deleting a column that does not exist
// does no harm.
constexpr int kColumnsToDelete = 6;

const RealFieldRange& PercentRange() {
    static const RealFieldRange range = StandardRealRange(0.0f, 100.0f, 2);
    return range;
}

const RealFieldRange& FlowRange() {
    static const RealFieldRange range = InletRealRange(0.0f, 40.0f, 3);
    return range;
}

const RealFieldRange& TimeRange() {
    // The lambda lets the range be adjusted before it becomes const, and the static runs it once,
    // on the first call.
    static const RealFieldRange range = [] {
        RealFieldRange time = InletRealRange(0.0f, 999.99f, 2);
        time.rounded = true;
        return time;
    }();
    return range;
}

// Right-aligned in `width` characters, as "%8.2f" would, whatever the process locale.
CString Padded(const std::string& text, std::size_t width) {
    // Text that already fills the width is returned whole, never cut: "12.50" in 8 characters gets
    // three leading spaces, while "100.0" in 3 stays as it is. The size test also keeps the
    // unsigned subtraction from wrapping round.
    return CString(text.size() < width ? std::string(width - text.size(), ' ') + text : text);
}

// ShowRow compares the time text made here with the texts in the list to recognise a row, so equal
// times must always be formatted alike.
CString CellText(TimetableField field, const GradTimeTableEntry& entry) {
    switch (field) {
    case TimetableField::Time:
        return Padded(FixedDecimals(entry.time, 2), 8);
    case TimetableField::PercentB:
        return Padded(FixedDecimals(entry.percentB, 1), 3);
    case TimetableField::PercentC:
        return Padded(FixedDecimals(entry.percentC, 1), 3);
    case TimetableField::PercentD:
        return Padded(FixedDecimals(entry.percentD, 1), 3);
    case TimetableField::Flow:
        return Padded(FixedDecimals(entry.flow, 3), 5);
    case TimetableField::Curve:
        return Padded(std::to_string(entry.curve), 3);
    case TimetableField::None:
        break;
    }
    return CString();
}

// A control's place in the template, remembered the first time any timetable page moves it.
int TemplateTop(const CWnd& page, UINT id) {
    static std::map<UINT, int> templateTops;
    const auto known = templateTops.find(id);
    if (known != templateTops.end())
        return known->second;
    CRect rect;
    // The caller has already found this control, so the pointer is not null here.
    page.GetDlgItem(static_cast<int>(id))->GetWindowRect(&rect);
    page.ScreenToClient(&rect);
    return templateTops.emplace(id, rect.top).first->second;
}

void MoveBelowTemplatePlace(CWnd& page, UINT id, int drop) {
    CWnd* control = page.GetDlgItem(static_cast<int>(id));
    if (control == nullptr)
        return;
    // The drop is counted from the remembered template position, not from where the control is
    // now, so repeated mode changes do not add up. A control with its top at 40 goes to 65 for
    // binary and then to 55 for ternary, not to 80.
    const int top = TemplateTop(page, id) + drop;
    CRect rect;
    control->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, but MoveWindow takes a child's position in its
    // parent's client coordinates. The left edge and the size are passed back unchanged.
    page.ScreenToClient(&rect);
    control->MoveWindow(rect.left, top, rect.Width(), rect.Height());
}

// None is the last enumerator and m_columnOf has None + 1 slots, so the index of any field fits.
std::size_t IndexOf(TimetableField field) {
    return static_cast<std::size_t>(field);
}

} // namespace

const CRuntimeClass CPumpTimetablePage::runtimeClass =
    RuntimeClassFor<CPumpTimetablePage, CGenericPropertyPage>("CPumpTimetablePage");

// The first element links the base page's table. A registered message gets its number at run time,
// which is why WM_DONE_DRAG_DROP has its own kind of entry instead of the compile-time `On<...>`
// form.
const MessageTable& CPumpTimetablePage::GetThisMessageMap() {
    static const MessageTable table{
        &CGenericPropertyPage::GetThisMessageMap(),
        {
            OnCommand(IDC_TIMETABLE_DELETE, &CPumpTimetablePage::OnDelete),
            OnCommand(IDC_TIMETABLE_CLEAR, &CPumpTimetablePage::OnClear),
            OnNotify(LVN_ITEMCHANGED, IDC_TIMETABLE_TABLE, &CPumpTimetablePage::OnItemChangedTable),
            OnCommand(IDC_TIMETABLE_ADD, &CPumpTimetablePage::OnAdd),
            On<WM_LBUTTONDOWN>(&CPumpTimetablePage::OnLButtonDown),
            On<WM_MOUSEMOVE>(&CPumpTimetablePage::OnMouseMove),
            On<WM_LBUTTONUP>(&CPumpTimetablePage::OnLButtonUp),
            OnRegistered(WM_DONE_DRAG_DROP, &CPumpTimetablePage::OnDoneDragDrop),
        }};
    return table;
}

CPumpTimetablePage::CPumpTimetablePage(const TimetableKind& kind, LPCTSTR templateName)
    : CGenericPropertyPage(templateName, kind.tabCaption)
    , m_kind(kind)
    , m_mode(::GetGradientMode()) {
    m_bUseB = m_mode == 2 || m_mode == 3 || m_mode == 4;
    m_bUseC = m_mode == 3;
    // Until BuildColumns has run no field has a column; -1 makes SetCell skip the field and
    // CellValue return 0.
    m_columnOf.fill(-1);
}

BOOL CPumpTimetablePage::OnInitDialog() {
    if (!CGenericPropertyPage::OnInitDialog())
        return FALSE;
    // Pictures by caption from the host's resources; a button without them still works, unpainted.
    m_deleteButton.AutoLoad(IDC_TIMETABLE_DELETE, this);
    m_addButton.AutoLoad(IDC_TIMETABLE_ADD, this);
    m_clearButton.AutoLoad(IDC_TIMETABLE_CLEAR, this);
    ArrangePercentages();
    BuildColumns();
    m_laidOutMode = m_mode;
    return TRUE;
}

BOOL CPumpTimetablePage::DoDocDataExchange(BOOL bSaveToDocument) {
    const BOOL done = CGenericPropertyPage::DoDocDataExchange(bSaveToDocument);
    auto* data = dynamic_cast<CCorvanMirelViewsData*>(m_pDocData);
    // A null m_pDocData, or one of another type, ends here with the base's result and leaves the
    // working table untouched.
    if (data == nullptr)
        return done;
    // The kind's member pointer selects a pointer inside the method, so `->*` fetches that pointer
    // and the leading `*` reaches the timetable itself.
    PumpGradient& stored = *(data->GetMethod()->*m_kind.table);
    if (!bSaveToDocument) {
        m_table = stored;
    } else if (!(stored == m_table)) {
        // Reached only when the tables differ, so saving an unchanged page neither sets the
        // modified flag nor writes to the method.
        SetModifiedFlag(TRUE);
        stored = m_table;
    }
    return done;
}

void CPumpTimetablePage::DoDataExchange(CDataExchange* exchange) {
    // A load started by a list selection skips this block. ReloadTable would delete the rows while
    // the list is still reporting a change in one of them, and ShowRow would overwrite the entry
    // just copied from the chosen row.
    if (!exchange->m_bSaveAndValidate && !m_bSelectionUpdate) {
        CGenericPropertyPage::DoDataExchange(exchange);
        ReloadTable();
    }
    // On the first pass the list has no window until this line, so the ReloadTable call above
    // returns at once; BuildColumns fills the list later.
    DDX_Control(exchange, IDC_TIMETABLE_TABLE, m_tableControl);
    // With no rows left the entry falls back to its default values, which a load then puts into
    // the fields. OnClear relies on this to reset them.
    if (m_table.numberOfEntries == 0)
        m_entry = GradTimeTableEntry();
    ExchangeEntry(exchange);
    if (exchange->m_bSaveAndValidate)
        CGenericPropertyPage::DoDataExchange(exchange);
    // Layout and button states are brought up to date after the transfer in both directions, so
    // handlers that change m_table or the list need only call UpdateData.
    ConfigureDialogPage();
    RefreshButtons();
}

// Transfers the entry without the row limits, so the UpdateData calls made after a delete or a
// clear do not test a half-typed entry against them. ExchangeValidated applies the limits when a
// row is added.
void CPumpTimetablePage::ExchangeEntry(CDataExchange* exchange) {
    if (m_kind.percentages) {
        DDX_EditFloat(exchange, IDC_TIMETABLE_B, m_entry.percentB, 2);
        DDX_Text(exchange, IDC_TIMETABLE_CURVE, m_entry.curve);
        DDX_EditFloat(exchange, IDC_TIMETABLE_B, m_entry.percentB, 2);
        DDX_EditFloat(exchange, IDC_TIMETABLE_C, m_entry.percentC, 2);
    } else {
        DDX_Text(exchange, IDC_TIMETABLE_CURVE, m_entry.curve);
    }
    DDX_EditFloat(exchange, IDC_TIMETABLE_FLOW, m_entry.flow, 3);
    DDX_EditFloat(exchange, IDC_TIMETABLE_TIME, m_entry.time, 2);
}

BOOL CPumpTimetablePage::ValidateEntry(BOOL fromControls) {
    return CDataExchange::Run(*this, fromControls,
                              [this](CDataExchange* exchange) { ExchangeValidated(exchange); });
}

void CPumpTimetablePage::ExchangeValidated(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_TIMETABLE_TABLE, m_tableControl);
    if (m_kind.percentages) {
        ExchangeRangedReal(exchange, IDC_TIMETABLE_B, m_entry.percentB, PercentRange());
        ExchangeRangedInteger(exchange, IDC_TIMETABLE_CURVE, m_entry.curve, 1, 11);
        if (m_mode == 1)
            m_entry.percentB = 0.0f;
        else
            ExchangeRangedReal(exchange, IDC_TIMETABLE_B, m_entry.percentB, PercentRange());
        // In modes 1 and 2 C is set to 0 instead of being read, so a value left in the hidden
        // field cannot get into the new row. D has no entry field on this page and is set to 0 as
        // well.
        if (m_mode == 1 || m_mode == 2)
            m_entry.percentC = 0.0f;
        else
            ExchangeRangedReal(exchange, IDC_TIMETABLE_C, m_entry.percentC, PercentRange());
        m_entry.percentD = 0.0f;
    } else {
        ExchangeRangedInteger(exchange, IDC_TIMETABLE_CURVE, m_entry.curve, 1, 11);
    }
    ExchangeRangedReal(exchange, IDC_TIMETABLE_FLOW, m_entry.flow, FlowRange());
    ExchangeRangedReal(exchange, IDC_TIMETABLE_TIME, m_entry.time, TimeRange());
    if (!m_kind.percentages)
        return;
    // Only the percentages in use are counted. With B and C in use, 70 and 40 make 110 and exceed
    // the limit; with B alone, count is 1 and C plays no part.
    std::array<float, 2> counted{};
    int count = 0;
    if (m_bUseB)
        counted[static_cast<std::size_t>(count++)] = m_entry.percentB;
    if (m_bUseC)
        counted[static_cast<std::size_t>(count++)] = m_entry.percentC;
    // The last field exchanged was the time. Making a percentage field current again ties a
    // refused total to that field and not to the time.
    exchange->PrepareEditCtrl(m_bUseB ? IDC_TIMETABLE_B : IDC_TIMETABLE_C);
    DDV_TotalVal(exchange, counted.data(), count, 100.0f, kTotalExceeded);
}

void CPumpTimetablePage::ConfigureDialogPage() {
    CGenericPropertyPage::ConfigureDialogPage();
    // The flow table's columns and fields are the same in every mode, so the one layout pass in
    // OnInitDialog is enough for it.
    if (!m_kind.percentages)
        return;
    m_mode = ::GetGradientMode();
    for (const UINT id :
         {IDC_TIMETABLE_TIME, IDC_TIMETABLE_B, IDC_TIMETABLE_C, IDC_TIMETABLE_CURVE, IDC_TIMETABLE_FLOW})
        EnableControl(m_mode != 1, id);
    // These calls must follow the loop, which has just enabled both fields in every mode but 1: in
    // mode 2, for example, C is switched off again here.
    EnableControl(m_bUseB, IDC_TIMETABLE_B);
    EnableControl(m_bUseC, IDC_TIMETABLE_C);
    const int showB = m_mode != 1 ? SW_SHOW : SW_HIDE;
    const int showC = m_mode == 3 ? SW_SHOW : SW_HIDE;
    ShowControlWindow(IDC_TIMETABLE_B, showB);
    ShowControlWindow(IDC_TIMETABLE_B_LABEL, showB);
    ShowControlWindow(IDC_TIMETABLE_C, showC);
    ShowControlWindow(IDC_TIMETABLE_C_LABEL, showC);
    ArrangePercentages();
    BuildColumns();
    // Recorded only after both layout steps, because each compares it with m_mode to see whether
    // there is anything to do.
    m_laidOutMode = m_mode;
}

// Controls move only when the page has a window, the mode differs from the one laid out and the
// arrangement it needs is not already in force. Modes 2 and 4 share the binary arrangement, so
// switching between them moves nothing.
void CPumpTimetablePage::ArrangePercentages() {
    if (!m_kind.percentages || m_mode == m_laidOutMode || m_hWnd == nullptr)
        return;
    if ((m_mode == 2 || m_mode == 4) && !m_bBinaryApplied) {
        m_bBinaryApplied = TRUE;
        m_bTernaryApplied = FALSE;
        for (const UINT id : {IDC_TIMETABLE_B, IDC_TIMETABLE_B_LABEL})
            MoveBelowTemplatePlace(*this, id, kBinaryDrop);
    } else if (m_mode == 3 && !m_bTernaryApplied) {
        m_bTernaryApplied = TRUE;
        m_bBinaryApplied = FALSE;
        for (const UINT id : {IDC_TIMETABLE_B, IDC_TIMETABLE_B_LABEL, IDC_TIMETABLE_C, IDC_TIMETABLE_C_LABEL})
            MoveBelowTemplatePlace(*this, id, kTernaryDrop);
    }
}

void CPumpTimetablePage::BuildColumns() {
    // m_bRebuildColumns forces the first build. Without it a page opened in mode 3 would get no
    // columns, since m_laidOutMode also starts at 3.
    if (m_tableControl.m_hWnd == nullptr || (m_mode == m_laidOutMode && !m_bRebuildColumns))
        return;
    m_bRebuildColumns = FALSE;
    // Index 0 is deleted each time because the remaining columns move one place to the left.
    for (int column = 0; column < kColumnsToDelete; ++column)
        m_tableControl.DeleteColumn(0);
    m_columnOf.fill(-1);
    int column = 0;
    for (const TimetableColumn& definition : m_kind.columnsOfMode(m_mode)) {
        m_tableControl.InsertColumn(column, definition.heading, LVCFMT_CENTER, definition.width);
        // The isocratic notice column carries no field, so in mode 1 every slot of m_columnOf
        // stays at -1.
        if (definition.field != TimetableField::None)
            m_columnOf[IndexOf(definition.field)] = column;
        ++column;
    }
    // The cell texts went with the old columns, so the rows are written again through the new
    // column map.
    ReloadTable();
}

void CPumpTimetablePage::ReloadTable() {
    if (m_tableControl.m_hWnd == nullptr)
        return;
    // Sorting comes first because ShowRow uses a row's index in the table as its place in the
    // list, and OnDelete later goes from list row back to table row.
    m_table.Sort();
    m_tableControl.DeleteAllItems();
    // In mode 1 the list stays empty, but m_table keeps its rows, so they are still there for the
    // document and for a later change of mode.
    if (m_mode == 1)
        return;
    for (int row = 0; row < m_table.numberOfEntries; ++row)
        ShowRow(m_table.TableEntry(row));
}

void CPumpTimetablePage::CopyEditedFields(const GradTimeTableEntry& from, GradTimeTableEntry& to) const {
    to.time = from.time;
    to.flow = from.flow;
    to.curve = from.curve;
    if (m_kind.percentages) {
        to.percentB = from.percentB;
        to.percentC = from.percentC;
        to.percentD = from.percentD;
    }
}

// Everything shown goes through m_entry: a given row is copied into it first, while OnAdd passes
// null because the entry already holds the new row.
void CPumpTimetablePage::ShowRow(const GradTimeTableEntry* row) {
    if (row != nullptr) {
        // A copy: `row` may be the working table's own, which the entry must not alias.
        const GradTimeTableEntry shown = *row;
        CopyEditedFields(shown, m_entry);
    }
    const CString timeText = CellText(TimetableField::Time, m_entry);
    const int index = m_table.FindEntry(m_entry.time);
    const int timeColumn = m_columnOf[IndexOf(TimetableField::Time)];
    if (index < 0 || timeColumn < 0 || m_tableControl.m_hWnd == nullptr)
        return;
    // A row whose time text is already listed, such as "    5.00", has its cells rewritten instead
    // of being inserted a second time.
    bool listed = false;
    for (int listRow = 0; listRow < m_tableControl.GetItemCount() && !listed; ++listRow)
        listed = m_tableControl.GetItemText(listRow, timeColumn) == timeText;
    if (!listed)
        m_tableControl.InsertItem(index, timeText);
    if (m_bUseB && m_kind.percentages)
        SetCell(index, TimetableField::PercentB, CellText(TimetableField::PercentB, m_entry));
    if (m_bUseC && m_mode == 3 && m_kind.percentages)
        SetCell(index, TimetableField::PercentC, CellText(TimetableField::PercentC, m_entry));
    SetCell(index, TimetableField::Flow, CellText(TimetableField::Flow, m_entry));
    SetCell(index, TimetableField::Curve, CellText(TimetableField::Curve, m_entry));
}

void CPumpTimetablePage::SetCell(int row, TimetableField field, const CString& text) {
    const int column = m_columnOf[IndexOf(field)];
    if (column >= 0)
        m_tableControl.SetItemText(row, column, text);
}

// Reads a number back from the displayed text. A field without a column, such as B% in the flow
// table, and text that is not a number both give 0.
float CPumpTimetablePage::CellValue(int row, TimetableField field) const {
    const int column = m_columnOf[IndexOf(field)];
    if (column < 0)
        return 0.0f;
    const std::optional<double> value =
        NumberText::ParseReal(m_tableControl.GetItemText(row, column).GetStdString());
    return value ? static_cast<float>(*value) : 0.0f;
}

// Mode 1 disables all three buttons. Otherwise Clear needs at least one row and Delete a selected
// one. The state of Add also decides whether a drop is accepted in OnDoneDragDrop.
void CPumpTimetablePage::RefreshButtons() {
    const BOOL usable = m_mode != 1;
    EnableControl(usable && m_table.numberOfEntries > 0, IDC_TIMETABLE_CLEAR);
    EnableControl(usable && m_tableControl.m_hWnd != nullptr && m_tableControl.GetSelectedCount() > 0,
                  IDC_TIMETABLE_DELETE);
    EnableControl(usable, IDC_TIMETABLE_ADD);
}

void CPumpTimetablePage::OnAdd() {
    // With 15 rows present a further one is refused before the entry is read, so the table and
    // m_entry stay as they were.
    if (m_table.numberOfEntries >= maximumRows) {
        MessageBox(kTableFull, m_kind.fullTableCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!ValidateEntry(TRUE))
        return;
    // The second pass writes the accepted values back, so the fields show what is about to be
    // stored.
    ValidateEntry(FALSE);
    // Starting from a default row keeps the fields this kind of table does not edit at their
    // defaults, whatever m_entry holds in them.
    GradTimeTableEntry row;
    CopyEditedFields(m_entry, row);
    m_table.AddEntry(row);
    // Must precede ShowRow, which takes the list position from the table: if sorting makes the new
    // row the second one, it is inserted at index 1.
    m_table.Sort();
    ShowRow(nullptr);
    UpdateData(TRUE);
}

void CPumpTimetablePage::OnDelete() {
    POSITION position = m_tableControl.GetFirstSelectedItemPosition();
    if (position == nullptr)
        return;
    const int row = m_tableControl.GetNextSelectedItem(position);
    // The list shows the table's rows in the same order, so the row at the same place is the one shown.
    if (const GradTimeTableEntry* shown = m_table.TableEntry(row))
        m_table.DeleteEntry(shown->time);
    m_tableControl.DeleteItem(row);
    EnableControl(FALSE, IDC_TIMETABLE_DELETE);
    UpdateData(TRUE);
}

void CPumpTimetablePage::OnClear() {
    // Setting the count to 0 empties the table for the code here, since its loops and tests go by
    // numberOfEntries.
    m_table.numberOfEntries = 0;
    m_tableControl.DeleteAllItems();
    UpdateData(TRUE);
    // The first call reads the controls; this one, finding no rows, loads a default entry into the
    // fields.
    UpdateData(FALSE);
}

void CPumpTimetablePage::OnItemChangedTable(NMHDR* header, LRESULT* result) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // A negative index means that the change does not concern one particular row, so there is
    // nothing to copy into the entry.
    if (change->iItem < 0)
        return;
    m_bSelectionUpdate = TRUE;
    const int row = change->iItem;
    // The values come from the list's texts, not from m_table. Columns that are not shown give 0,
    // so choosing a row in binary mode sets the entry's C to 0.
    m_entry.time = CellValue(row, TimetableField::Time);
    m_entry.flow = CellValue(row, TimetableField::Flow);
    m_entry.percentB = CellValue(row, TimetableField::PercentB);
    m_entry.percentC = CellValue(row, TimetableField::PercentC);
    m_entry.percentD = CellValue(row, TimetableField::PercentD);
    // Curve numbers run from 1 to 11, which a float holds exactly, so the cast loses nothing.
    m_entry.curve = static_cast<int>(CellValue(row, TimetableField::Curve));
    UpdateData(FALSE);
    *result = 0;
    m_bSelectionUpdate = FALSE;
}

void CPumpTimetablePage::OnLButtonDown(UINT, CPoint point) {
    m_pressPoint = point;
    CWnd* group = GetDlgItem(static_cast<int>(IDC_TIMETABLE_ENTRY_GROUP));
    if (group == nullptr)
        return;
    CRect area;
    group->GetWindowRect(&area);
    ScreenToClient(&area);
    // Capture is taken only for a press inside the entry group; OnMouseMove uses it as the sign
    // that a drag may begin.
    if (area.PtInRect(point))
        SetCapture();
}

void CPumpTimetablePage::OnMouseMove(UINT, CPoint point) {
    // Without capture, or before IsDragMove accepts the distance from the press point, the move
    // gets default handling. Once a drag starts, the page gives up capture before BeginDrag hands
    // the gesture to the list control.
    if (::GetCapture() != m_hWnd || !CDDListCtrl::IsDragMove(m_pressPoint, point)) {
        Default();
        return;
    }
    ::ReleaseCapture();
    if (m_tableControl.m_hWnd != nullptr)
        m_tableControl.BeginDrag();
}

void CPumpTimetablePage::OnLButtonUp(UINT, CPoint) {
    Default();
    // A press that never became a drag still holds the capture, which has to be given back here.
    // The test leaves another window's capture alone.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

LRESULT CPumpTimetablePage::OnDoneDragDrop(WPARAM, LPARAM) {
    // As if ADD were pressed, which it cannot be while disabled (isocratic mode has no timetable).
    const CWnd* add = GetDlgItem(static_cast<int>(IDC_TIMETABLE_ADD));
    // A drop takes the same path as the button, so the row limit and the range tests apply to it
    // too.
    if (add != nullptr && add->IsWindowEnabled())
        OnAdd();
    return 0;
}
