#include "apps/orvantis/watchdog/InProcessKernel.h"

#include "apps/inletkernel/InletKernelWindow.h"
#include "platform/window/WindowApi.h"

InProcessKernel::InProcessKernel(InletKernelWindow& kernel)
    : kernel_(kernel) {}

bool InProcessKernel::Start(std::string& error) {
    return kernel_.Open(error);
}

bool InProcessKernel::HasEnded() {
    return !::IsWindow(kernel_.GetSafeHwnd());
}

void InProcessKernel::Kill() {
    if (!HasEnded())
        kernel_.DestroyWindow();
}

std::string InProcessKernel::Describe() const {
    return "in the host's process";
}
