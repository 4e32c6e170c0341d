#pragma once
// The messages that carry a status record to the status view, by address or wrapped in a copy-data
// message whose dwData names them: the instrument's two, registered by their fixed names (the module
// registers them at its start-up), and the inlet kernel's WM_INLETKERNEL_SYSTEMSTATUS. Named once here
// for the kernel that sends them, the module that takes them and the host that listens.

#include "host/inlet/RegisteredMessageNumber.h"

#include <cstddef>

// lParam: the address of an instrument record (InstrumentRecordLayout); the record becomes current.
extern const RegisteredMessageNumber WM_CORVANMIREL_EXTRASTATUS;
// The same, and the view refreshes its pages at once.
extern const RegisteredMessageNumber WM_CORVANMIREL_EXTRASTATUS_DIRECT;

class StatusReportMessages {
public:
    // The wire size of the record `message` carries by address, 0 for a message that carries none.
    static std::size_t RecordSizeOf(UINT message);
    // One of the instrument's two status messages.
    static bool IsInstrumentStatus(UINT message);
};
