#pragma once
// The window classes a session knows: its own, then those every session of the process knows.
// Names match without regard to case.

#include "platform/base/Types.h"
#include "platform/window/WindowTypes.h"

#include <map>
#include <memory>
#include <string>

class WindowClasses {
public:
    // The class windows without a class name get.
    static constexpr const char* defaultClassName = "Window";

    // FALSE when the name is taken or empty.
    BOOL Register(const WNDCLASS& windowClass);
    BOOL Unregister(const std::string& className);
    // The session's own classes first, then the system classes.
    std::shared_ptr<const WNDCLASS> Find(const std::string& className) const;
    // A class every session of the process knows. FALSE when the name is taken or empty.
    static BOOL RegisterSystem(const WNDCLASS& windowClass);

private:
    std::map<std::string, std::shared_ptr<const WNDCLASS>> m_classes;
};
