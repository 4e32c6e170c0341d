#pragma once
// The last value a wrapper gave its embedded control, and which control window it went to. The
// status pages set every lamp and text at every report; a value the control already holds is not
// sent again, while a first value, or one for another window (the wrapper bound anew), always is.
// Only the wrapper sets these properties, so what it sent last is what the control holds.

#include "platform/base/Types.h"

#include <optional>
#include <utility>

template <class Value> class SentValue {
public:
    // TRUE when `value` must go to `window`; it is then remembered as sent.
    bool NeedsSending(HWND window, const Value& value) {
        if (window == nullptr)
            return true; // an unbound wrapper sends nothing anyway; remember nothing for it
        if (m_window == window && m_value == value)
            return false;
        m_window = window;
        m_value = value;
        return true;
    }

private:
    HWND m_window = nullptr;
    std::optional<Value> m_value;
};
