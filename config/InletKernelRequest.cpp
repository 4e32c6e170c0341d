#include "config/InletKernelRequest.h"

#include "host/inlet/InletKernelMessages.h"
#include "platform/window/WindowApi.h"

LRESULT SendInletKernelRequest(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND kernel = ::FindWindow(GetInletKernelClass(), nullptr);
    if (kernel == nullptr)
        return 0;
    return ::SendMessage(kernel, message, wParam, lParam);
}
