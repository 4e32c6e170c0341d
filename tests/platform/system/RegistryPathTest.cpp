/*
 * Checks how registry paths are taken apart, compared and recombined. Parsing gives a list of
 * names or nothing when a name is empty or too long; comparison uses a lower-case form while the
 * text keeps the given case.
 */
#include "platform/system/RegistryPath.h"

#include <gtest/gtest.h>

namespace {

// An absent list means the text must be refused, while an empty list means it is accepted as the
// root.
struct ParseCase {
    std::string text;
    std::optional<std::vector<std::string>> names;
};

class RegistryPathParse : public testing::TestWithParam<ParseCase> {};

TEST_P(RegistryPathParse, SplitsOnBackslashesAndRefusesEmptyOrLongNames) {
    const std::optional<RegistryPath> path = RegistryPath::Parse(GetParam().text);
    // Stops here on a mismatch, so both sides are known to hold a value when they are dereferenced
    // below.
    ASSERT_EQ(path.has_value(), GetParam().names.has_value());
    if (path) {
        EXPECT_EQ(path->Names(), *GetParam().names);
    }
}

// One leading or trailing backslash is ignored, but two in a row inside enclose an empty name. A
// name of 255 characters passes and 256 fails. Cases are named by index because gtest names may
// not contain backslashes or spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryPathParse,
    testing::Values(ParseCase{"", std::vector<std::string>{}}, ParseCase{"\\", std::vector<std::string>{}},
                    ParseCase{"Inlets", std::vector<std::string>{"Inlets"}},
                    ParseCase{"Inlets\\InletKernel", std::vector<std::string>{"Inlets", "InletKernel"}},
                    ParseCase{"\\Inlets\\InletKernel\\", std::vector<std::string>{"Inlets", "InletKernel"}},
                    ParseCase{"Syringe Size\\x.y", std::vector<std::string>{"Syringe Size", "x.y"}},
                    ParseCase{"Inlets\\\\InletKernel", std::nullopt},
                    ParseCase{std::string(255, 'k'), std::vector<std::string>{std::string(255, 'k')}},
                    ParseCase{"A\\" + std::string(256, 'k'), std::nullopt}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(RegistryPath, ComparesWithoutRegardToCaseAndKeepsTheGivenCase) {
    const RegistryPath given = *RegistryPath::Parse("Inlets\\InletKernel");
    const RegistryPath shouted = *RegistryPath::Parse("INLETS\\inletKERNEL");
    EXPECT_EQ(given, shouted);
    EXPECT_EQ(given.Text(), "Inlets\\InletKernel");
    EXPECT_EQ(shouted.FoldedText(), "inlets\\inletkernel");
    // The second path ends in the digit 1 instead of the letter l.
    EXPECT_FALSE(given == *RegistryPath::Parse("Inlets\\InletKerne1"));
}

TEST(RegistryPath, ParentPrefixAndJoinWalkTheTree) {
    const RegistryPath path = *RegistryPath::Parse("A\\B\\C");
    EXPECT_EQ(path.Parent().Text(), "A\\B");
    EXPECT_EQ(path.Prefix(1).Text(), "A");
    EXPECT_EQ(path.Leaf(), "C");
    // Going up from the root stays at the root, so a walk upwards has to test IsRoot to end.
    EXPECT_TRUE(RegistryPath().Parent().IsRoot());
    EXPECT_EQ(path.Prefix(1).Join(*RegistryPath::Parse("X\\Y")).Text(), "A\\X\\Y");
}

} // namespace
