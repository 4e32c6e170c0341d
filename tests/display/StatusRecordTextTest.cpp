// The viewer's record written on the command line: fields by member name, values checked.

#include "apps/viewer/StatusRecordText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Applies record texts to a fresh status record and checks either the fields or the complaint.
// Apply answers with an empty optional on success and with a message on failure, so the first test
// prints the message if one comes, and the second requires one. Each row has its own record, so no
// row depends on an earlier one.
TEST(StatusRecordTextTest, SetsTheNamedFieldsAndKeepsTheOthers) {
    CCorvanMirelStatus record;
    // One text covers leading blanks, a tab between fields, a name in another case (FLOW sets
    // flow), a quoted value with blanks and an empty quoted value.
    const std::optional<std::string> problem = StatusRecordText::Apply(
        "  pumpOn=1 FLOW=0.35\tpercentB=40 statusInfo='Run in progress' stopText=\"\"", record);
    ASSERT_FALSE(problem) << *problem;
    EXPECT_EQ(record.pumpOn, 1);
    EXPECT_FLOAT_EQ(record.flow, 0.35f);
    EXPECT_FLOAT_EQ(record.percentB, 40.0f);
    EXPECT_EQ(record.GetStatusInfo(), "Run in progress");
    EXPECT_EQ(record.GetStopText(), "");
    // Neither field is named in the text, so both keep a new record's values; percentB=40 does not
    // turn percentA into 60.
    EXPECT_FLOAT_EQ(record.percentA, 100.0f);
    EXPECT_EQ(record.solventSelectValve, 1);
}

TEST(StatusRecordTextTest, NamesWhatIsWrongWithARecord) {
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"pumpOn=1 bogus=2", "the record has no field \"bogus\""},
        {"pumpOn", "a record is written as field=value ...; \"pumpOn\" is not"},
        {"=1", "a record is written as field=value ...; \"\" is not"},
        {"pumpOn=1.5", "the record's field \"pumpOn\" takes a whole number, not \"1.5\""},
        {"pumpOn=99999999999", "the record's field \"pumpOn\" takes a whole number, not \"99999999999\""},
        {"flow=inf", "the record's field \"flow\" takes a finite number, not \"inf\""},
        {"flow=", "the record's field \"flow\" takes a finite number, not \"\""},
        {"statusInfo='Run", "the value of \"statusInfo\" has no closing quote"},
        {"statusInfo='Run'x", "a blank must follow the quoted value of \"statusInfo\""},
        {"errorInfo=" + std::string(512, 'x'), "the record's field \"errorInfo\" takes a text"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        CCorvanMirelStatus record;
        const std::optional<std::string> problem = StatusRecordText::Apply(row.text, record);
        ASSERT_TRUE(problem);
        // Searching backwards from position 0 can match only at the start, so the message may
        // continue after the reason.
        EXPECT_EQ(problem->rfind(row.reason, 0), 0u) << *problem;
    }
}

} // namespace
