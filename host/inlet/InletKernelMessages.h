#pragma once
// The messages shared with the inlet kernel, registered by fixed names (RegisteredMessageNumber), and
// the class name of the inlet kernel's main window. Parameters and answers of each request are the
// inlet kernel's protocol; WM_INLETKERNEL_SYSTEMSTATUS carries a CInletSystemStatus by address.

#include "host/inlet/RegisteredMessageNumber.h"

#include <array>

extern const RegisteredMessageNumber WM_INLETKERNEL_SYSTEMON;
extern const RegisteredMessageNumber WM_INLETKERNEL_SYSTEMOFF;
extern const RegisteredMessageNumber WM_INLETKERNEL_LAMPON;
extern const RegisteredMessageNumber WM_INLETKERNEL_LAMPOFF;
extern const RegisteredMessageNumber WM_INLETKERNEL_METHODLOAD;
extern const RegisteredMessageNumber WM_INLETKERNEL_METHODRUN;
extern const RegisteredMessageNumber WM_INLETKERNEL_METHODSTOP;
extern const RegisteredMessageNumber WM_INLETKERNEL_GRADIENTRUN;
extern const RegisteredMessageNumber WM_INLETKERNEL_DADSTART;
extern const RegisteredMessageNumber WM_INLETKERNEL_DADSTOP;
extern const RegisteredMessageNumber WM_INLETKERNEL_RESETCOMMS;
extern const RegisteredMessageNumber WM_INLETKERNEL_GENERICREQUEST;
extern const RegisteredMessageNumber WM_INLETKERNEL_SYSTEMSTATUS;
extern const RegisteredMessageNumber WM_WINDOWHELP;
// The host names the window that takes the kernel's status reports: wParam its handle (0: none).
extern const RegisteredMessageNumber WM_INLETKERNEL_STATUSWINDOW;

class InletKernelMessages {
public:
    static constexpr const char* KernelWindowClass = "OrvantisInletKernel";

    // Every message above, in the order declared.
    static const std::array<const RegisteredMessageNumber*, 15>& All();
    // Registers them all in the current session (start-up of a process, or a new session); TRUE when
    // the window system gave every one a number.
    static BOOL RegisterAll();
};

// The class name the inlet kernel registers for its main window; find it with FindWindow(class, null).
LPCTSTR GetInletKernelClass();
