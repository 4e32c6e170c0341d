#pragma once
// The lab's setting that every save of a method gives a reason, in the host's settings file:
//
//   [Audit]
//   ReasonRequired = yes     ; yes, true, on or 1; anything else, or no setting, is off
//
// Read at each save, so a changed setting holds from the next save on. A settings file that is there
// but cannot be read asks for the reason: a lab's rule is not dropped because its file is damaged.

#include <string>

class SaveReasonSetting {
public:
    static constexpr const char* Section = "Audit";
    static constexpr const char* Key = "ReasonRequired";

    static bool Required(const std::string& settingsPath);
};
