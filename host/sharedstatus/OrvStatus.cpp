/*
 * Routes the process's status calls to two OrvStatusItems objects, one opened for reading and one
 * for writing. Each call goes through SessionItems::With, which locks its holder, makes or
 * replaces the items if needed, and runs the call on them. Reader and writer have separate
 * mutexes, so here a read does not wait for a write.
 */
#include "host/sharedstatus/OrvStatus.h"

#include "host/sharedstatus/OrvStatusItems.h"
#include "platform/base/SessionScope.h"

#include <memory>
#include <mutex>

namespace {

// The items of the current session; made again when the session changes (tests switch sessions).
class SessionItems {
public:
    explicit SessionItems(CShareMem::Access access)
        : m_access(access) {}

    // The lock is held until `call` returns, so no other thread can replace the items while they
    // are in use. `call` must not enter With on the same holder again, since std::mutex is not
    // recursive.
    template <class Call> BOOL With(Call call) {
        std::lock_guard lock(m_mutex);
        if (!m_items || m_generation != SessionScope::Generation()) {
            m_generation = SessionScope::Generation();
            m_items = std::make_unique<OrvStatusItems>(m_access);
        }
        return call(*m_items);
    }

private:
    CShareMem::Access m_access;
    std::mutex m_mutex;
    unsigned m_generation = 0;
    std::unique_ptr<OrvStatusItems> m_items;
};

SessionItems& Reader() {
    static SessionItems reader(CShareMem::Access::Read);
    return reader;
}

SessionItems& Writer() {
    static SessionItems writer(CShareMem::Access::Write);
    return writer;
}

} // namespace

BOOL OrvStatusGetInt(int item, int* value) {
    // Tested before the lambda below dereferences the pointer.
    if (value == nullptr)
        return FALSE;
    return Reader().With([&](OrvStatusItems& items) { return items.GetInt(item, *value); });
}

BOOL OrvStatusGetFloat(int item, float* value) {
    if (value == nullptr)
        return FALSE;
    return Reader().With([&](OrvStatusItems& items) { return items.GetFloat(item, *value); });
}

BOOL OrvStatusGetString(int item, char* buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return FALSE;
    return Reader().With([&](OrvStatusItems& items) { return items.GetString(item, buffer, size); });
}

BOOL OrvStatusSetInt(int item, int value) {
    return Writer().With([&](OrvStatusItems& items) { return items.SetInt(item, value); });
}

BOOL OrvStatusSetFloat(int item, float value) {
    return Writer().With([&](OrvStatusItems& items) { return items.SetFloat(item, value); });
}

BOOL OrvStatusSetString(int item, LPCTSTR text) {
    return Writer().With([&](OrvStatusItems& items) { return items.SetString(item, text); });
}
