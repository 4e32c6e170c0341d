#include "platform/system/BusErrorGuard.h"

#include <csetjmp>
#include <csignal>

namespace {

// The guarded access under way on this thread, where a bus error returns to.
__attribute__((tls_model("initial-exec"))) thread_local sigjmp_buf* t_active = nullptr;

struct sigaction previousAction {};

void HandOn(int signal, siginfo_t* info, void* context) {
    if ((previousAction.sa_flags & SA_SIGINFO) != 0 && previousAction.sa_sigaction != nullptr) {
        previousAction.sa_sigaction(signal, info, context);
        return;
    }
    if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
        previousAction.sa_handler(signal);
        return;
    }
    // The fault happens again on return, now with the default action.
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    sigaction(SIGBUS, &defaultAction, nullptr);
}

void OnBusError(int signal, siginfo_t* info, void* context) {
    if (sigjmp_buf* active = t_active)
        siglongjmp(*active, 1);
    HandOn(signal, info, context);
}

// Bus errors are not held back while the handler runs (SA_NODEFER): the jump out of it does not
// restore the signal mask, and a held-back bus error would end the process at the next one.
bool InstallHandler() {
    struct sigaction action {};
    action.sa_sigaction = &OnBusError;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGBUS, &action, &previousAction) == 0;
}

} // namespace

bool BusErrorGuard::RunGuarded(void (*access)(void*), void* context) {
    static const bool installed = InstallHandler();
    (void)installed;
    sigjmp_buf* const outer = t_active;
    sigjmp_buf here;
    if (sigsetjmp(here, 0) != 0) {
        t_active = outer;
        return false;
    }
    t_active = &here;
    access(context);
    t_active = outer;
    return true;
}
