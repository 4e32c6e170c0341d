/*
 * Keeps a duplicate-free list of unowned observers and calls a function on each of them in the
 * order they were added.
 */
#include "platform/window/WindowObservers.h"

#include <algorithm>

void WindowObservers::Add(WindowObserver* observer) {
    if (observer != nullptr &&
        std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void WindowObservers::Remove(WindowObserver* observer) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void WindowObservers::Notify(const std::function<void(WindowObserver&)>& notify) {
    // A copy is walked because a callback may add or remove observers; one added meanwhile waits
    // for the next notification.
    const std::vector<WindowObserver*> observers = m_observers;
    for (WindowObserver* observer : observers) {
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            notify(*observer);
    }
}

void WindowObservers::NotifyStateChanged(HWND window, int aspect) {
    Notify([window, aspect](WindowObserver& o) { o.WindowStateChanged(window, aspect); });
}
