#pragma once
// What the gradient timetable page and the auxiliary pump's flow timetable page share: an entry row
// typed on the left, added to the table on the right by ADD or by dragging it onto the table, a
// selected table row copied back into the entry, DELETE and CLEAR, at most 15 rows. The two pages
// differ only in what their TimetableKind says: which timetable of the method they edit, whether
// they have the solvent percentages, their columns by gradient mode and their texts.

#include "editor/CDDListCtrl.h"
#include "host/framework/CGenericPropertyPage.h"
#include "host/method/CorvanMirelMethod.h"
#include "platform/controls/CBitmapButton.h"

#include <array>
#include <span>

enum class TimetableField { Time, PercentB, PercentC, PercentD, Flow, Curve, None };

struct TimetableColumn {
    const char* heading;
    int width; // pixels
    TimetableField field;
};

struct TimetableKind {
    const char* tabCaption;
    const char* fullTableCaption;
    PumpGradient* const CorvanMirelMethod::*table;
    // B % and C % entry fields, arranged and shown by gradient mode.
    bool percentages;
    std::span<const TimetableColumn> (*columnsOfMode)(int gradientMode);
};

class CPumpTimetablePage : public CGenericPropertyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr int maximumRows = 15;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL DoDocDataExchange(BOOL bSaveToDocument) override;
    void ConfigureDialogPage() override;

    const PumpGradient& GetWorkingTable() const { return m_table; }
    // The mode the page read last (at construction or ConfigureDialogPage).
    int CurrentGradientMode() const { return m_mode; }

protected:
    CPumpTimetablePage(const TimetableKind& kind, LPCTSTR templateName);

    void OnAdd();
    void OnDelete();
    void OnClear();
    void OnItemChangedTable(NMHDR* header, LRESULT* result);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    LRESULT OnDoneDragDrop(WPARAM, LPARAM);

private:
    // One exchange of the entry row with its range tests; FALSE when a test refused a field.
    BOOL ValidateEntry(BOOL fromControls);
    void ExchangeValidated(CDataExchange* exchange);
    void ExchangeEntry(CDataExchange* exchange);
    void BindControls(CDataExchange* exchange);
    void ReloadTable();
    // Copies `row` into the entry first when given; then shows the entry as the table row of its time.
    void ShowRow(const GradTimeTableEntry* row);
    // The fields this kind of table edits, from `from` into `to`; the others keep `to`'s values.
    void CopyEditedFields(const GradTimeTableEntry& from, GradTimeTableEntry& to) const;
    void SetCell(int row, TimetableField field, const CString& text);
    float CellValue(int row, TimetableField field) const;
    void ArrangePercentages();
    void BuildColumns();
    void RefreshButtons();
    bool UsesField(TimetableField field) const;

    const TimetableKind& m_kind;
    PumpGradient m_table;
    int m_mode = 3;
    BOOL m_bUseB = FALSE;
    BOOL m_bUseC = FALSE;
    GradTimeTableEntry m_entry;
    int m_laidOutMode = 3;
    BOOL m_bRebuildColumns = TRUE;
    BOOL m_bBinaryApplied = FALSE;
    BOOL m_bTernaryApplied = FALSE;
    BOOL m_bSelectionUpdate = FALSE;
    CPoint m_pressPoint;
    // The column each field was shown in when the columns were last built; -1 when not shown.
    std::array<int, static_cast<std::size_t>(TimetableField::None) + 1> m_columnOf{};

    CDDListCtrl m_tableControl;
    CBitmapButton m_addButton;
    CBitmapButton m_deleteButton;
    CBitmapButton m_clearButton;
};
