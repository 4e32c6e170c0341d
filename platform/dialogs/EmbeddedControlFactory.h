#pragma once
// The process-wide registry of embedded controls: class identifier ("{9F9D62F4-...}", matched
// without regard to case) -> function making the control. Dialogs create template controls whose
// class is a class identifier through it.

#include "platform/dialogs/EmbeddedControlTypes.h"

#include <functional>
#include <string>

class CDispatchControl;

class EmbeddedControlFactory {
public:
    using MakeControl = std::function<CDispatchControl*()>;

    // FALSE (and nothing changed) when the identifier is empty or taken.
    static bool Register(const std::string& classId, MakeControl make);
    static void Unregister(const std::string& classId);
    static bool IsRegistered(const std::string& classId);

    // Makes sure the current window session has a window class for `classId` whose windows are made
    // by the registered function. FALSE when no function is registered under it.
    static bool EnsureWindowClass(const std::string& classId);
    // Makes the control's window as a child of `parent` and gives it its initial properties.
    // nullptr when the identifier is unknown or the window could not be made.
    static HWND CreateControl(const std::string& classId, LPCTSTR text, DWORD style, const RECT& rect,
                              HWND parent, UINT id, const InitialProperties& properties);
    // Hands the initial properties to a control window made for a class id.
    static void Initialize(HWND control, const InitialProperties& properties);

private:
    static CDispatchControl* Make(const std::string& classId);
};
