/*
 * Turns the host's registered window messages into actions on the simulated LC and answers each
 * with a number, 0 meaning it was not carried out. The message table leads a request to its
 * handler, which hands the work to Answer as a function; Answer logs it, delays or refuses it as
 * the LC's faults demand, and publishes the state that results. Timer ticks arrive on the same
 * thread, so a step of the LC never falls inside a request. Of the requests, only the one naming
 * the status window goes round Answer, as it changes the publisher and not the LC.
 */
#include "apps/inletkernel/InletKernelWindow.h"

#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/InletKernelRequests.h"
#include "host/method/CorvanMirelMethod.h"
#include "platform/system/CurrentProcess.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowMessages.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

// A global atom's name has at most 255 characters, so with its terminator it fits whole.
constexpr int kAtomNameSize = 256;

// Both values are printed signed, so a wParam with all bits set shows as -1. Two 64-bit numbers of
// up to 20 characters and their labels stay well below the 96 bytes.
std::string Parameters(WPARAM wParam, LPARAM lParam) {
    char text[96];
    std::snprintf(text, sizeof text, "wParam=%lld lParam=%lld",
                  static_cast<long long>(static_cast<INT_PTR>(wParam)), static_cast<long long>(lParam));
    return text;
}

// Null marks a code the kernel does not know, which OnGenericRequest answers with 0.
const char* GenericRequestName(WPARAM code) {
    using namespace InletKernelRequests;
    switch (code) {
    case PurgeAndPrimeToggle:
        return "purge/prime toggle";
    case PumpOnNoRamp:
        return "pump on without ramp";
    case OpenDiagnostics:
        return "open diagnostics";
    case UserConfigurationChanged:
        return "user configuration changed";
    case BedLayoutAccepted:
        return "bed layout accepted";
    case PlateExchange:
        return "plate exchange";
    case LiftAction:
        return "lift action";
    default:
        return nullptr;
    }
}

// The host's requests carry numbers, handles and atoms alone; the status record never comes this way.
bool IsRequestOfTheHost(UINT message) {
    // The two excluded messages are refused even if they are in the list. The test against 0 keeps
    // an entry whose number is 0 from letting message 0 through.
    return message != WM_INLETKERNEL_SYSTEMSTATUS.Number() && message != WM_WINDOWHELP.Number() &&
           std::ranges::any_of(InletKernelMessages::All(), [message](const RegisteredMessageNumber* request) {
               return request->Number() == message && message != 0;
           });
}

} // namespace

const MessageTable& InletKernelWindow::GetThisMessageMap() {
    // Built once, at the first call: the numbers are read then and kept for the life of the
    // process.
    static const MessageTable table{
        &CWnd::GetThisMessageMap(),
        {
            OnRegistered(WM_INLETKERNEL_SYSTEMON.Number(), &InletKernelWindow::OnSystemOn),
            OnRegistered(WM_INLETKERNEL_SYSTEMOFF.Number(), &InletKernelWindow::OnSystemOff),
            OnRegistered(WM_INLETKERNEL_LAMPON.Number(), &InletKernelWindow::OnLampOn),
            OnRegistered(WM_INLETKERNEL_LAMPOFF.Number(), &InletKernelWindow::OnLampOff),
            OnRegistered(WM_INLETKERNEL_METHODLOAD.Number(), &InletKernelWindow::OnMethodLoad),
            OnRegistered(WM_INLETKERNEL_METHODRUN.Number(), &InletKernelWindow::OnMethodRun),
            OnRegistered(WM_INLETKERNEL_METHODSTOP.Number(), &InletKernelWindow::OnMethodStop),
            OnRegistered(WM_INLETKERNEL_GRADIENTRUN.Number(), &InletKernelWindow::OnGradientRun),
            OnRegistered(WM_INLETKERNEL_DADSTART.Number(), &InletKernelWindow::OnDadStart),
            OnRegistered(WM_INLETKERNEL_DADSTOP.Number(), &InletKernelWindow::OnDadStop),
            OnRegistered(WM_INLETKERNEL_RESETCOMMS.Number(), &InletKernelWindow::OnResetComms),
            OnRegistered(WM_INLETKERNEL_GENERICREQUEST.Number(), &InletKernelWindow::OnGenericRequest),
            OnRegistered(WM_INLETKERNEL_STATUSWINDOW.Number(), &InletKernelWindow::OnStatusWindow),
            On<WM_TIMER>(&InletKernelWindow::OnTimer),
        }};
    return table;
}

// The members are built in the order the class declares them: the LC reads its faults from
// m_options, not from the emptied parameter, and the publisher keeps a reference to the log, which
// must therefore be declared before it.
InletKernelWindow::InletKernelWindow(KernelOptions options)
    : m_options(std::move(options))
    , m_lc(m_options.faults)
    , m_publisher(m_options.channel, m_log) {}

// The window goes while the LC, log and publisher still exist, since messages sent during its
// destruction may reach the handlers.
InletKernelWindow::~InletKernelWindow() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

bool InletKernelWindow::Open(std::string& error) {
    // Opened again after its window went, the kernel keeps writing the log it started.
    if (!m_options.logPath.empty() && !m_log.IsOpen() && !m_log.Open(m_options.logPath, error))
        return false;
    InletKernelMessages::RegisterAll();
    CWindowSession& session = CWindowSession::Current();
    // The class outlives the window in the session, so a second Open finds it and does not
    // register it again.
    if (session.Classes().Find(GetInletKernelClass()) == nullptr) {
        WNDCLASS windowClass;
        windowClass.className = GetInletKernelClass();
        // Decides which message numbers other processes may send to windows of this class.
        windowClass.takesFromOtherProcesses = IsRequestOfTheHost;
        session.Classes().Register(windowClass);
    }
    if (!CreateEx(0, GetInletKernelClass(), "Inlet Kernel", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0)) {
        error = "the inlet kernel's window could not be made";
        return false;
    }
    // The handle is new after each opening, and copy-data reports carry it as their sender, so it
    // is set before the first tick can publish.
    m_publisher.SetSender(m_hWnd);
    // Not a reason to fail: the records and the numbered status items do not depend on the block.
    if (!m_publisher.IsBlockPublished())
        Log("the status block could not be published");
    SetTimer(TickTimer, static_cast<UINT>(m_options.tickMilliseconds), nullptr);
    Log("inlet kernel started, a status report every " + std::to_string(m_options.tickMilliseconds) +
        " ms, " + std::to_string(m_options.faults.Faults().size()) + " faults in the scenario");
    return true;
}

void InletKernelWindow::Tick() {
    // The LC moves by the set interval, not by the time measured: 200 ms gives a step of 0.2 s,
    // and a late tick is not made up for. The divisor is a double because whole-number division
    // would turn 200 / 1000 into 0.
    m_lc.Step(m_options.tickMilliseconds / 1000.0);
    m_publisher.Publish(m_lc.State(), m_lc.Seconds());
}

void InletKernelWindow::OnTimer(UINT_PTR id) {
    if (id == TickTimer)
        Tick();
}

LRESULT InletKernelWindow::Answer(const char* request, WPARAM wParam, LPARAM lParam,
                                  const std::function<LRESULT()>& act) {
    ++m_requests;
    m_lastRequest = request;
    // Cleared first, so a request that is not carried out leaves 0 as the last answer and not the
    // one before it.
    m_lastAnswer = 0;
    Log(std::string("request ") + request + " " + Parameters(wParam, lParam));
    if (const double delay = m_lc.AnswerDelaySeconds(); delay > 0.0) {
        Log("answering late (slow answer fault)");
        // This holds up the window's thread: no timer tick is handled meanwhile, so the LC does
        // not move on and no status goes out until the wait is over.
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    }
    // Returns before act runs, so the LC is left unchanged and no report is published.
    if (!m_lc.IsAnswering()) {
        Log(std::string("  ") + request + " not carried out: the LC does not answer");
        return 0;
    }
    const LRESULT result = act();
    m_lastAnswer = result;
    Log(std::string("  ") + request + " answered " + std::to_string(result));
    // The host sees the effect at once instead of at the next tick, which may be up to 5 seconds
    // away. This counts as a report like any other towards the publisher's turn for the generic
    // record.
    m_publisher.Publish(m_lc.State(), m_lc.Seconds());
    return result;
}

std::optional<MethodProgram> InletKernelWindow::MethodFromAtom(LPARAM atom) {
    char path[kAtomNameSize] = {};
    // The range is tested before the cast, because an ATOM has 16 bits: 0x10001 would be cut to 1
    // and could name a different atom.
    if (atom <= 0 || atom > 0xFFFF || GlobalGetAtomName(static_cast<ATOM>(atom), path, kAtomNameSize) == 0) {
        Log("  no method file: the atom names nothing");
        return std::nullopt;
    }
    CorvanMirelMethod method;
    if (!method.GetMethodFromDiskFile(path)) {
        Log(std::string("  the method file \"") + path + "\" could not be read");
        return std::nullopt;
    }
    Log(std::string("  method file \"") + path + "\"");
    MethodProgram program(method);
    // The path is set separately because the program is built from the method's contents alone.
    program.path = path;
    return program;
}

LRESULT InletKernelWindow::OnSystemOn(WPARAM wParam, LPARAM lParam) {
    return Answer("SYSTEMON", wParam, lParam, [&] {
        // True asks for the ramp; the generic request for a pump start without one passes false.
        m_lc.PumpOn(true);
        return LRESULT(1);
    });
}

LRESULT InletKernelWindow::OnSystemOff(WPARAM wParam, LPARAM lParam) {
    return Answer("SYSTEMOFF", wParam, lParam, [&] {
        m_lc.PumpOff();
        return LRESULT(1);
    });
}

LRESULT InletKernelWindow::OnLampOn(WPARAM wParam, LPARAM lParam) {
    return Answer("LAMPON", wParam, lParam, [&] {
        m_lc.LampOn();
        return LRESULT(1);
    });
}

LRESULT InletKernelWindow::OnLampOff(WPARAM wParam, LPARAM lParam) {
    return Answer("LAMPOFF", wParam, lParam, [&] {
        m_lc.LampOff();
        return LRESULT(1);
    });
}

LRESULT InletKernelWindow::OnMethodLoad(WPARAM wParam, LPARAM lParam) {
    return Answer("METHODLOAD", wParam, lParam, [&] {
        std::optional<MethodProgram> method = MethodFromAtom(lParam);
        if (!method)
            return LRESULT(0);
        m_lc.LoadMethod(std::move(*method));
        return LRESULT(1);
    });
}

LRESULT InletKernelWindow::OnMethodRun(WPARAM wParam, LPARAM lParam) {
    return Answer("METHODRUN", wParam, lParam, [&] {
        std::optional<MethodProgram> method = MethodFromAtom(lParam);
        // The LC is asked only when the file was read. The answer is 0 both for a bad file and for
        // a run the LC turns down; the log line from MethodFromAtom tells the two apart.
        return LRESULT(method && m_lc.RunMethod(std::move(*method)) ? 1 : 0);
    });
}

LRESULT InletKernelWindow::OnMethodStop(WPARAM wParam, LPARAM lParam) {
    return Answer("METHODSTOP", wParam, lParam, [&] { return LRESULT(m_lc.StopMethod() ? 1 : 0); });
}

LRESULT InletKernelWindow::OnGradientRun(WPARAM wParam, LPARAM lParam) {
    return Answer("GRADIENTRUN", wParam, lParam, [&] {
        std::optional<MethodProgram> method = MethodFromAtom(lParam);
        return LRESULT(method && m_lc.RunGradient(std::move(*method)) ? 1 : 0);
    });
}

LRESULT InletKernelWindow::OnDadStart(WPARAM wParam, LPARAM lParam) {
    return Answer("DADSTART", wParam, lParam, [&] {
        m_lc.DetectorStart();
        return LRESULT(1);
    });
}

LRESULT InletKernelWindow::OnDadStop(WPARAM wParam, LPARAM lParam) {
    return Answer("DADSTOP", wParam, lParam, [&] {
        m_lc.DetectorStop();
        return LRESULT(1);
    });
}

LRESULT InletKernelWindow::OnResetComms(WPARAM wParam, LPARAM lParam) {
    return Answer("RESETCOMMS", wParam, lParam, [&] { return LRESULT(m_lc.ResetCommunications() ? 1 : 0); });
}

LRESULT InletKernelWindow::OnGenericRequest(WPARAM wParam, LPARAM lParam) {
    return Answer("GENERICREQUEST", wParam, lParam, [&] {
        const char* name = GenericRequestName(wParam);
        if (name == nullptr) {
            Log("  unknown generic request");
            return LRESULT(0);
        }
        Log(std::string("  ") + name);
        // Only these two codes act on the LC. The other known ones are logged and answered with 1.
        if (wParam == InletKernelRequests::PurgeAndPrimeToggle)
            m_lc.TogglePurgePrime();
        else if (wParam == InletKernelRequests::PumpOnNoRamp)
            m_lc.PumpOn(false);
        return LRESULT(1);
    });
}

bool InletKernelWindow::IsHost(pid_t process) const {
    if (m_options.hostProcess != 0)
        return process == m_options.hostProcess;
    // Signal 0 delivers nothing and only asks whether the process exists. Only ESRCH means it has
    // gone; a failure for lack of permission still proves it is there, so its claim stands.
    return m_adoptedBy == 0 || m_adoptedBy == process || (kill(m_adoptedBy, 0) != 0 && errno == ESRCH);
}

LRESULT InletKernelWindow::OnStatusWindow(WPARAM wParam, LPARAM) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    // A send from another process names it; a message of this process's own is this process's.
    const pid_t link = CWindowSession::Current().Link().Sender();
    const pid_t sender = link != 0 ? link : CurrentProcessId();
    if (!IsHost(sender)) {
        Log("status window refused: process " + std::to_string(sender) + " is not the kernel's host");
        return 0;
    }
    // A host may name only its own windows, so reports cannot be directed to a third process. Null
    // passes both window checks, as it means that reports should stop.
    if (window != nullptr && SessionLink::ProcessOf(window) != sender) {
        Log("status window refused: not a window of the host");
        return 0;
    }
    if (window != nullptr && !IsWindow(window)) {
        Log("status window refused: no such window");
        return 0;
    }
    // Naming no window gives up the adoption, so the next process to ask may take the kernel over.
    // With a host set by the options, there is nothing to adopt.
    if (m_options.hostProcess == 0)
        m_adoptedBy = window != nullptr ? sender : 0;
    m_publisher.SetStatusWindow(window);
    Log(window != nullptr ? "status reports go to the host's status window" : "status reports stopped");
    // Fills the new window without waiting for a tick. The generic record comes along only if it
    // happens to be its turn.
    if (window != nullptr)
        m_publisher.Publish(m_lc.State(), m_lc.Seconds());
    return 1;
}
