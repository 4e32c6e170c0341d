#pragma once
// A status record written on the command line: "field=value field=value ...", the fields named as the
// record's members (running, pumpOn, flow, percentA, statusInfo, ...), in any case. A value with
// blanks goes in double or single quotes: statusInfo="Run in progress".

#include "status/CCorvanMirelStatus.h"

#include <optional>
#include <string>
#include <string_view>

class StatusRecordText {
public:
    // Sets each named field of `record`, leaving the others as they are. The reason, and `record`
    // possibly half changed, when a field is unknown or a value does not fit its field.
    static std::optional<std::string> Apply(std::string_view text, CCorvanMirelStatus& record);

    // The field names, in the record's order, for the usage text.
    static std::string FieldNames();

private:
    // The next "name=value" of `text` from `position`, its quotes taken off; the reason when it has none.
    static std::optional<std::string> NextAssignment(std::string_view text, std::size_t& position,
                                                     std::string& name, std::string& value);
};
