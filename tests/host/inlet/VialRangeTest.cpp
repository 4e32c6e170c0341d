/*
 * Checks the range of vial numbers and the references judged against it. The range is state shared
 * by the whole process: one call sets it, and the later checks and their messages use whatever was
 * set last. The fixture therefore puts the default back after each test, which lets the tests run
 * in any order.
 */
#include "host/inlet/VialRange.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class VialRangeTest : public ::testing::Test {
protected:
    void TearDown() override { SetVialRange(); }
};

TEST_F(VialRangeTest, RangeIsSetGivenAndRestored) {
    int low = 0;
    int high = 0;
    EXPECT_TRUE(GetVialRange(low, high));
    EXPECT_EQ(low, VialRange::DefaultLow);
    EXPECT_EQ(high, VialRange::DefaultHigh);

    EXPECT_TRUE(SetVialRange(3, 48));
    GetVialRange(low, high);
    EXPECT_EQ(low, 3);
    EXPECT_EQ(high, 48);

    // Zero is below the lowest allowed vial, and 10 to 9 is upside down. Both calls must leave 3
    // to 48 in force.
    EXPECT_FALSE(SetVialRange(0, 10));
    EXPECT_FALSE(SetVialRange(10, 9));
    GetVialRange(low, high);
    EXPECT_EQ(low, 3) << "a refused range changes nothing";
    EXPECT_EQ(high, 48);

    EXPECT_TRUE(SetVialRange());
    GetVialRange(low, high);
    // Plain numbers here pin the default itself, which the comparison with the named constants
    // above cannot do.
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 12);
}

TEST_F(VialRangeTest, ReferencesAreAVialInRangeAloneOrAfterARowLetter) {
    struct Case {
        const char* reference;
        VialReferenceFault fault;
    };
    // Judged against the default range of 1 to 12. Outer blanks, a lower-case row and a leading
    // zero are accepted, so "  C07 " is vial 7 of row C. Blanks or signs inside are malformed. The
    // twenty-digit numbers exceed 64 bits and must come out as out of range, not wrap round to a
    // small number.
    const Case cases[] = {
        {"A1", VialReferenceValid},       {"B12", VialReferenceValid},
        {"h5", VialReferenceValid},       {"  C07 ", VialReferenceValid},
        {"", VialReferenceEmpty},         {"   ", VialReferenceEmpty},
        {"1", VialReferenceValid},        {"12", VialReferenceValid},
        {" 07 ", VialReferenceValid},     {"0", VialReferenceOutOfRange},
        {"13", VialReferenceOutOfRange},  {"99999999999999999999", VialReferenceOutOfRange},
        {"1x", VialReferenceMalformed},   {"-1", VialReferenceMalformed},
        {"I1", VialReferenceMalformed},   {"B", VialReferenceMalformed},
        {"B-1", VialReferenceMalformed},  {"B 1", VialReferenceMalformed},
        {"B1x", VialReferenceMalformed},  {"B0", VialReferenceOutOfRange},
        {"B13", VialReferenceOutOfRange}, {"B99999999999999999999", VialReferenceOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        // Both outputs start with leftovers, so a valid reference has to clear the message, not
        // just leave it alone.
        int reason = 2;
        CString message = "stale";
        EXPECT_EQ(IsValidVialReference(c.reference, reason, message), c.fault == VialReferenceValid);
        EXPECT_EQ(reason, c.fault);
        EXPECT_EQ(message.IsEmpty(), c.fault == VialReferenceValid);
    }
    int reason = 0;
    CString message;
    EXPECT_FALSE(IsValidVialReference(nullptr, reason, message));
    EXPECT_EQ(reason, VialReferenceEmpty);
}

TEST_F(VialRangeTest, MessagesNameTheReferenceAndTheRange) {
    // With 96 as the upper limit, the messages must quote the range in force, and their example
    // must follow it: B96, not B12.
    ASSERT_TRUE(SetVialRange(1, 96));
    int reason = 2;
    CString message;
    IsValidVialReference("B97", reason, message);
    EXPECT_EQ(message, "The vial number of \"B97\" is outside the range 1 to 96.");
    IsValidVialReference("Z1", reason, message);
    EXPECT_EQ(message,
              "\"Z1\" is not a vial reference. Enter a plate row from A to H followed by a vial number "
              "from 1 to 96, for example B96.");
    IsValidVialReference("", reason, message);
    EXPECT_EQ(message, "Please enter a vial reference, for example A1.");
    IsValidVialReference("97", reason, message);
    EXPECT_EQ(message, "The vial number of \"97\" is outside the range 1 to 96.");
    IsValidVialReference("9a", reason, message);
    EXPECT_EQ(message,
              "\"9a\" is not a vial reference. Enter a plate row from A to H followed by a vial number "
              "from 1 to 96, for example B96.");
    EXPECT_TRUE(IsValidVialReference("B97", reason, message) == FALSE);
    EXPECT_TRUE(IsValidVialReference("H96", reason, message));
    EXPECT_TRUE(IsValidVialReference("96", reason, message));
}

} // namespace
