/*
 * Stores window places and pane numbers as registry integers, one key for each window name, and
 * checks them when they are read. A place goes in as origin and size and is rebuilt into a
 * rectangle that must pass Fits before a caller sees it. Registry errors end here: a failed read
 * looks like nothing stored, and a failed write is dropped silently.
 */
#include "apps/orvantis/layout/WindowPlacementStore.h"

#include "platform/system/RegistryError.h"
#include "platform/system/RegistryKey.h"

#include <algorithm>
#include <cstdint>

namespace {

std::string KeyOf(const std::string& window) {
    return std::string(WindowPlacementStore::Key) + "\\" + window;
}

// Registry integers are unsigned; a place may lie left of or above the origin.
std::optional<int> SignedInteger(const RegistryKey& key, const char* name) {
    const std::optional<DWORD> value = key.ReadInteger(name);
    if (!value)
        return std::nullopt;
    // Undoes Stored: -5 is kept as 4294967291 and comes back as -5.
    return static_cast<int>(static_cast<std::int32_t>(*value));
}

DWORD Stored(int value) {
    return static_cast<DWORD>(static_cast<std::int32_t>(value));
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace

// The size limits hold even when the screen is unknown: a place 199 wide is refused everywhere,
// one 200 wide may pass.
bool WindowPlacementStore::Fits(const CRect& place, const CRect& screen) {
    const bool sane = Within(place.left, -MaxCoordinate, MaxCoordinate) &&
                      Within(place.top, -MaxCoordinate, MaxCoordinate) &&
                      Within(place.Width(), MinWidth, MaxCoordinate) &&
                      Within(place.Height(), MinHeight, MaxCoordinate);
    // An empty screen cannot contain anything, so it must not reach the intersection below; the
    // limits alone decide.
    if (!sane || screen.IsRectEmpty())
        return sane;
    CRect inside;
    inside.IntersectRect(place, screen);
    // The overlap equals the place only if nothing sticks out. On a screen 1920 wide, a place from
    // 1800 to 2100 is cut at 1920, differs and is refused.
    return inside == place;
}

std::optional<CRect> WindowPlacementStore::ReadPlace(const std::string& window, const CRect& screen) {
    try {
        const std::optional<RegistryKey> key = RegistryKey::Open(RegistryHive::CurrentUser, KeyOf(window));
        if (!key)
            return std::nullopt;
        // All four values are needed; if one is missing the place counts as not stored.
        const std::optional<int> left = SignedInteger(*key, "Left");
        const std::optional<int> top = SignedInteger(*key, "Top");
        const std::optional<int> width = SignedInteger(*key, "Width");
        const std::optional<int> height = SignedInteger(*key, "Height");
        if (!left || !top || !width || !height || !Within(*width, 0, MaxCoordinate) ||
            !Within(*height, 0, MaxCoordinate))
            return std::nullopt;
        const CRect place(*left, *top, *left + *width, *top + *height);
        return Fits(place, screen) ? std::optional<CRect>(place) : std::nullopt;
    } catch (const RegistryError&) {
        return std::nullopt;
    }
}

void WindowPlacementStore::WritePlace(const std::string& window, const CRect& place) {
    try {
        const RegistryKey key = RegistryKey::Create(RegistryHive::CurrentUser, KeyOf(window));
        key.WriteInteger("Left", Stored(place.left));
        key.WriteInteger("Top", Stored(place.top));
        key.WriteInteger("Width", Stored(place.Width()));
        key.WriteInteger("Height", Stored(place.Height()));
    } catch (const RegistryError&) {
        // A place not kept is only a place not remembered.
    }
}

std::optional<int> WindowPlacementStore::ReadPane(const std::string& window, int paneCount) {
    try {
        const std::optional<RegistryKey> key = RegistryKey::Open(RegistryHive::CurrentUser, KeyOf(window));
        const std::optional<DWORD> pane = key ? key->ReadInteger("Pane") : std::nullopt;
        // With 3 panes, 0 to 2 pass. A negative count is raised to 0 first, since the cast would
        // make it a huge bound that lets nearly everything through.
        if (!pane || *pane >= static_cast<DWORD>(std::max(paneCount, 0)))
            return std::nullopt;
        return static_cast<int>(*pane);
    } catch (const RegistryError&) {
        return std::nullopt;
    }
}

void WindowPlacementStore::WritePane(const std::string& window, int pane) {
    try {
        // A negative pane is not written, so the one stored earlier stays.
        if (pane >= 0)
            RegistryKey::Create(RegistryHive::CurrentUser, KeyOf(window)).WriteInteger("Pane", Stored(pane));
    } catch (const RegistryError&) {
        // As above.
    }
}
