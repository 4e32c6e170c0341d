/*
 * Looks up the kernel's window by class on each call, so no handle goes stale across a restart; no
 * window means no answer.
 */
#include "apps/orvantis/watchdog/KernelWindowProbe.h"

#include "host/inlet/InletKernelMessages.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowMessages.h"

bool KernelWindowProbe::Answers() {
    const HWND kernel = ::FindWindow(GetInletKernelClass(), nullptr);
    DWORD_PTR answer = 0;
    return kernel != nullptr && ::SendMessageTimeout(kernel, WM_NULL, 0, 0, SMTO_BLOCK | SMTO_ABORTIFHUNG,
                                                     LimitMilliseconds, &answer) != 0;
}
