#pragma once
// The fixture of the dialog tests: a fresh session with the dialog of every control created and shown.

#include "EveryControlDialog.h"
#include "data/dialog_ids.h"
#include "platform/testing/TestSession.h"

#include <gtest/gtest.h>

class EveryControlDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(IDD_EVERY_CONTROL));
        dialog.ShowWindow(SW_SHOW);
    }

    TestSession session;
    CEveryControlDialog dialog;
};
