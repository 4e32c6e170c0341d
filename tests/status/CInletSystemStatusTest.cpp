/*
 * Checks the inlet system status record: its starting values, accessors, text limit, comparison,
 * copying, merging and creation by class name. Three tables of member pointers name the integer,
 * real and text fields, and most tests loop over them, so a field added to a table is covered by
 * those loops at once. DistinctRecord fills a record through the same tables for the copy and
 * merge tests. The merge tests set fields on two fresh records, apply |= and look at the left one.
 */
#include "status/CInletSystemStatus.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using IntAccessor = std::int32_t& (CInletSystemStatus::*)();
using RealAccessor = float& (CInletSystemStatus::*)();
using TextGetter = CString (CInletSystemStatus::*)() const;
using TextSetter = void (CInletSystemStatus::*)(const CString&);

struct SystemIntField {
    // Shown in failure messages, and also compared by the defaults test to find PercentA and used
    // by DistinctRecord to build text values.
    const char* name;
    // Returns a reference, so one pointer serves for both reading and writing the field.
    IntAccessor accessor;
};
struct SystemRealField {
    const char* name;
    RealAccessor accessor;
};
struct SystemTextField {
    const char* name;
    // Texts need a getter and setter pair instead of a reference, because the setter cuts the text
    // to its maximum length.
    TextGetter get;
    TextSetter set;
};

const std::vector<SystemIntField> systemIntFields = {
    {"Running", &CInletSystemStatus::GetRunning},   {"PostRunning", &CInletSystemStatus::GetPostRunning},
    {"NotReady", &CInletSystemStatus::GetNotReady}, {"Error", &CInletSystemStatus::GetError},
    {"WashOn", &CInletSystemStatus::GetWashOn},     {"Injecting", &CInletSystemStatus::GetInjecting},
    {"PumpOn", &CInletSystemStatus::GetPumpOn},     {"Lamp", &CInletSystemStatus::GetLamp},
    {"DadScan", &CInletSystemStatus::GetDadScan},   {"DADAcquiring", &CInletSystemStatus::DADAcquiring},
};

const std::vector<SystemRealField> systemRealFields = {
    {"Time", &CInletSystemStatus::GetTime},
    {"SampleTemperature", &CInletSystemStatus::SampleTemperature},
    {"Flow", &CInletSystemStatus::GetFlow},
    {"PercentA", &CInletSystemStatus::GetPercentA},
    {"PercentB", &CInletSystemStatus::GetPercentB},
    {"PercentC", &CInletSystemStatus::GetPercentC},
    {"PercentD", &CInletSystemStatus::GetPercentD},
    {"HighPressure", &CInletSystemStatus::GetHighPressure},
    {"LowPressure", &CInletSystemStatus::GetLowPressure},
    {"TemperatureLeft", &CInletSystemStatus::GetTemperatureLeft},
    {"TemperatureRight", &CInletSystemStatus::GetTemperatureRight},
};

const std::vector<SystemTextField> systemTextFields = {
    {"NotReadyInfo", &CInletSystemStatus::GetNotReadyInfo, &CInletSystemStatus::SetNotReadyInfo},
    {"ErrorInfo", &CInletSystemStatus::GetErrorInfo, &CInletSystemStatus::SetErrorInfo},
    {"StatusInfo", &CInletSystemStatus::GetStatusInfo, &CInletSystemStatus::SetStatusInfo},
    {"StopText", &CInletSystemStatus::GetStopText, &CInletSystemStatus::SetStopText},
};

// A record whose every field differs from the defaults and from every other field.
CInletSystemStatus DistinctRecord() {
    CInletSystemStatus record;
    // The counter runs on across both loops: the ten integers get 101 to 110, then the eleven
    // reals get 0.25 times 11 to 21, that is 2.75 to 5.25. Quarters are exact in a float, so
    // comparing them needs no tolerance.
    int n = 1;
    for (const SystemIntField& field : systemIntFields)
        (record.*field.accessor)() = 100 + n++;
    for (const SystemRealField& field : systemRealFields)
        (record.*field.accessor)() = 0.25f * static_cast<float>(n++);
    for (const SystemTextField& field : systemTextFields)
        (record.*field.set)(CString(field.name) + " text");
    return record;
}

} // namespace

TEST(CInletSystemStatus, StartsZeroAndEmptyWithPercentAFull) {
    CInletSystemStatus record;
    for (const SystemIntField& field : systemIntFields)
        EXPECT_EQ((record.*field.accessor)(), 0) << field.name;
    // PercentA is the one real that does not start at zero: a new record describes a mix of 100
    // percent A.
    for (const SystemRealField& field : systemRealFields)
        EXPECT_EQ((record.*field.accessor)(), std::string(field.name) == "PercentA" ? 100.0f : 0.0f)
            << field.name;
    for (const SystemTextField& field : systemTextFields)
        EXPECT_EQ((record.*field.get)(), "") << field.name;
}

TEST(CInletSystemStatus, AccessorsWriteThroughToTheRecord) {
    CInletSystemStatus record;
    record.GetFlow() = 1.5f;
    record.GetError() = 2;
    EXPECT_EQ(record.GetFlow(), 1.5f);
    EXPECT_EQ(record.GetError(), 2);
}

TEST(CInletSystemStatus, TextSettersKeepAtMost511Characters) {
    struct Case {
        std::size_t length;
        std::size_t stored;
    };
    // The limit lies between 511, which is stored whole, and 512, which loses its last character.
    const Case cases[] = {{0, 0}, {1, 1}, {510, 510}, {511, 511}, {512, 511}, {600, 511}};
    for (const SystemTextField& field : systemTextFields) {
        for (const Case& c : cases) {
            // The letters cycle from a to z, so the check covers which characters were kept as
            // well as how many: the stored text must be the first c.stored characters of the
            // input.
            std::string text;
            for (std::size_t i = 0; i < c.length; ++i)
                text += static_cast<char>('a' + i % 26);
            CInletSystemStatus record;
            (record.*field.set)(std::string(600, 'z')); // a longer text first: the setter clears it
            (record.*field.set)(text);
            EXPECT_EQ((record.*field.get)().GetStdString(), text.substr(0, c.stored))
                << field.name << " given " << c.length;
        }
    }
}

TEST(CInletSystemStatus, DefaultRecordsAreEqualAndAnyChangedFieldMakesThemUnequal) {
    EXPECT_EQ(CInletSystemStatus() == CInletSystemStatus(), 1);
    EXPECT_EQ(CInletSystemStatus() != CInletSystemStatus(), 0);

    // Two changes that a looser comparison would miss. 99.99999f is stored as the nearest float
    // below 100, so reals compare without tolerance, and "idle" against "Idle" shows that texts
    // compare by case.
    std::vector<std::pair<std::string, std::function<void(CInletSystemStatus&)>>> changes = {
        {"PercentA 99.99999", [](CInletSystemStatus& r) { r.GetPercentA() = 99.99999f; }},
        {"StatusInfo case", [](CInletSystemStatus& r) { r.SetStatusInfo("idle"); }},
    };
    // The lambdas hold references to table elements. The tables live at namespace scope, so the
    // references stay valid while changes is in use.
    for (const SystemIntField& field : systemIntFields)
        changes.emplace_back(field.name, [&field](CInletSystemStatus& r) { (r.*field.accessor)() = -1; });
    for (const SystemRealField& field : systemRealFields)
        changes.emplace_back(field.name, [&field](CInletSystemStatus& r) { (r.*field.accessor)() += 0.5f; });
    for (const SystemTextField& field : systemTextFields)
        changes.emplace_back(field.name, [&field](CInletSystemStatus& r) { (r.*field.set)("x"); });

    for (const auto& [name, change] : changes) {
        // StatusInfo is set to "Idle" first so that the change to "idle" differs from it in case
        // alone. Equality is tried in both orders, as it must not depend on which side was
        // changed.
        CInletSystemStatus original;
        original.SetStatusInfo("Idle");
        CInletSystemStatus changed = original;
        change(changed);
        EXPECT_EQ(original == changed, 0) << name;
        EXPECT_EQ(changed == original, 0) << name;
        EXPECT_EQ(original != changed, 1) << name;
    }
}

TEST(CInletSystemStatus, CopyAndAssignmentTakeEveryField) {
    const CInletSystemStatus source = DistinctRecord();

    CInletSystemStatus copied(source);
    // Filled with long texts first, so the assignment has to replace them completely with the much
    // shorter ones of the source.
    CInletSystemStatus assigned;
    for (const SystemTextField& field : systemTextFields)
        (assigned.*field.set)(std::string(600, 'q'));
    CInletSystemStatus& result = (assigned = source);

    EXPECT_EQ(&result, &assigned);
    EXPECT_EQ(copied.ToWire(), source.ToWire());
    EXPECT_EQ(assigned.ToWire(), source.ToWire());
    EXPECT_EQ(assigned == source, 1);
}

TEST(CInletSystemStatus, MergeTakesErrorByPrecedence) {
    struct Case {
        std::int32_t mine;
        std::int32_t theirs;
        std::int32_t merged;
    };
    // The merge looks for 0 on either side first, then 1, then -1; if neither side has one of
    // these, the left value stays. So (2, 0) gives 0, (-1, 1) gives 1, (2, -1) gives -1 and (3, 2)
    // gives 3. The result depends on the order of the operands only in that last case.
    const Case cases[] = {
        {0, 2, 0},   {2, 0, 0},   {0, -1, 0}, {2, 1, 1}, {1, 2, 1}, {-1, 1, 1},
        {2, -1, -1}, {-1, 2, -1}, {2, 2, 2},  {3, 2, 3}, {2, 3, 2}, {-1, -1, -1},
    };
    for (const Case& c : cases) {
        CInletSystemStatus mine;
        CInletSystemStatus theirs;
        mine.GetError() = c.mine;
        theirs.GetError() = c.theirs;
        mine |= theirs;
        EXPECT_EQ(mine.GetError(), c.merged) << "(" << c.mine << ", " << c.theirs << ")";
    }
}

TEST(CInletSystemStatus, MergeTurnsTheEightFlagsIntoZeroOrOne) {
    // The integer fields without Error, which merges by precedence, and DadScan, which the merge
    // leaves alone.
    const std::vector<IntAccessor> flags = {
        &CInletSystemStatus::DADAcquiring,   &CInletSystemStatus::GetInjecting,
        &CInletSystemStatus::GetLamp,        &CInletSystemStatus::GetNotReady,
        &CInletSystemStatus::GetPostRunning, &CInletSystemStatus::GetPumpOn,
        &CInletSystemStatus::GetRunning,     &CInletSystemStatus::GetWashOn,
    };
    struct Case {
        std::int32_t mine;
        std::int32_t theirs;
        std::int32_t merged;
    };
    // Any nonzero value counts as set, negative ones too: -3 with 0 gives 1. The result is a plain
    // 0 or 1 and not a bitwise or, so 7 with 9 gives 1 and not 15.
    const Case cases[] = {{0, 0, 0}, {2, 0, 1}, {0, 2, 1}, {-3, 0, 1}, {1, 1, 1}, {7, 9, 1}};
    for (const IntAccessor flag : flags) {
        for (const Case& c : cases) {
            CInletSystemStatus mine;
            CInletSystemStatus theirs;
            (mine.*flag)() = c.mine;
            (theirs.*flag)() = c.theirs;
            mine |= theirs;
            EXPECT_EQ((mine.*flag)(), c.merged) << "(" << c.mine << ", " << c.theirs << ")";
        }
    }
}

TEST(CInletSystemStatus, MergeLeavesTextsRealsAndScanAsTheyAre) {
    CInletSystemStatus mine = DistinctRecord();
    // Both sides get the same error value, so merging leaves Error as it is. The copy is taken
    // after this step to serve as the reference.
    mine.GetError() = 2;
    CInletSystemStatus before = mine;
    CInletSystemStatus theirs;
    theirs.GetError() = 2;
    for (const SystemRealField& field : systemRealFields)
        (theirs.*field.accessor)() = -7.0f;
    for (const SystemTextField& field : systemTextFields)
        (theirs.*field.set)("theirs");
    // The left record holds 109 here from DistinctRecord, so a merge that took the other side's
    // scan would show.
    theirs.GetDadScan() = 999;

    CInletSystemStatus& result = (mine |= theirs);

    // The operator returns its left operand itself, so merges can be chained.
    EXPECT_EQ(&result, &mine);
    for (const SystemRealField& field : systemRealFields)
        EXPECT_EQ((mine.*field.accessor)(), (before.*field.accessor)()) << field.name;
    for (const SystemTextField& field : systemTextFields)
        EXPECT_EQ((mine.*field.get)(), (before.*field.get)()) << field.name;
    EXPECT_EQ(mine.GetDadScan(), before.GetDadScan());
}

TEST(CInletSystemStatus, NotReadyMergesAsAFlag) {
    CInletSystemStatus mine;
    CInletSystemStatus theirs;
    // A value of 2 would survive the precedence rule used for Error only if the other side were
    // not 0; as a flag it becomes 1.
    mine.GetNotReady() = 2;
    theirs.GetNotReady() = 0;
    mine |= theirs;
    EXPECT_EQ(mine.GetNotReady(), 1);
}

TEST(CInletSystemStatus, IsARunTimeClassCreatableByName) {
    // CreateObject hands over a raw pointer that the test has to delete. The object must come out
    // equal to a default record.
    CObject* object = CRuntimeClass::CreateObject("CInletSystemStatus");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(RuntimeClassOf<CObject>()));
    const CInletSystemStatus* record = DynamicDowncast<CInletSystemStatus>(object);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(*record == CInletSystemStatus(), 1);
    delete object;
}
