/*
 * Holds the window records in a map by handle and keeps order lists beside it: each parent's
 * children and the top-level windows. A record enters through Add and leaves by Unlink and then
 * Erase; Unlink must come first because it needs the record to find the parent. Lookups share a
 * one-entry cache of the last record found, and changes to the lists raise the generation.
 */
#include "platform/window/WindowTree.h"

#include "platform/base/AsciiText.h"
#include "platform/resources/WindowStyles.h"
#include "platform/system/CurrentProcess.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowObservers.h"

#include <algorithm>
#include <atomic>

namespace {

static_assert(sizeof(std::uintptr_t) == 8, "a handle holds its process id above 32 bits of its own");

// Handle numbers are never reused in a process, so a stale handle never names a new window; the
// process id above them makes them unique in the session.
std::uintptr_t NextHandleValue() {
    static std::atomic<std::uint32_t> next{0x10000};
    // For process 7 the first handle is 0x0000000700010000 and the next ends in 0x00010004.
    return (static_cast<std::uintptr_t>(CurrentProcessId()) << 32) | next.fetch_add(4);
}

void Remove(std::vector<HWND>& windows, HWND window) {
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

bool IsChild(const WindowRecord& record) {
    return (record.style & WS_CHILD) != 0;
}

} // namespace

WindowTree::WindowTree(WindowObservers& observers)
    : m_observers(observers) {}

const WindowRecord* WindowTree::LookUp(HWND window) const {
    const std::uintptr_t value = ValueOfHandle(window);
    const auto found = m_windows.find(value);
    if (found == m_windows.end())
        return nullptr;
    // The pointer survives a rehash, which moves only the unique_ptr. A miss leaves the cache as
    // it was. Since this const lookup writes, calls must not run on two threads at once.
    m_lastFoundHandle = value;
    m_lastFound = found->second.get();
    return m_lastFound;
}

bool WindowTree::IsWindow(HWND window) const {
    return window != nullptr && Find(window) != nullptr;
}

HWND WindowTree::AnyWindow() const {
    return m_windows.empty() ? nullptr : m_windows.begin()->second->handle;
}

HWND WindowTree::Add(std::unique_ptr<WindowRecord> record) {
    const HWND window = HandleFromValue(NextHandleValue());
    record->handle = window;
    // A child's parent must already be in the tree, as Find's result is used unchecked.
    if (IsChild(*record))
        Find(record->parent)->children.push_back(window);
    else
        m_topLevel.insert(m_topLevel.begin(), window);
    m_windows.emplace(ValueOfHandle(window), std::move(record));
    Changed();
    return window;
}

void WindowTree::Unlink(HWND window) {
    Changed();
    const WindowRecord* record = Find(window);
    if (record == nullptr)
        return;
    // Only the lists let go of the window; its record stays findable until Erase.
    if (WindowRecord* parent = IsChild(*record) ? Find(record->parent) : nullptr)
        Remove(parent->children, window);
    Remove(m_topLevel, window);
}

void WindowTree::Erase(HWND window) {
    Changed();
    // Without this FoundLast would hand out a dangling pointer for the erased handle.
    if (m_lastFoundHandle == ValueOfHandle(window))
        m_lastFound = nullptr;
    m_windows.erase(ValueOfHandle(window));
}

void WindowTree::MoveToParent(HWND window, HWND parent) {
    WindowRecord* record = Find(window);
    if (record == nullptr)
        return;
    if (WindowRecord* old = Find(record->parent))
        Remove(old->children, window);
    if (WindowRecord* target = Find(parent))
        target->children.push_back(window);
    record->parent = parent;
    Changed();
    // Told last, so that an observer reading the tree finds the new parent.
    m_observers.Notify([window](WindowObserver& o) { o.WindowMoved(window); });
}

void WindowTree::BringToTop(HWND window) {
    const WindowRecord* record = Find(window);
    if (record == nullptr)
        return;
    std::vector<HWND>& siblings =
        IsChild(*record) && record->parent != nullptr ? Find(record->parent)->children : m_topLevel;
    // Taken out first so that the window is not listed twice.
    Remove(siblings, window);
    siblings.insert(siblings.begin(), window);
    Changed();
}

HWND WindowTree::FindTopLevel(LPCTSTR className, LPCTSTR title) const {
    // With both names null the topmost window not being destroyed is returned.
    for (HWND window : m_topLevel) {
        const WindowRecord* record = Find(window);
        if (record == nullptr || record->destroying)
            continue;
        const bool classMatches =
            className == nullptr || AsciiText::EqualNoCase(record->windowClass->className, className);
        const bool titleMatches = title == nullptr || AsciiText::EqualNoCase(record->text, title);
        if (classMatches && titleMatches)
            return window;
    }
    return nullptr;
}

CRect WindowTree::ScreenRect(HWND window) const {
    const WindowRecord* record = Find(window);
    if (record == nullptr)
        return CRect();
    CRect rect = record->rect;
    // Adds up the origins on the way to the top-level window: a child at (10, 20) in a parent at
    // (100, 50) starts at (110, 70).
    if (IsChild(*record) && record->parent != nullptr)
        rect.OffsetRect(ScreenRect(record->parent).TopLeft());
    return rect;
}

bool WindowTree::IsDescendant(HWND window, HWND ancestor) const {
    for (const WindowRecord* record = Find(window); record != nullptr; record = Find(record->parent)) {
        // Tested before the style, so a window counts as its own descendant and a top-level
        // ancestor is still matched.
        if (record->handle == ancestor)
            return true;
        // A top-level window ends the climb, whatever its parent field holds.
        if (!IsChild(*record))
            break;
    }
    return false;
}

CRect WindowTree::KeepOnScreen(const CRect& rect) const {
    return m_screenArea.IsRectEmpty() ? rect : rect.KeptWithin(m_screenArea);
}
