#pragma once
// The timetable pages' tests: a session with the module started, the gradient mode configured, and
// the page opened on a method document as the host framework opens it.

#include "EditorPageView.h"
#include "config/ConfigurationStore.h"
#include "editor/CPumpGradientPage.h"
#include "editor/CPumpGradientPageAuxC.h"
#include "platform/controls/ControlInput.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/TimetablePageIds.h"
#include "tests/module/StartedModule.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

struct TimetableEntry {
    std::string time;
    std::string percentB;
    std::string percentC;
    std::string flow;
    std::string curve;
};

class TimetablePageTest : public ::testing::Test {
protected:
    template <class Page> Page& Open(int gradientMode, const CorvanMirelMethod* method = nullptr) {
        SetGradientMode(gradientMode);
        view = std::make_unique<EditorPageView>(std::vector<CGenericPropertyPage*>{new Page}, method);
        return view->PageAt<Page>(0);
    }

    // Types the entry (empty texts leave a field as it is) and presses ADD.
    static void Add(const CWnd& page, const TimetableEntry& entry) {
        TypeEntry(page, entry);
        PageInput::Click(page, IDC_TIMETABLE_ADD);
    }
    static void TypeEntry(const CWnd& page, const TimetableEntry& entry) {
        const std::pair<UINT, const std::string*> fields[] = {{IDC_TIMETABLE_TIME, &entry.time},
                                                              {IDC_TIMETABLE_B, &entry.percentB},
                                                              {IDC_TIMETABLE_C, &entry.percentC},
                                                              {IDC_TIMETABLE_FLOW, &entry.flow},
                                                              {IDC_TIMETABLE_CURVE, &entry.curve}};
        for (const auto& [id, text] : fields) {
            if (!text->empty())
                PageInput::Type(page, id, *text);
        }
    }
    static std::vector<std::vector<std::string>> Rows(const CWnd& page) {
        return PageInput::Cells(page, IDC_TIMETABLE_TABLE);
    }
    // The page saved to the document, as the document's save does.
    const PumpGradient& Saved(PumpGradient* const CorvanMirelMethod::*table) const {
        EXPECT_TRUE(view->SaveShownPage());
        return *(view->Method().*table);
    }
    static HWND Focused() { return ::GetFocus(); }

    // Presses inside the entry area away from its fields, moves in steps and releases at `target`.
    static void DragEntryTo(const CWnd& page, CPoint target) {
        const CRect area = PageInput::ScreenRect(page, IDC_TIMETABLE_ENTRY_GROUP);
        ControlInput::Drag(CPoint(area.left + 4, area.bottom - 6), target);
    }

public:
    static void DragEntryToTable(const CWnd& page) { DragEntryTo(page, InsideTable(page)); }

protected:
    static CPoint InsideTable(const CWnd& page) {
        const CRect table = PageInput::ScreenRect(page, IDC_TIMETABLE_TABLE);
        return CPoint(table.CenterPoint().x, table.bottom - 10);
    }

    TestSession session;
    StartedModule module;
    std::unique_ptr<EditorPageView> view;
};
