/*
 * Checks number conversion twice under a locale with a decimal comma: directly through NumberText,
 * then through the data exchange of a real dialog's edit field.
 */
#include "platform/dialogs/NumberText.h"

#include "DialogTestHelpers.h"
#include "EveryControlDialogTest.h"
#include "data/dialog_ids.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/DataValidation.h"
#include "tests/support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

namespace {

// Edit fields read and show numbers the same way whatever locale the process runs in: the Qt
// presentation takes it from the environment, and a German desktop writes "2,5".
class NumberTextTest : public EveryControlDialogTest {
protected:
    // The locale is checked first because a fatal failure here skips the test body; under a locale
    // with a decimal point the tests would pass without proving anything.
    void SetUp() override {
        ASSERT_TRUE(locale.IsActive())
            << DecimalCommaLocale::name << " is missing: run scripts/install-deps.sh";
        EveryControlDialogTest::SetUp();
    }

    const DecimalCommaLocale locale;
};

TEST_F(NumberTextTest, NumbersDoNotDependOnTheProcessLocale) {
    EXPECT_EQ(NumberText::FromReal(2.5, NumberText::floatDigits), "2.5");
    EXPECT_EQ(NumberText::ParseReal("2.5"), 2.5);
    // The text is refused as a whole; reading it as 2 and dropping the rest would be wrong.
    EXPECT_EQ(NumberText::ParseReal("2,5"), std::nullopt);
}

TEST_F(NumberTextTest, EditFieldsShowAndReadPointsUnderALocaleWithADecimalComma) {
    float volume = 2.5f;
    ASSERT_TRUE(
        CDataExchange::Run(dialog, FALSE, [&](CDataExchange* dx) { DDX_Text(dx, IDC_VOLUME, volume); }));
    EXPECT_EQ(ItemText(dialog, IDC_VOLUME), "2.5");

    dialog.SetDlgItemText(IDC_VOLUME, "0.75");
    ASSERT_TRUE(
        CDataExchange::Run(dialog, TRUE, [&](CDataExchange* dx) { DDX_Text(dx, IDC_VOLUME, volume); }));
    // Exact comparison works because 0.75, like 2.5, has an exact binary form.
    EXPECT_EQ(volume, 0.75f);

    dialog.SetDlgItemText(IDC_VOLUME, "0,75");
    EXPECT_FALSE(
        CDataExchange::Run(dialog, TRUE, [&](CDataExchange* dx) { DDX_Text(dx, IDC_VOLUME, volume); }));
    EXPECT_EQ(session.MessageBoxes().Last()->text, "Please enter a number.");

    double bounded = 0;
    dialog.SetDlgItemText(IDC_VOLUME, "9");
    // The 9 parses, so DDX_Text succeeds and the range check fails. The message must write its
    // bounds with points too.
    EXPECT_FALSE(CDataExchange::Run(dialog, TRUE, [&](CDataExchange* dx) {
        DDX_Text(dx, IDC_VOLUME, bounded);
        DDV_MinMaxDouble(dx, bounded, 0.5, 2.25);
    }));
    EXPECT_EQ(session.MessageBoxes().Last()->text, "Please enter a number between 0.5 and 2.25.");
}

} // namespace
