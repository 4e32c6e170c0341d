// The host's command line as far as the kernel goes: where the kernel runs, and the kernel options
// kept as given for a kernel in its own process.

#include "apps/orvantis/OrvantisOptions.h"

#include <gtest/gtest.h>

namespace {

using Mode = OrvantisOptions::KernelMode;

// Each row is one command line and the kernel mode expected of it. The rows fix the precedence:
// "--demo" alone moves the kernel in process, an explicit "--kernel=" outranks "--demo", and of
// two "--kernel=" options the last one counts. The value is case-sensitive, so "Process" is
// refused.
TEST(OrvantisOptions, SayWhereTheKernelRuns) {
    const struct {
        std::vector<std::string> arguments;
        bool valid;
        // Compared for valid rows alone; in the refused rows it is just a filler.
        Mode mode;
    } cases[] = {
        {{}, true, Mode::Process},
        {{"--demo"}, true, Mode::InProcess},
        {{"--demo", "--short"}, true, Mode::InProcess},
        {{"--demo", "--kernel=process"}, true, Mode::Process},
        {{"--kernel=inprocess"}, true, Mode::InProcess},
        {{"--kernel=process"}, true, Mode::Process},
        {{"--kernel=process", "--kernel=inprocess"}, true, Mode::InProcess},
        {{"--kernel=thread"}, false, Mode::InProcess},
        {{"--kernel="}, false, Mode::InProcess},
        {{"--kernel"}, false, Mode::InProcess},
        {{"--kernel=Process"}, false, Mode::InProcess},
    };
    for (const auto& row : cases) {
        std::string error;
        const std::optional<OrvantisOptions> options =
            OrvantisOptions::Parse(row.arguments, "/opt/bin", error);
        // A mismatch ends the test here, so below this line a missing result means a refusal that
        // the row expected, and that refusal must come with a message.
        ASSERT_EQ(options.has_value(), row.valid) << testing::PrintToString(row.arguments) << ": " << error;
        if (options)
            EXPECT_EQ(options->kernelMode, row.mode) << testing::PrintToString(row.arguments);
        else
            EXPECT_FALSE(error.empty());
    }
}

TEST(OrvantisOptions, KeepTheKernelOptionsAsGivenForAKernelOfItsOwn) {
    std::string error;
    const std::optional<OrvantisOptions> options =
        OrvantisOptions::Parse({"--tick", "500", "--kernel=process", "--fault", "5 leak for 2 on the pump",
                                "--demo", "--channel", "direct"},
                               "/opt/bin", error);
    ASSERT_TRUE(options) << error;
    // The host's own "--kernel=process" and "--demo" are taken out. The rest keeps its order, and
    // the fault text with spaces stays one argument.
    EXPECT_EQ(options->kernel.given,
              (std::vector<std::string>{"--tick", "500", "--fault", "5 leak for 2 on the pump", "--channel",
                                        "direct"}));
    EXPECT_EQ(options->kernel.tickMilliseconds, 500);
    EXPECT_TRUE(options->demo);
}

} // namespace
