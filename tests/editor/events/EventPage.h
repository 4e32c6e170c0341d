#pragma once
// The timed events page opened on a method document as the host framework opens it (document to
// page, then the controls), inside a plain window, with the module started so its templates are found.
// Tests drive it through the input API and read what a person sees.

#include "editor/CCorvanMirelViewsData.h"
#include "editor/events/CPumpExternEventPage.h"
#include "platform/controls/CListCtrl.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/testing/TestSession.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/TimedEventsIds.h"
#include "tests/module/StartedModule.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class EventPage {
public:
    EventPage() {
        host.CreateEx(0, nullptr, "Editor", WS_POPUP | WS_VISIBLE, 0, 0, 640, 400, nullptr, nullptr);
        page.m_pDocData = &data;
    }

    CCorvanMirelExternalEventTable& StoredTable() { return *data.GetMethod()->eventTable; }
    void Store(float time, EventType kind, ActionType action, float parameter) {
        StoredTable().AddTableEntry(CCorvanMirelExternalEvent(time, kind, action, parameter));
    }

    void Open() {
        ASSERT_TRUE(page.Create(&host));
        ASSERT_TRUE(page.LoadFromDocument());
        page.ShowWindow(SW_SHOW);
        session.DispatchPending();
    }

    HWND Item(UINT id) const {
        const CWnd* item = page.GetDlgItem(static_cast<int>(id));
        return item != nullptr ? item->m_hWnd : nullptr;
    }
    HWND DialogItem(UINT id) const {
        const CWnd* item =
            page.EventDialog() != nullptr ? page.EventDialog()->GetDlgItem(static_cast<int>(id)) : nullptr;
        return item != nullptr ? item->m_hWnd : nullptr;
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

    CListCtrl& List() { return *dynamic_cast<CListCtrl*>(page.GetDlgItem(IDC_EVENTS_LIST)); }
    std::string ShownKind() {
        const HWND combo = Item(IDC_EVENTS_TYPES);
        const LRESULT index = ::SendMessage(combo, CB_GETCURSEL);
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
            for (int column = 0; column < 4; ++column)
                cells += (column > 0 ? "|" : "") + List().GetItemText(row, column).GetStdString();
            rows.push_back(cells);
        }
        return rows;
    }
    std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : session.MessageBoxes().Shown())
            texts.push_back(box.text);
        return texts;
    }

    TestSession session;
    StartedModule module;
    CWnd host;
    CCorvanMirelViewsData data;
    CPumpExternEventPage page;
};
