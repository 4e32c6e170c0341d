#pragma once
// The configuration dialogs' tests: a test session with the module started (its templates found) and a
// recording window standing for the inlet kernel's main window. Dialogs are driven as a person drives
// them, from the session's modal scripts.

#include "host/inlet/InletKernelMessages.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "tests/module/StartedModule.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// What a person sees of a dialog's controls and does to them.
class DialogInput {
public:
    static HWND Item(const CWnd& dialog, UINT id) {
        const CWnd* item = dialog.GetDlgItem(static_cast<int>(id));
        return item != nullptr ? item->m_hWnd : nullptr;
    }
    static std::string TextOf(const CWnd& dialog, UINT id) {
        CString text;
        if (const CWnd* item = dialog.GetDlgItem(static_cast<int>(id)))
            item->GetWindowText(text);
        return text.GetStdString();
    }
    static std::vector<std::string> ComboItems(const CWnd& dialog, UINT id) {
        const HWND combo = Item(dialog, id);
        std::vector<std::string> items;
        const LRESULT count = ::SendMessage(combo, CB_GETCOUNT);
        for (LRESULT index = 0; index < count; ++index) {
            std::string text(static_cast<std::size_t>(::SendMessage(combo, CB_GETLBTEXTLEN, index)) + 1,
                             '\0');
            ::SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                          reinterpret_cast<LPARAM>(text.data()));
            items.emplace_back(text.c_str());
        }
        return items;
    }
    static void Type(const CWnd& dialog, UINT id, const std::string& text) {
        ControlInput::ReplaceText(Item(dialog, id), text);
    }
    static void Click(const CWnd& dialog, UINT id) { ControlInput::Click(Item(dialog, id)); }
};

// A fresh session; a row of a table of cases may make its own.
class DialogSession {
public:
    int KernelRequests(UINT message) const { return kernel ? kernel->Count(message) : 0; }

    TestSession session;
    StartedModule module;
    std::optional<RecordingWindow> kernel{std::in_place, GetInletKernelClass(), "Inlet Kernel"};
};

class DialogTest : public ::testing::Test, public DialogInput, public DialogSession {};
