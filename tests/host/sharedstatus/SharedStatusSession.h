#pragma once
// Gives each test its own session name, so its shared blocks meet no other test's, and removes the
// blocks it names when the test ends.

#include "platform/base/SessionScope.h"
#include "platform/system/SharedMemory.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

class SharedStatusSession : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousSession = SessionScope::Name();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("hs-") + std::to_string(getpid()) + "-" + test->name();
        for (char& c : name)
            if (!SessionScope::IsValidName(std::string(1, c)))
                c = '-';
        ASSERT_TRUE(SessionScope::SetName(name.substr(0, 64)));
    }

    void TearDown() override {
        for (const std::string& block : m_blocks)
            SharedMemory::Create(block, 1).Unlink();
        SessionScope::SetName(m_previousSession);
    }

    // Removed when the test ends.
    const char* Block(std::string name) {
        m_blocks.push_back(std::move(name));
        return m_blocks.back().c_str();
    }

private:
    std::string m_previousSession;
    std::vector<std::string> m_blocks;
};
