#pragma once
// The test dialog of the display-control tests: one picture, one label, one lamp and one text, as
// the status pages lay them out, on a fresh test session.

#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "status/CIndicator.h"
#include "status/CStaticTextEx.h"
#include "tests/status/data/status_controls_test_ids.h"

#include <gtest/gtest.h>

class CStatusControlsDialog : public CDialog {
public:
    CStatusControlsDialog()
        : CDialog(IDD_STATUS_CONTROLS) {}

    void DoDataExchange(CDataExchange* exchange) override {
        CDialog::DoDataExchange(exchange);
        DDX_Control(exchange, IDC_TEST_LAMP, m_lamp);
        DDX_Control(exchange, IDC_TEST_TEXT, m_text);
    }

    CIndicator m_lamp;
    CStaticTextEx m_text;
};

class StatusControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(IDD_STATUS_CONTROLS));
        ASSERT_TRUE(dialog.GetCreationProblems().empty());
        dialog.ShowWindow(SW_SHOW);
    }

    HWND Item(int id) const { return dialog.GetDlgItem(id)->m_hWnd; }
    // What the window shows after a fresh painting.
    static const DisplayList& Repainted(CWnd& window) {
        window.Invalidate();
        ::UpdateWindow(window.m_hWnd);
        return window.GetDisplayList();
    }

    TestSession session;
    CStatusControlsDialog dialog;
};
