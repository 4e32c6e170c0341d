#pragma once
// The one QApplication of the test program: made before the first test and deleted after the
// last, while Qt's own statics still live. Widgets render offscreen unless the environment names
// another Qt platform.

#include <gtest/gtest.h>
#include <memory>

class QApplication;

class QtTestApplication : public ::testing::Environment {
public:
    ~QtTestApplication() override;
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<QApplication> m_application;
};
