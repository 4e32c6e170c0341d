/*
 * Checks the instrument status record through tables of member pointers, so that initial values
 * and assignment are tested field by field with the same few loops. The tables pair a field's name
 * with its member and, for numbers, its starting value; the name also labels failures and serves
 * as sample text. Assignment is judged both per field and on the whole wire image, which shows
 * leftovers that a text comparison would miss. A separate table pairs four texts with their
 * getters and setters and tries them around the length limit. A field missing from these tables is
 * not checked by name, so a new one needs its entry here.
 */
#include "status/CCorvanMirelStatus.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The member pointer lets one loop read or write a field of any record, as in
// record.*field.member.
struct IntField {
    const char* name;
    std::int32_t CCorvanMirelStatus::*member;
    std::int32_t initial;
};
struct RealField {
    const char* name;
    float CCorvanMirelStatus::*member;
    float initial;
};
struct TextField {
    const char* name;
    StatusTextField CCorvanMirelStatus::*member;
};

using R = CCorvanMirelStatus;
// The four selector valves start at position 1, while the vent valve and the remaining integers
// start at 0.
const std::vector<IntField> intFields = {
    {"running", &R::running, 0},
    {"postRunning", &R::postRunning, 0},
    {"notReady", &R::notReady, 0},
    {"error", &R::error, 0},
    {"purgePrime", &R::purgePrime, 0},
    {"injectCycle", &R::injectCycle, 0},
    {"pumpOn", &R::pumpOn, 0},
    {"spareInt1", &R::spareInt1, 0},
    {"spareInt2", &R::spareInt2, 0},
    {"ventValve", &R::ventValve, 0},
    {"solventSelectValve", &R::solventSelectValve, 1},
    {"injectorValve", &R::injectorValve, 1},
    {"streamSelectValve", &R::streamSelectValve, 1},
    {"divertValve", &R::divertValve, 1},
    {"lamp", &R::lamp, 0},
    {"dadScan", &R::dadScan, 0},
    {"runActive", &R::runActive, 0},
};
// A fresh record describes a complete mixture: percentA is 100 and the other three are 0.
const std::vector<RealField> realFields = {
    {"time", &R::time, 0.0f},
    {"sampleTemperature", &R::sampleTemperature, 0.0f},
    {"flow", &R::flow, 0.0f},
    {"auxFlow", &R::auxFlow, 0.0f},
    {"percentA", &R::percentA, 100.0f},
    {"percentB", &R::percentB, 0.0f},
    {"percentC", &R::percentC, 0.0f},
    {"percentD", &R::percentD, 0.0f},
    {"pressure", &R::pressure, 0.0f},
    {"spareFloat1", &R::spareFloat1, 0.0f},
    {"auxPressure", &R::auxPressure, 0.0f},
    {"spareFloat2", &R::spareFloat2, 0.0f},
    {"columnTemperature", &R::columnTemperature, 0.0f},
    {"spareFloat3", &R::spareFloat3, 0.0f},
};
const std::vector<TextField> textFields = {
    {"notReadyInfo", &R::notReadyInfo}, {"errorInfo", &R::errorInfo},   {"statusInfo", &R::statusInfo},
    {"stopText", &R::stopText},         {"spareText1", &R::spareText1}, {"spareText2", &R::spareText2},
};

} // namespace

TEST(CCorvanMirelStatus, StartsWithItsInitialValues) {
    const CCorvanMirelStatus record;
    for (const IntField& field : intFields)
        EXPECT_EQ(record.*field.member, field.initial) << field.name;
    for (const RealField& field : realFields)
        EXPECT_EQ(record.*field.member, field.initial) << field.name;
    for (const TextField& field : textFields)
        EXPECT_EQ((record.*field.member).View(), "") << field.name;
}

// The counter runs on from the integers to the reals, so every number is different: -1001 to
// -1017, then 27.0 to 46.5 in steps of 1.5. Two fields swapped or copied twice would therefore be
// noticed. The multiples of 1.5 are exact in a float, so plain equality is enough.
TEST(CCorvanMirelStatus, AssignmentCopiesAllSixTextsAndAllNumbers) {
    CCorvanMirelStatus source;
    int n = 1;
    for (const IntField& field : intFields)
        source.*field.member = -1000 - n++;
    for (const RealField& field : realFields)
        source.*field.member = 1.5f * static_cast<float>(n++);
    for (const TextField& field : textFields)
        (source.*field.member).Set(field.name);

    CCorvanMirelStatus target;
    // The target's texts are filled beyond their capacity first, so that any bytes the assignment
    // failed to overwrite would differ in the wire image.
    for (const TextField& field : textFields)
        (target.*field.member).Set(std::string(600, 'q'));
    CCorvanMirelStatus& result = (target = source);

    EXPECT_EQ(&result, &target);
    for (const IntField& field : intFields)
        EXPECT_EQ(target.*field.member, source.*field.member) << field.name;
    for (const RealField& field : realFields)
        EXPECT_EQ(target.*field.member, source.*field.member) << field.name;
    for (const TextField& field : textFields)
        EXPECT_EQ((target.*field.member).View(), field.name) << field.name;
    // Whole fields: nothing of the longer texts the target held is left behind their terminators.
    EXPECT_EQ(target.ToWire(), source.ToWire());
}

// A text holds at most 511 characters. The lengths try the empty text, one that just fits and one
// of 600, which is cut to its first 511 without an error. Reading the member as well as the getter
// shows that each pair works on the intended field.
TEST(CCorvanMirelStatus, TextGettersAndSettersServeTheFirstFourTexts) {
    using Getter = CString (CCorvanMirelStatus::*)() const;
    using Setter = void (CCorvanMirelStatus::*)(const CString&);
    struct Case {
        Getter get;
        Setter set;
        StatusTextField CCorvanMirelStatus::*member;
    };
    const Case cases[] = {
        {&R::GetNotReadyInfo, &R::SetNotReadyInfo, &R::notReadyInfo},
        {&R::GetErrorInfo, &R::SetErrorInfo, &R::errorInfo},
        {&R::GetStatusInfo, &R::SetStatusInfo, &R::statusInfo},
        {&R::GetStopText, &R::SetStopText, &R::stopText},
    };
    for (const Case& c : cases) {
        for (const std::size_t length : {0u, 511u, 600u}) {
            // A new record for each length keeps a longer text from an earlier pass out of the
            // result.
            CCorvanMirelStatus record;
            (record.*c.set)(std::string(length, 'm'));
            const std::string expected(std::min<std::size_t>(length, 511), 'm');
            EXPECT_EQ((record.*c.get)().GetStdString(), expected);
            EXPECT_EQ((record.*c.member).View(), expected);
        }
    }
}
