/*
 * Builds a document, frame and property view by hand in the order the framework needs, so that
 * pages load and save as they do in the host. Tests change tabs through the view, while PageInput
 * finds controls by identifier and reads or operates their windows. Changes made through it reach
 * the method only when the page is saved.
 */
#include "EditorPageView.h"

#include "platform/controls/CListCtrl.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/window/WindowApi.h"

EditorPageView::EditorPageView(std::vector<CGenericPropertyPage*> pages, const CorvanMirelMethod* method) {
    // Without a method the data keeps the one it was constructed with.
    if (method != nullptr)
        data->SetMethod(*method);
    document->AddData(data);
    frame->Create(nullptr, "Method", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 400));
    // Kept separately so the destructor can ask whether the window still exists without touching
    // the frame, which may be gone by then.
    m_window = frame->GetSafeHwnd();
    view->m_strDataTypeName = CCorvanMirelViewsData::dataTypeName;
    // Pages go in before the view is created and initially updated, so the first one is there to
    // be loaded.
    for (CGenericPropertyPage* page : pages)
        view->AddPage(page);
    view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 680, 380), frame, AFX_IDW_PANE_FIRST);
    document->AddView(view);
    frame->SetActiveView(view);
    frame->InitialUpdateFrame(document.get(), TRUE);
    DispatchPending();
}

EditorPageView::~EditorPageView() {
    if (IsWindow(m_window))
        frame->DestroyWindow();
}

bool EditorPageView::ShowPage(int index) const {
    return ControlInput::ClickTab(view->GetTabControl().GetSafeHwnd(), index);
}

HWND PageInput::Item(const CWnd& page, UINT id) {
    const CWnd* item = page.GetDlgItem(static_cast<int>(id));
    return item != nullptr ? item->m_hWnd : nullptr;
}

std::string PageInput::Text(const CWnd& page, UINT id) {
    CString text;
    if (const CWnd* item = page.GetDlgItem(static_cast<int>(id)))
        item->GetWindowText(text);
    return text.GetStdString();
}

void PageInput::Type(const CWnd& page, UINT id, const std::string& text) {
    ControlInput::ReplaceText(Item(page, id), text);
}

void PageInput::Click(const CWnd& page, UINT id) {
    ControlInput::Click(Item(page, id));
}

bool PageInput::Enabled(const CWnd& page, UINT id) {
    return IsWindowEnabled(Item(page, id)) != FALSE;
}

// A visible control still counts as not shown while its page is hidden, because the parents are
// considered too.
bool PageInput::Shown(const CWnd& page, UINT id) {
    return IsWindowVisible(Item(page, id)) != FALSE;
}

CRect PageInput::ScreenRect(const CWnd& page, UINT id) {
    CRect rect;
    GetWindowRect(Item(page, id), &rect);
    return rect;
}

std::vector<std::vector<std::string>> PageInput::Cells(const CWnd& page, UINT id) {
    // The cast throws when the control is not a list.
    const auto& list = dynamic_cast<const CListCtrl&>(*CWnd::FromHandle(Item(page, id)));
    const int columns = list.GetHeaderCtrl()->GetItemCount();
    std::vector<std::vector<std::string>> cells;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        // Fetched anew for each row, since adding a row may move the earlier ones.
        std::vector<std::string>& cellsOfRow = cells.emplace_back();
        for (int column = 0; column < columns; ++column)
            cellsOfRow.push_back(list.GetItemText(row, column).GetStdString());
    }
    return cells;
}

std::vector<std::string> PageInput::Headings(const CWnd& page, UINT id) {
    const auto& list = dynamic_cast<const CListCtrl&>(*CWnd::FromHandle(Item(page, id)));
    std::vector<std::string> headings;
    const int columns = list.GetHeaderCtrl()->GetItemCount();
    for (int column = 0; column < columns; ++column) {
        char text[128] = {};
        LVCOLUMN definition;
        definition.mask = LVCF_TEXT | LVCF_WIDTH;
        definition.pszText = text;
        definition.cchTextMax = sizeof text;
        list.GetColumn(column, &definition);
        // Joins heading and width, so a column "Time" of width 80 gives "Time (80)" and one
        // comparison covers both.
        headings.push_back(std::string(text) + " (" + std::to_string(definition.cx) + ")");
    }
    return headings;
}
