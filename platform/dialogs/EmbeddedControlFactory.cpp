/*
 * Maps class identifiers to functions that make controls, and connects them to ordinary window
 * creation. CreateControl first ensures a window class in the current session, then creates the
 * window, and last sends the initial properties. The window class does not hold the maker itself
 * but looks it up through Make, so the registry decides at each creation.
 */
#include "platform/dialogs/EmbeddedControlFactory.h"

#include "platform/base/AsciiText.h"
#include "platform/dialogs/CDispatchControl.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/WindowApi.h"

#include <map>

namespace {

// Class identifiers are compared in upper case.
std::string KeyOf(const std::string& classId) {
    return AsciiText::Raised(classId);
}

// Built on first use, so static objects in other source files can register whatever the order of
// initialization.
std::map<std::string, EmbeddedControlFactory::MakeControl>& Registry() {
    static std::map<std::string, EmbeddedControlFactory::MakeControl> registry;
    return registry;
}

} // namespace

bool EmbeddedControlFactory::Register(const std::string& classId, MakeControl make) {
    if (classId.empty() || !make)
        return false;
    // emplace keeps an existing entry: after "{ab}" is registered, "{AB}" has the same key and
    // gets FALSE.
    return Registry().emplace(KeyOf(classId), std::move(make)).second;
}

void EmbeddedControlFactory::Unregister(const std::string& classId) {
    Registry().erase(KeyOf(classId));
}

bool EmbeddedControlFactory::IsRegistered(const std::string& classId) {
    return Registry().contains(KeyOf(classId));
}

CDispatchControl* EmbeddedControlFactory::Make(const std::string& classId) {
    const auto found = Registry().find(KeyOf(classId));
    return found != Registry().end() ? found->second() : nullptr;
}

bool EmbeddedControlFactory::EnsureWindowClass(const std::string& classId) {
    // Checked before the session's classes, because Unregister leaves the window class in place
    // and finding it there proves nothing.
    if (!IsRegistered(classId))
        return false;
    CWindowSession& session = CWindowSession::Current();
    if (session.Classes().Find(classId) != nullptr)
        return true;
    WNDCLASS windowClass;
    windowClass.className = classId;
    // Looked up at each creation, so a control whose library went away is simply not made.
    windowClass.createObject = [classId]() -> CWnd* { return Make(classId); };
    return session.Classes().Register(windowClass) != FALSE;
}

HWND EmbeddedControlFactory::CreateControl(const std::string& classId, LPCTSTR text, DWORD style,
                                           const RECT& rect, HWND parent, UINT id,
                                           const InitialProperties& properties) {
    if (!EnsureWindowClass(classId))
        return nullptr;
    const CRect area(rect);
    const HWND control =
        ::CreateWindowEx(0, classId.c_str(), text, style, area.left, area.top, area.Width(), area.Height(),
                         parent, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)));
    // Initialize skips a null window, so a failed creation simply returns nullptr.
    Initialize(control, properties);
    return control;
}

void EmbeddedControlFactory::Initialize(HWND control, const InitialProperties& properties) {
    if (control != nullptr && !properties.empty())
        ::SendMessage(control, WM_EMBEDDED_INITIALIZE, 0, reinterpret_cast<LPARAM>(&properties));
}
