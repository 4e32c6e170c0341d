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
#include "tests/support/DialogInput.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// A fresh session; a row of a table of cases may make its own.
class DialogSession {
public:
    int KernelRequests(UINT message) const { return kernel ? kernel->Count(message) : 0; }

    TestSession session;
    StartedModule module;
    std::optional<RecordingWindow> kernel{std::in_place, GetInletKernelClass(), "Inlet Kernel"};
};

class DialogTest : public ::testing::Test, public DialogInput, public DialogSession {};
