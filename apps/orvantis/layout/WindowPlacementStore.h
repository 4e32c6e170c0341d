#pragma once
// Where the host's windows were, kept in the current user's registry under Key\<window> (Left, Top,
// Width, Height, and the pane that was shown) from one run to the next. What is read back is not
// trusted: a place is used only when its size is one a window can have and it lies wholly on the
// screen area (on any place when the screen is not known, within the window system's coordinates).

#include "platform/base/CRect.h"

#include <optional>
#include <string>

class WindowPlacementStore {
public:
    static constexpr const char* Key = "SOFTWARE\\Orvantis\\Windows";
    static constexpr int MinWidth = 200;
    static constexpr int MinHeight = 150;
    static constexpr int MaxCoordinate = 32767;

    // The stored place of the window, or nothing when there is none fit for `screen`.
    static std::optional<CRect> ReadPlace(const std::string& window, const CRect& screen);
    static void WritePlace(const std::string& window, const CRect& place);
    // The pane shown last, or nothing when none is stored or it is not below `paneCount`.
    static std::optional<int> ReadPane(const std::string& window, int paneCount);
    static void WritePane(const std::string& window, int pane);

    // Whether a place read back may be used on `screen` (empty: not known).
    static bool Fits(const CRect& place, const CRect& screen);
};
