// Linked into a test program whose dialogs hold the host's lamps and texts: registers them before
// the first test, as a host program does at start-up.

#include "host/controls/HostEmbeddedControls.h"

#include <gtest/gtest.h>

namespace {

class HostControlsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(HostEmbeddedControls::Register()); }
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new HostControlsEnvironment);

} // namespace
