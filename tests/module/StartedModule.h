#pragma once
// The module started for one test, as the host starts it after loading the library, and shut down
// again at the end. Make it after the test's TestSession, so it belongs to that session.

#include "module/CorvanMirelModule.h"

#include <gtest/gtest.h>

class StartedModule {
public:
    StartedModule() { EXPECT_TRUE(CorvanMirelModule::Startup()); }
    ~StartedModule() { CorvanMirelModule::Shutdown(); }
    StartedModule(const StartedModule&) = delete;
    StartedModule& operator=(const StartedModule&) = delete;
};
