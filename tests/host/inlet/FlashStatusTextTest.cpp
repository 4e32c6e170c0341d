/*
 * Checks the flashing status text, which is held globally and also passed to an installed hook.
 * The fixture swaps in a hook that records its calls and puts the earlier one back afterwards, so
 * tests do not affect one another.
 */
#include "host/inlet/FlashStatusText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Shown {
    std::string text;
    std::string caption;
    BOOL flash;
    bool operator==(const Shown&) const = default;
};

class FlashStatusTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous =
            FlashStatusTextHook::Install([this](const CString& text, const CString& caption, BOOL flash) {
                m_shown.push_back({text.GetStdString(), caption.GetStdString(), flash});
            });
    }
    void TearDown() override {
        // The text outlives a test, so it is cleared here, while the recording hook is still
        // installed and the fixture's vector still exists.
        FlashStatusText(nullptr, nullptr, FALSE);
        FlashStatusTextHook::Install(std::move(m_previous));
    }

    std::vector<Shown> m_shown;
    FlashStatusTextHook::Hook m_previous;
};

TEST_F(FlashStatusTextTest, TheFrameSeesEveryTextAndEveryClear) {
    EXPECT_TRUE(FlashStatusText("Resetting communications", "LC", TRUE));
    EXPECT_EQ(GetFlashStatusText(), "Resetting communications");
    EXPECT_TRUE(FlashStatusText(nullptr, nullptr, 0));
    EXPECT_EQ(GetFlashStatusText(), "");
    // An empty text counts as a clear: its caption and flash flag are dropped, so the hook sees
    // the same as for the null call above.
    EXPECT_TRUE(FlashStatusText("", "LC", TRUE));
    const std::vector<Shown> expected{
        {"Resetting communications", "LC", TRUE},
        {"", "", FALSE},
        {"", "", FALSE},
    };
    EXPECT_EQ(m_shown, expected);
}

TEST_F(FlashStatusTextTest, WithoutAHookTheTextIsStillKept) {
    // Install hands back the hook it replaces, here the recorder, which is put back at the end.
    auto mine = FlashStatusTextHook::Install({});
    EXPECT_TRUE(FlashStatusText("Waiting", nullptr, FALSE));
    EXPECT_EQ(GetFlashStatusText(), "Waiting");
    EXPECT_TRUE(m_shown.empty());
    FlashStatusTextHook::Install(std::move(mine));
}

TEST_F(FlashStatusTextTest, AHookMayShowAnotherTextFromInside) {
    // The inner call runs this hook again, but with "second", so the recursion stops there. The
    // outer call must not write "first" back once the hook returns.
    FlashStatusTextHook::Install([](const CString& text, const CString&, BOOL) {
        if (text == "first")
            FlashStatusText("second", nullptr, FALSE);
    });
    FlashStatusText("first", nullptr, FALSE);
    EXPECT_EQ(GetFlashStatusText(), "second");
}

} // namespace
