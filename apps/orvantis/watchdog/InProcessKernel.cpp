/*
 * Controls the kernel through its window: opening it is the start, and an invalid window handle
 * counts as the end.
 */
#include "apps/orvantis/watchdog/InProcessKernel.h"

#include "apps/inletkernel/InletKernelWindow.h"
#include "platform/window/WindowApi.h"

InProcessKernel::InProcessKernel(InletKernelWindow& kernel)
    : m_kernel(kernel) {}

bool InProcessKernel::Start(std::string& error) {
    return m_kernel.Open(error);
}

bool InProcessKernel::HasEnded() {
    return !::IsWindow(m_kernel.GetSafeHwnd());
}

void InProcessKernel::Kill() {
    // A repeated Kill does nothing once the window is gone.
    if (!HasEnded())
        m_kernel.DestroyWindow();
}

std::string InProcessKernel::Describe() const {
    return "in the host's process";
}
