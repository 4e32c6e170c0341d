#include "module/InletKernelRequest.h"

#include "host/inlet/InletKernelMessages.h"
#include "platform/window/WindowApi.h"

HWND FindInletKernelWindow() {
    return ::FindWindow(GetInletKernelClass(), nullptr);
}

LRESULT SendInletKernelRequest(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND kernel = FindInletKernelWindow();
    if (kernel == nullptr)
        return 0;
    return ::SendMessage(kernel, message, wParam, lParam);
}
