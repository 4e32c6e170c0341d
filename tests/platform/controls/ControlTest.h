#pragma once
// The fixture of the control tests: a fresh session and a visible host window for the controls,
// which logs the messages it receives once a test gives it a log.

#include "ControlTestHost.h"
#include "platform/testing/LoggedWindow.h"
#include "platform/testing/TestSession.h"

#include <gtest/gtest.h>

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

class ControlTest : public ::testing::Test {
protected:
    TestSession session;
    LoggedWindow<ControlTestHost> host;
};
