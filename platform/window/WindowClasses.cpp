/*
 * Keeps classes in two maps with case-folded keys, one in each WindowClasses object and one shared
 * by the process. Both are filled by the same helper, and a lookup tries the object's own map
 * first, so a session's class hides a system class of the same name until it is unregistered.
 */
#include "platform/window/WindowClasses.h"

#include "platform/base/AsciiText.h"

namespace {

using ClassMap = std::map<std::string, std::shared_ptr<const WNDCLASS>>;

// Created on first use, so registering during static initialisation already finds a map.
ClassMap& SystemClasses() {
    static ClassMap classes;
    return classes;
}

BOOL AddTo(ClassMap& classes, const WNDCLASS& windowClass) {
    if (windowClass.className.empty())
        return FALSE;
    // emplace leaves an existing entry untouched, so the first registration wins. The stored copy
    // is shared, and outlives Unregister while a caller of Find holds it.
    const bool added =
        classes
            .emplace(AsciiText::Folded(windowClass.className), std::make_shared<const WNDCLASS>(windowClass))
            .second;
    return added ? TRUE : FALSE;
}

} // namespace

BOOL WindowClasses::Register(const WNDCLASS& windowClass) {
    return AddTo(m_classes, windowClass);
}

BOOL WindowClasses::Unregister(const std::string& className) {
    return m_classes.erase(AsciiText::Folded(className)) != 0 ? TRUE : FALSE;
}

std::shared_ptr<const WNDCLASS> WindowClasses::Find(const std::string& className) const {
    const std::string key = AsciiText::Folded(className);
    if (const auto found = m_classes.find(key); found != m_classes.end())
        return found->second;
    const auto system = SystemClasses().find(key);
    return system == SystemClasses().end() ? nullptr : system->second;
}

BOOL WindowClasses::RegisterSystem(const WNDCLASS& windowClass) {
    return AddTo(SystemClasses(), windowClass);
}
