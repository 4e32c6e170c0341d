#include "apps/orvantis/samplelist/KernelInjectionRunner.h"

#include "apps/audit/Sha256.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/method/CorvanMirelMethod.h"
#include "host/method/MethodFileFormat.h"
#include "platform/system/AtomicFileWriter.h"
#include "platform/window/MessageEntries.h"
#include "platform/window/WindowApi.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr UINT WM_RUN_REQUEST = WM_APP + 0x31;
// A global atom holds no longer name.
constexpr std::size_t MaxAtomName = 255;

} // namespace

const MessageTable& KernelInjectionRunner::GetThisMessageMap() {
    static const MessageTable table{&CWnd::GetThisMessageMap(),
                                    {
                                        OnMessage(WM_RUN_REQUEST, &KernelInjectionRunner::OnRunRequest),
                                    }};
    return table;
}

KernelInjectionRunner::KernelInjectionRunner(std::string resultsFolder, Refused refused)
    : m_resultsFolder(std::move(resultsFolder))
    , m_refused(std::move(refused)) {}

bool KernelInjectionRunner::Open() {
    return CreateEx(0, nullptr, "Orvantis sample queue", WS_POPUP, CRect(0, 0, 0, 0), nullptr, 0) != FALSE;
}

std::string KernelInjectionRunner::FolderOf(const InjectionRecord& injection) const {
    return m_resultsFolder + "/" + std::to_string(injection.number) + " " + injection.sample;
}

bool KernelInjectionRunner::Start(InjectionRecord& injection, std::string& why) {
    if (!WriteMethodAsRun(injection, why))
        return false;
    m_running = injection.methodAsRun;
    m_runAsked = true;
    PostMessage(WM_RUN_REQUEST, 0, 0);
    return true;
}

void KernelInjectionRunner::Stop() {
    m_runAsked = false;
    Request(WM_INLETKERNEL_METHODSTOP, m_running);
}

LRESULT KernelInjectionRunner::OnRunRequest(WPARAM, LPARAM) {
    if (!m_runAsked)
        return 0;
    m_runAsked = false;
    const LRESULT answer = Request(WM_INLETKERNEL_METHODRUN, m_running);
    if (answer <= 0 && m_refused)
        m_refused(answer < 0 ? noKernel : kernelRefused);
    return 0;
}

bool KernelInjectionRunner::WriteMethodAsRun(InjectionRecord& injection, std::string& why) const {
    CorvanMirelMethod method;
    if (!method.GetMethodFromDiskFile(injection.methodFile.c_str())) {
        why = "The method file \"" + injection.methodFile + "\" could not be read.";
        return false;
    }
    method.samplerInitialCons->vialReference = injection.vialReference.c_str();
    method.samplerInitialCons->injectionVolume = injection.injectionVolume;
    std::string text;
    CString error;
    if (!MethodFileFormat::Write(method, text, error)) {
        why = "The method as run could not be written: " + error.GetStdString();
        return false;
    }
    const std::string folder = FolderOf(injection);
    const std::string path =
        folder + "/" + injection.sample + std::filesystem::path(injection.methodFile).extension().string();
    if (path.size() > MaxAtomName) {
        why = "The path of the method as run is too long for the LC: " + path;
        return false;
    }
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    std::string written;
    if (made || !AtomicFileWriter::Write(path, text, written)) {
        why = "The method as run could not be kept: " + (made ? folder + ": " + made.message() : written);
        return false;
    }
    injection.methodAsRun = path;
    injection.methodSha256 = Sha256::Hex(text);
    return true;
}

// -1 when there is no kernel to ask; its answer otherwise.
LRESULT KernelInjectionRunner::Request(UINT message, const std::string& methodFile) {
    const HWND kernel = ::FindWindow(GetInletKernelClass(), nullptr);
    if (kernel == nullptr)
        return -1;
    const ATOM atom = methodFile.empty() ? 0 : ::GlobalAddAtom(methodFile.c_str());
    const LRESULT answer = ::SendMessage(kernel, message, 0, static_cast<LPARAM>(atom));
    if (atom != 0)
        ::GlobalDeleteAtom(atom);
    return answer;
}
