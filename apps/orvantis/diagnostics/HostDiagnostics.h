#pragma once
// What the host knows of itself and of the inlet kernel, for Tools > Diagnostics: whether the kernel
// answers and how it runs, when its last status report arrived, and where the host finds its
// module, help file, session folder, registry and settings. Read afresh at every call; a fact that
// cannot be read says why instead of failing the others.

#include "apps/orvantis/diagnostics/DiagnosticsFact.h"
#include "platform/base/Types.h"

#include <optional>
#include <string>

class KernelWatch;

class HostDiagnostics {
public:
    static constexpr const char* NoReportYet = "none yet";

    // `watch` may be null (no kernel watched); it is not owned.
    HostDiagnostics(std::string modulePath, KernelWatch* watch);

    DiagnosticsFacts Collect() const;

    // "3.2 s ago at 14:05:31" for a report `ago` milliseconds before `wallNow` (seconds since the epoch).
    static std::string ReportTime(DWORD ago, long long wallNow);

private:
    std::string KernelState() const;
    std::string LastReport() const;

    std::string m_modulePath;
    KernelWatch* m_watch;
};
