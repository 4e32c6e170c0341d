/*
 * Registers the environment during static initialization, so GoogleTest sets it up before any test
 * and the application exists when fixtures create widgets.
 */
#include "QtTestApplication.h"

#include <QApplication>

namespace {

// QApplication keeps references to these, so they must outlive it.
int argc = 1;
char name[] = "test_display";
char* argv[] = {name, nullptr};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtTestApplication);

} // namespace

QtTestApplication::~QtTestApplication() = default;

void QtTestApplication::SetUp() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    m_application = std::make_unique<QApplication>(argc, argv);
}

void QtTestApplication::TearDown() {
    m_application.reset();
}
