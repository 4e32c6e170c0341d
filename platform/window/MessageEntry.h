#pragma once
// One entry of a message table: what it takes (a matcher over a key) and what it calls (a thunk
// that unpacks the message for a handler member). New kinds of entry are written outside this file
// by giving a matcher and a thunk of their own. What a table answers is remembered (MessageTableCache),
// so a matcher of an ordinary message decides by its number alone, one of WM_COMMAND by the low 32 bits
// of wParam alone (notifications, reflected and registered messages are searched every time).

#include "platform/base/Types.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

class CCmdTarget;

// A message as the tables see it; `extra` carries an in-process payload of routed commands
// (the CCmdUI of an update request, for example).
struct Message {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    void* extra = nullptr;
};

// What an entry matches on; each matcher reads the fields it needs.
struct MessageKey {
    UINT message = 0;
    UINT code = 0;
    UINT firstId = 0;
    UINT lastId = 0;
    // A registered message's number variable, read at every dispatch.
    const UINT* registered = nullptr;
};

class MessageEntry {
public:
    using Matcher = bool (*)(const MessageKey& key, const Message& message);
    using Thunk = LRESULT (*)(const MessageEntry& entry, CCmdTarget& target, const Message& message);

    template <class Method>
    MessageEntry(Matcher matcher, const MessageKey& key, Thunk thunk, Method method)
        : m_matcher(matcher)
        , m_key(key)
        , m_thunk(thunk) {
        static_assert(sizeof(Method) <= sizeof(m_method) && std::is_trivially_copyable_v<Method>);
        std::memcpy(m_method, &method, sizeof(Method));
    }

    bool Matches(const Message& message) const { return m_matcher(m_key, message); }
    LRESULT Invoke(CCmdTarget& target, const Message& message) const {
        return m_thunk(*this, target, message);
    }
    const MessageKey& Key() const { return m_key; }

    // The handler member given at construction, as the thunk knows its type.
    template <class Method> Method HandlerAs() const {
        Method method;
        std::memcpy(&method, m_method, sizeof(Method));
        return method;
    }

private:
    Matcher m_matcher;
    MessageKey m_key;
    Thunk m_thunk;
    alignas(std::max_align_t) unsigned char m_method[2 * sizeof(void*)];
};

// The class a handler member belongs to.
template <class Method> struct HandlerClass;
template <class R, class C, class... A> struct HandlerClass<R (C::*)(A...)> { using type = C; };
