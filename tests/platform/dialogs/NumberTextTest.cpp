#include "platform/dialogs/NumberText.h"

#include <clocale>
#include <gtest/gtest.h>

namespace {

// Edit fields read and show numbers the same way whatever locale the process runs in.
TEST(NumberTextTest, NumbersDoNotDependOnTheProcessLocale) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(NumberText::FromReal(2.5, NumberText::floatDigits), "2.5");
    EXPECT_EQ(NumberText::ParseReal("2.5"), 2.5);
    EXPECT_EQ(NumberText::ParseReal("2,5"), std::nullopt);
    std::setlocale(LC_NUMERIC, previous.c_str());
}

} // namespace
