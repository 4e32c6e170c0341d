/*
 * Gathers what the diagnostics list shows by asking the watchdog, the window system, the registry
 * and the file system at the moment of the call. Collect fixes the order of the rows and takes
 * each value from a helper. Helpers whose source can throw turn the exception into the row's text,
 * so the other rows still appear. A null watch is allowed and leads to shorter or substitute
 * texts.
 */
#include "apps/orvantis/diagnostics/HostDiagnostics.h"

#include "apps/orvantis/HelpTopics.h"
#include "apps/orvantis/watchdog/KernelWatch.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/utility/HostSettingsFile.h"
#include "platform/base/SessionScope.h"
#include "platform/system/Registry.h"
#include "platform/system/SqliteRegistryBackend.h"
#include "platform/window/WindowApi.h"

#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>

namespace {

std::string StateName(KernelWatchdog::State state) {
    switch (state) {
    case KernelWatchdog::State::Answering:
        return "answering";
    case KernelWatchdog::State::Lost:
        return "lost (the host starts it again)";
    // Leaves the switch for the shared return below, which also gives a value outside the
    // enumeration a text.
    case KernelWatchdog::State::Starting:
        break;
    }
    return "starting";
}

std::string SessionFolder() {
    try {
        return SessionScope::RuntimeDirectory();
    } catch (const std::exception& refused) {
        return std::string("unusable: ") + refused.what();
    }
}

std::string RegistryFile() {
    try {
        // The pointer form of dynamic_cast gives null for another kind of backend, which is
        // reported as having no file. Exceptions from opening the registry are handled below.
        const auto* file = dynamic_cast<const SqliteRegistryBackend*>(&Registry::Current());
        return file != nullptr ? file->FilePath() : "in memory (no file)";
    } catch (const std::exception& refused) {
        return std::string("cannot be opened: ") + refused.what();
    }
}

std::string FileFact(const std::string& path) {
    if (path.empty())
        return "none";
    // The overload taking an error code does not throw, so a path that cannot be examined is shown
    // as missing. A folder at that path counts as missing too, since a regular file is asked for.
    std::error_code ignored;
    // Tidies the path for display without touching the disk: "/opt/a/../b" reads "/opt/b". The
    // existence test uses the path as given.
    const std::string shown = std::filesystem::path(path).lexically_normal().string();
    return std::filesystem::is_regular_file(path, ignored) ? shown : shown + " (missing)";
}

} // namespace

HostDiagnostics::HostDiagnostics(std::string modulePath, KernelWatch* watch)
    : m_modulePath(std::move(modulePath))
    , m_watch(watch) {}

DiagnosticsFacts HostDiagnostics::Collect() const {
    return {
        {"Inlet kernel", KernelState()},
        {"Kernel runs", m_watch != nullptr ? m_watch->Process().Describe() : "not watched by the host"},
        {"Last status report", LastReport()},
        {"Module", FileFact(m_modulePath)},
        {"Help file", FileFact(HelpTopics::Locate("Inlets.HLP", m_modulePath))},
        {"Session", SessionScope::Name()},
        {"Session folder", SessionFolder()},
        {"Registry file", RegistryFile()},
        {"Host settings", FileFact(HostSettingsFile::Path())},
        {"Qt", qVersion()},
    };
}

// Joins the watchdog's state, the window's presence and the number of starts, as in "answering;
// its window is there; started by the host 2 times". With no watch it gives the window's presence
// alone, and with zero starts the last part is dropped.
std::string HostDiagnostics::KernelState() const {
    const bool window = ::FindWindow(GetInletKernelClass(), nullptr) != nullptr;
    const std::string found = window ? "its window is there" : "no kernel window";
    if (m_watch == nullptr)
        return found;
    const KernelWatchdog& watchdog = m_watch->Watchdog();
    const int starts = watchdog.Starts();
    const std::string started =
        starts == 0 ? std::string()
                    : "; started by the host " + std::to_string(starts) + (starts == 1 ? " time" : " times");
    return StateName(watchdog.GetState()) + "; " + found + started;
}

std::string HostDiagnostics::LastReport() const {
    const std::optional<DWORD> arrival =
        m_watch != nullptr ? m_watch->Watchdog().LastReportArrival() : std::nullopt;
    if (!arrival)
        return NoReportYet;
    const long long wallNow =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Unsigned subtraction gives the right age across a wrap of the tick count: for a 32-bit
    // DWORD, an arrival at 4294967000 and a tick count of 500 give 796 ms.
    return ReportTime(::GetTickCount() - *arrival, wallNow);
}

std::string HostDiagnostics::ReportTime(DWORD ago, long long wallNow) {
    // The wall time goes back by whole seconds, and the tenth is cut off, not rounded: 3250 ms
    // reads "3.2 s ago" with a time 3 seconds before `wallNow`.
    const std::time_t when = static_cast<std::time_t>(wallNow - static_cast<long long>(ago / 1000));
    std::tm local{};
    localtime_r(&when, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%lu.%lu s ago at %02d:%02d:%02d",
                  static_cast<unsigned long>(ago / 1000), static_cast<unsigned long>(ago % 1000 / 100),
                  local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}
