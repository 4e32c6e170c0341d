#pragma once
// The inlet kernel's main window, of the class the inlet utilities name: it answers every request of
// the module's menus and dialogs from the simulated LC, and on its timer moves the LC on and publishes
// its status. Every request and its answer goes to the kernel's log. Only its host names the window
// its status reports go to.

#include "apps/inletkernel/KernelOptions.h"
#include "apps/inletkernel/KernelStatusPublisher.h"
#include "apps/inletkernel/SessionLog.h"
#include "apps/inletkernel/SimulatedLc.h"
#include "platform/window/CWnd.h"

#include <functional>
#include <optional>
#include <string>

class InletKernelWindow : public CWnd {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr UINT_PTR TickTimer = 1;

    explicit InletKernelWindow(KernelOptions options);
    ~InletKernelWindow() override;

    // The hidden top-level window; false with `error` set when it cannot be made. Once the window
    // has gone it may be opened again: the LC and the log carry on.
    bool Open(std::string& error);
    // One step of the LC and one status report, as the timer does.
    void Tick();

    const SimulatedLc& Lc() const { return m_lc; }
    const KernelStatusPublisher& Publisher() const { return m_publisher; }
    int RequestCount() const { return m_requests; }
    // The name of the last request ("METHODRUN", ...) and what it was answered.
    const std::string& LastRequest() const { return m_lastRequest; }
    LRESULT LastAnswer() const { return m_lastAnswer; }

protected:
    LRESULT OnSystemOn(WPARAM, LPARAM);
    LRESULT OnSystemOff(WPARAM, LPARAM);
    LRESULT OnLampOn(WPARAM, LPARAM);
    LRESULT OnLampOff(WPARAM, LPARAM);
    LRESULT OnMethodLoad(WPARAM, LPARAM);
    LRESULT OnMethodRun(WPARAM, LPARAM);
    LRESULT OnMethodStop(WPARAM, LPARAM);
    LRESULT OnGradientRun(WPARAM, LPARAM);
    LRESULT OnDadStart(WPARAM, LPARAM);
    LRESULT OnDadStop(WPARAM, LPARAM);
    LRESULT OnResetComms(WPARAM, LPARAM);
    LRESULT OnGenericRequest(WPARAM, LPARAM);
    LRESULT OnStatusWindow(WPARAM, LPARAM);
    void OnTimer(UINT_PTR id);

private:
    // Logs the request, waits while answers are slow, carries it out when the LC answers, logs and
    // publishes what came of it.
    LRESULT Answer(const char* request, WPARAM wParam, LPARAM lParam, const std::function<LRESULT()>& act);
    // The method named by the atom, or nothing (logged) when the atom or the file is no good.
    std::optional<MethodProgram> MethodFromAtom(LPARAM atom);
    void Log(const std::string& line) { m_log.Write(m_lc.Seconds(), line); }
    // Whether `process` may name the status window: the host that started the kernel, or, for one
    // started by hand, whoever adopted it last while it is still there (anyone when none has).
    bool IsHost(pid_t process) const;

    KernelOptions m_options;
    SimulatedLc m_lc;
    SessionLog m_log;
    KernelStatusPublisher m_publisher;
    // The process that named the status window of a kernel started by hand; 0 when none did.
    pid_t m_adoptedBy = 0;
    int m_requests = 0;
    std::string m_lastRequest;
    LRESULT m_lastAnswer = 0;
};
