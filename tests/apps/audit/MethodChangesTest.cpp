#include "apps/audit/MethodChanges.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

std::string Describe(const std::vector<FieldChange>& changes) {
    std::string text;
    for (const FieldChange& change : changes)
        text += change.path + "=" + (change.before ? change.before->dump() : "-") + ">" +
                (change.after ? change.after->dump() : "-") + ";";
    return text;
}

TEST(MethodChanges, NameEachChangedFieldByItsPathWithOldAndNewValues) {
    const struct {
        const char* before; // null: no file before
        const char* after;
        const char* changes;
    } cases[] = {
        {R"({"pump":{"flow":0.5,"name":"A"}})", R"({"pump":{"flow":0.6,"name":"A"}})", "/pump/flow=0.5>0.6;"},
        {R"({"pump":{"flow":0.5}})", R"({"pump":{"flow":0.5}})", ""},
        {nullptr, R"({"a":1,"rows":[{"t":0}]})", "/a=->1;/rows/0/t=->0;"},
        // Rows by place: a longer table adds fields, a shorter one removes them.
        {R"({"rows":[{"t":0},{"t":5}]})", R"({"rows":[{"t":0},{"t":6},{"t":9}]})",
         "/rows/1/t=5>6;/rows/2/t=->9;"},
        {R"({"rows":[{"t":0},{"t":5}]})", R"({"rows":[]})", "/rows/0/t=0>-;/rows/1/t=5>-;"},
        {R"({"gone":true,"kept":1})", R"({"kept":1,"new":"x"})", "/new=->\"x\";/gone=true>-;"},
        // A value that changes its kind is one change; names with '/' and '~' are escaped.
        {R"({"v":{"x":1}})", R"({"v":3})", "/v={\"x\":1}>3;"},
        {R"({"a/b~c":1})", R"({"a/b~c":2})", "/a~1b~0c=1>2;"},
        // What is no JSON is one text.
        {"old text", "new text", "=\"old text\">\"new text\";"},
    };
    for (const auto& c : cases) {
        const std::string before = c.before ? c.before : "";
        EXPECT_EQ(Describe(MethodChanges::Between(c.before ? &before : nullptr, c.after)), c.changes)
            << (c.before ? c.before : "(none)") << " -> " << c.after;
    }
}

} // namespace
