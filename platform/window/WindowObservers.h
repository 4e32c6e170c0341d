#pragma once
// The observers a session tells of its windows (a presentation, a test's recorder). Not owned; one
// that is removed while the others are told is not told any more.

#include "platform/base/Types.h"
#include "platform/window/WindowObserver.h"
#include "platform/window/WindowTypes.h"

#include <functional>
#include <vector>

class WindowObservers {
public:
    void Add(WindowObserver* observer);
    void Remove(WindowObserver* observer);
    // Tells every observer; `notify` is called once for each.
    void Notify(const std::function<void(WindowObserver&)>& notify);
    // For controls: their own state changed.
    void NotifyStateChanged(HWND window, int aspect = 0);

private:
    std::vector<WindowObserver*> m_observers;
};
