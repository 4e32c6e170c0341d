/*
 * Defines the message objects shared with the inlet kernel and a table of their addresses.
 * Constructing an object only stores its name; the number is obtained when it is first used or
 * when RegisterAll walks the table.
 */
#include "host/inlet/InletKernelMessages.h"

// The texts are the contract between processes: the window system gives equal names the same
// number in a session, so a name changed on one side only would stop its messages from being
// recognised.
const RegisteredMessageNumber WM_INLETKERNEL_SYSTEMON("Orvantis_InletKernel_SystemOn");
const RegisteredMessageNumber WM_INLETKERNEL_SYSTEMOFF("Orvantis_InletKernel_SystemOff");
const RegisteredMessageNumber WM_INLETKERNEL_LAMPON("Orvantis_InletKernel_LampOn");
const RegisteredMessageNumber WM_INLETKERNEL_LAMPOFF("Orvantis_InletKernel_LampOff");
const RegisteredMessageNumber WM_INLETKERNEL_METHODLOAD("Orvantis_InletKernel_MethodLoad");
const RegisteredMessageNumber WM_INLETKERNEL_METHODRUN("Orvantis_InletKernel_MethodRun");
const RegisteredMessageNumber WM_INLETKERNEL_METHODSTOP("Orvantis_InletKernel_MethodStop");
const RegisteredMessageNumber WM_INLETKERNEL_GRADIENTRUN("Orvantis_InletKernel_GradientRun");
const RegisteredMessageNumber WM_INLETKERNEL_DADSTART("Orvantis_InletKernel_DadStart");
const RegisteredMessageNumber WM_INLETKERNEL_DADSTOP("Orvantis_InletKernel_DadStop");
const RegisteredMessageNumber WM_INLETKERNEL_RESETCOMMS("Orvantis_InletKernel_ResetComms");
const RegisteredMessageNumber WM_INLETKERNEL_GENERICREQUEST("Orvantis_InletKernel_GenericRequest");
const RegisteredMessageNumber WM_INLETKERNEL_SYSTEMSTATUS("Orvantis_InletKernel_SystemStatus");
const RegisteredMessageNumber WM_WINDOWHELP("Orvantis_WindowHelp");
const RegisteredMessageNumber WM_INLETKERNEL_STATUSWINDOW("Orvantis_InletKernel_StatusWindow");

// A new message needs its definition, its extern declaration, an entry here and a larger array
// size in both places. A size larger than the list would leave null pointers at the end, which
// RegisterAll would dereference.
const std::array<const RegisteredMessageNumber*, 15>& InletKernelMessages::All() {
    static const std::array<const RegisteredMessageNumber*, 15> all{
        &WM_INLETKERNEL_SYSTEMON,     &WM_INLETKERNEL_SYSTEMOFF,
        &WM_INLETKERNEL_LAMPON,       &WM_INLETKERNEL_LAMPOFF,
        &WM_INLETKERNEL_METHODLOAD,   &WM_INLETKERNEL_METHODRUN,
        &WM_INLETKERNEL_METHODSTOP,   &WM_INLETKERNEL_GRADIENTRUN,
        &WM_INLETKERNEL_DADSTART,     &WM_INLETKERNEL_DADSTOP,
        &WM_INLETKERNEL_RESETCOMMS,   &WM_INLETKERNEL_GENERICREQUEST,
        &WM_INLETKERNEL_SYSTEMSTATUS, &WM_WINDOWHELP,
        &WM_INLETKERNEL_STATUSWINDOW,
    };
    return all;
}

BOOL InletKernelMessages::RegisterAll() {
    return RegisteredMessageNumber::RegisterAll(All());
}

// The result points to a string constant, so it stays valid and must not be freed.
LPCTSTR GetInletKernelClass() {
    return InletKernelMessages::KernelWindowClass;
}
