#pragma once
// Where the host's settings file lives: $ORVANTIS_INI when set, else
// $XDG_CONFIG_HOME/orvantis/orvantis.ini, else $HOME/.config/orvantis/orvantis.ini. Empty when none of
// them is set.

#include <string>

class HostSettingsFile {
public:
    static std::string Path();
};
