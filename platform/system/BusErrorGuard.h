#pragma once
// Runs an access to a mapped shared block that another process may cut short at any moment: touching
// a page past the block's new end raises a bus error, which the guard turns into a failed access
// instead of the end of the process. A bus error outside a guarded access goes on to the handler
// that was there before, or ends the process as it would have. Checking the block's size before each
// access would cost a system call and still leave the moment between the check and the access.

#include <type_traits>

class BusErrorGuard {
public:
    // Calls `access`; false when it met a lost page (it was cut off there, part done).
    template <class Access> static bool Run(Access&& access) {
        return RunGuarded([](void* context) { (*static_cast<std::remove_reference_t<Access>*>(context))(); },
                          &access);
    }

private:
    static bool RunGuarded(void (*access)(void*), void* context);
};
