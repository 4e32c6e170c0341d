#pragma once
// The timetable pages' tests: a session with the module started, the gradient mode configured, and
// the page opened on a method document as the host framework opens it.

#include "MethodDocumentViews.h"
#include "config/ConfigurationStore.h"
#include "editor/CPumpGradientPage.h"
#include "editor/CPumpGradientPageAuxC.h"
#include "platform/controls/ControlInput.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/TimetablePageIds.h"
#include "tests/module/StartedModule.h"
#include "tests/support/DialogInput.h"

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

// A field the page refuses: what is typed into it and the message it answers with.
struct RefusedCase {
    const char* name;
    UINT field;
    const char* text;
    const char* message;
};

inline constexpr auto kGradient = &CorvanMirelMethod::pumpGradient;

class TimetablePageTest : public ::testing::Test {
protected:
    template <class Page> Page& Open(int gradientMode, const CorvanMirelMethod* method = nullptr) {
        SetGradientMode(gradientMode);
        OpenView({new Page}, method);
        return MethodDocumentViews::PageAt<Page>(*view, 0);
    }
    // A new document holding a copy of `method` (or a new method), with a view of `pages`; the pages
    // take the gradient mode configured when they were made.
    void OpenView(std::initializer_list<CGenericPropertyPage*> pages,
                  const CorvanMirelMethod* method = nullptr) {
        views.reset();
        views = std::make_unique<MethodDocumentViews>(method);
        view = &views->OpenView(pages);
    }
    // Saves the shown page to the document as saving the document does; FALSE when it was refused.
    BOOL SaveShownPage() const { return view->SaveCurrentPage(); }
    BOOL IsModified() const { return views->document->IsModified(); }

    // Types the entry (empty texts leave a field as it is) and presses ADD.
    static void Add(const CWnd& page, const TimetableEntry& entry) {
        TypeEntry(page, entry);
        DialogInput::Click(page, IDC_TIMETABLE_ADD);
    }
    static void TypeEntry(const CWnd& page, const TimetableEntry& entry) {
        const std::pair<UINT, const std::string*> fields[] = {{IDC_TIMETABLE_TIME, &entry.time},
                                                              {IDC_TIMETABLE_B, &entry.percentB},
                                                              {IDC_TIMETABLE_C, &entry.percentC},
                                                              {IDC_TIMETABLE_FLOW, &entry.flow},
                                                              {IDC_TIMETABLE_CURVE, &entry.curve}};
        for (const auto& [id, text] : fields) {
            if (!text->empty())
                DialogInput::Type(page, id, *text);
        }
    }
    static std::vector<std::vector<std::string>> Rows(const CWnd& page) {
        return DialogInput::Cells(page, IDC_TIMETABLE_TABLE);
    }
    // The page saved to the document, as the document's save does.
    const PumpGradient& Saved(PumpGradient* const CorvanMirelMethod::*table) const {
        EXPECT_TRUE(SaveShownPage());
        return *(views->Method().*table);
    }
    static HWND Focused() { return ::GetFocus(); }

    // Presses inside the entry area away from its fields, moves in steps and releases at `target`.
    static void DragEntryTo(const CWnd& page, CPoint target) {
        const CRect area = DialogInput::ScreenRect(page, IDC_TIMETABLE_ENTRY_GROUP);
        ControlInput::Drag(CPoint(area.left + 4, area.bottom - 6), target);
    }

public:
    static void DragEntryToTable(const CWnd& page) { DragEntryTo(page, InsideTable(page)); }

protected:
    static CPoint InsideTable(const CWnd& page) {
        const CRect table = DialogInput::ScreenRect(page, IDC_TIMETABLE_TABLE);
        return CPoint(table.CenterPoint().x, table.bottom - 10);
    }

    TestSession session;
    StartedModule module;
    std::unique_ptr<MethodDocumentViews> views;
    CGenericPropertyView* view = nullptr;
};
