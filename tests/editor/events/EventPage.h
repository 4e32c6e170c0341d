/*
 * Puts events into a method, opens the page on it, and turns test steps into typing, clicks and
 * selections on the page's controls. Store may be called first and fills the table that the page
 * loads; Open must come before any helper that reaches a control, because page is null until then.
 * Choices and parameters go to the event dialog the page shows at that moment, the rest to the
 * page itself. Results are read back from the controls and from the message boxes that the session
 * records.
 */
#pragma once
// The timed events page opened on a method document as the host framework opens it, in a property
// view, with the module started so its templates are found. Tests drive it through the input API and
// read what a person sees.

#include "editor/events/CPumpExternEventPage.h"
#include "platform/controls/CListCtrl.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/testing/TestSession.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/TimedEventsIds.h"
#include "tests/editor/MethodDocumentViews.h"
#include "tests/module/StartedModule.h"
#include "tests/support/DialogInput.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class EventPage {
public:
    CCorvanMirelExternalEventTable& StoredTable() { return *views.Method().eventTable; }
    // Writes to the method's table, not to the page's working table, so call it before Open for
    // rows the page should show.
    void Store(float time, EventType kind, ActionType action, float parameter) {
        StoredTable().AddTableEntry(CCorvanMirelExternalEvent(time, kind, action, parameter));
    }

    void Open() {
        CGenericPropertyView& view = views.OpenView({new CPumpExternEventPage});
        page = &MethodDocumentViews::PageAt<CPumpExternEventPage>(view, 0);
        // A fatal assertion ends Open only, not the test that called it.
        ASSERT_NE(page->m_hWnd, nullptr);
    }

    HWND Item(UINT id) const { return DialogInput::Item(*page, id); }
    // The dialog is looked up on each call, since another kind or row can replace it. Null means
    // that there is no dialog or that it lacks this control.
    HWND DialogItem(UINT id) const {
        return page->EventDialog() != nullptr ? DialogInput::Item(*page->EventDialog(), id) : nullptr;
    }
    static std::string Text(HWND window) {
        char buffer[256] = {};
        ::GetWindowText(window, buffer, sizeof buffer);
        return buffer;
    }
    std::string DialogText(UINT id) const { return Text(DialogItem(id)); }
    bool DialogChecked(UINT id) const { return ::SendMessage(DialogItem(id), BM_GETCHECK) == BST_CHECKED; }

    void TypeTime(const std::string& text) { ControlInput::ReplaceText(Item(IDC_EVENTS_TIME), text); }
    void ChooseKind(const std::string& kind) {
        ASSERT_TRUE(ControlInput::ChooseComboItem(Item(IDC_EVENTS_TYPES), kind));
    }
    void ClickChoice(UINT id) { ControlInput::Click(DialogItem(id)); }
    void TypeParameter(UINT id, const std::string& text) { ControlInput::ReplaceText(DialogItem(id), text); }
    void Click(UINT id) { ControlInput::Click(Item(id)); }
    void Add() { Click(IDC_EVENTS_ADD); }
    void SelectRow(int row) { ASSERT_TRUE(ControlInput::SelectListRow(Item(IDC_EVENTS_LIST), row)); }

    CListCtrl& List() { return *dynamic_cast<CListCtrl*>(page->GetDlgItem(IDC_EVENTS_LIST)); }
    std::string ShownKind() {
        const HWND combo = Item(IDC_EVENTS_TYPES);
        const LRESULT index = ::SendMessage(combo, CB_GETCURSEL);
        // CB_GETCURSEL answers -1 when nothing is selected, as after loading a row whose kind the
        // combo does not offer.
        if (index < 0)
            return "<none>";
        char buffer[64] = {};
        ::SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    // Every list row's four cells, "|"-joined.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int row = 0; row < List().GetItemCount(); ++row) {
            std::string cells;
            // The bar precedes each cell but the first, so an empty fourth cell leaves one at the
            // end: "2.00|Switch 1|Off|".
            for (int column = 0; column < 4; ++column)
                cells += (column > 0 ? "|" : "") + List().GetItemText(row, column).GetStdString();
            rows.push_back(cells);
        }
        return rows;
    }
    // Holds the boxes of the whole session so far, so a later check sees earlier refusals too.
    std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : session.MessageBoxes().Shown())
            texts.push_back(box.text);
        return texts;
    }

    // Members are destroyed in reverse order: the views go first, while the module and the session
    // still exist.
    TestSession session;
    StartedModule module;
    MethodDocumentViews views;
    // Owned by its view.
    CPumpExternEventPage* page = nullptr;
};
