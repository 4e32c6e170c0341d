/*
 * Builds the main frame, ties status publishing, the kernel watch and diagnostics to it, then
 * hands over to the scripted session or to the Qt event loop. The order in Run matters: the frame
 * must be built before it can be watched, and the watch must be open before a session receives it.
 * The frame is kept as a window handle, because it deletes itself with its window and a pointer
 * could go stale. The destructor takes the parts down in an explicit order instead of leaving that
 * to the members.
 */
#include "apps/orvantis/OrvantisRun.h"

#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/StopSignals.h"
#include "apps/orvantis/diagnostics/HostDiagnostics.h"
#include "apps/orvantis/eventlog/EventLogStore.h"
#include "apps/orvantis/publisher/StatusPublishing.h"
#include "apps/orvantis/watchdog/KernelWatch.h"
#include "apps/orvantis/watchdog/KernelWindowProbe.h"
#include "display/QtPresentation.h"
#include "host/framework/CGenericDoc.h"
#include "host/utility/HostSettingsFile.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/WindowApi.h"

#include <QApplication>
#include <QFileDialog>
#include <iostream>

OrvantisRun::OrvantisRun(const OrvantisOptions& options, QtPresentation& presentation,
                         InletKernelWindow& kernel, VirtualClock* clock)
    : m_options(options)
    , m_presentation(presentation)
    , m_kernel(kernel)
    , m_clock(clock) {}

OrvantisRun::~OrvantisRun() {
    m_watch.reset();
    // The handle is null when the build failed and no longer a window when the person closed the
    // frame; in both cases there is nothing left to destroy.
    if (IsWindow(m_frameWindow))
        ::DestroyWindow(m_frameWindow);
    // Publishing listens to the frame's status reports, so it is released only after the frame.
    m_publishing.reset();
    // The application still points at the frame, which deleted itself with its window.
    m_application.m_pMainWnd = nullptr;
    // Messages still queued are dispatched here, while the members are all still there.
    CWindowSession::Current().DispatchPending();
}

int OrvantisRun::Run(const ScriptedSession& scripted) {
    std::string error;
    auto* frame = new OrvantisFrame;
    frame->SetEventLogFile(EventLogStore::DefaultFilePath());
    frame->SetSettingsFile(HostSettingsFile::Path());
    m_publishing = StatusPublishing::FromSettings(HostSettingsFile::Path(), std::cerr);
    // Attached before Build, so a report made during the build has its listener. Without
    // publishing in the settings the pointer may be null and the host runs on without it.
    if (m_publishing != nullptr)
        m_publishing->Listen(frame->StatusReports());
    if (!frame->Build(error)) {
        // Once it has a window, the frame deletes itself with it.
        if (frame->GetSafeHwnd() != nullptr)
            frame->DestroyWindow();
        else
            delete frame;
        std::cerr << "orvantis: " << error << "\n";
        return OrvantisOptions::ModuleFailure;
    }
    // From here on the destructor closes the frame, so the later early returns need no cleanup of
    // their own.
    m_frameWindow = frame->GetSafeHwnd();
    m_application.m_pMainWnd = frame;
    frame->SetMethodFollower(&m_gradientPreview);
    if (!WatchKernel(*frame))
        return OrvantisOptions::Failure;
    // The watch is looked up at each call, so a collection after the watch has been reset gets
    // null and not a dangling pointer.
    frame->SetDiagnosticsSource(
        [this] { return HostDiagnostics(m_options.modulePath, m_watch.get()).Collect(); });
    if (m_options.demo)
        return scripted({m_presentation, *frame, m_kernel, m_clock, *m_watch});
    return RunForAPerson(*frame);
}

bool OrvantisRun::WatchKernel(OrvantisFrame& frame) {
    KernelWatchdog::Timing timing;
    // The silence that counts as a lost kernel is derived from the configured tick length, so the
    // two must change together.
    timing.silenceForLoss = KernelWatch::SilenceLimit(m_options.kernel.tickMilliseconds);
    m_watch = std::make_unique<KernelWatch>(frame, KernelWatch::MakeProcess(m_options, m_kernel),
                                            std::make_unique<KernelWindowProbe>(), timing);
    std::string error;
    if (m_watch->Open(error))
        return true;
    std::cerr << "orvantis: " << error << "\n";
    return false;
}

int OrvantisRun::RunForAPerson(OrvantisFrame& frame) {
    UseFileDialogs(frame);
    // The handler hears of other windows too; comparing handles keeps the closing of a secondary
    // window from ending the host.
    m_presentation.SetWindowDestroyedHandler([this](HWND gone) {
        if (gone == m_frameWindow)
            QCoreApplication::quit();
    });
    // Told to end, the host goes as its frame does when closed, without asking about open methods.
    const StopSignals stopSignals([this] {
        // The kernel first: a watchdog still watching while the frame goes would start another.
        m_watch.reset();
        // Destroying the frame reaches the handler above, which quits the loop and lets exec
        // return.
        if (IsWindow(m_frameWindow))
            ::DestroyWindow(m_frameWindow);
    });
    m_presentation.Synchronize();
    return QApplication::exec();
}

void OrvantisRun::UseFileDialogs(OrvantisFrame& frame) {
    const CGenericData* data = frame.Document() != nullptr ? frame.Document()->GetData(0) : nullptr;
    // The extension carries its own dot: ".abc" would give "Methods (*.abc);;All files (*)".
    // Without a document, data or extension, only the general filter is offered.
    const QString filter =
        data != nullptr && !data->GetFileExtension().IsEmpty()
            ? QString("Methods (*%1);;All files (*)").arg(data->GetFileExtension().GetString())
            : QString("All files (*)");
    // The filter is captured by value because the chooser is called long after this function has
    // returned. Qt answers a cancelled dialog with an empty path, which becomes "nothing chosen".
    frame.SetOpenChooser([filter]() -> std::optional<CString> {
        const QString path = QFileDialog::getOpenFileName(nullptr, "Open Method", {}, filter);
        if (path.isEmpty())
            return std::nullopt;
        return CString(path.toStdString().c_str());
    });
    frame.SetSampleFileChooser([](const char* title, bool forSaving) -> std::optional<std::string> {
        const QString filter("Sample lists (*.samples);;CSV (*.csv);;All files (*)");
        const QString path = forSaving ? QFileDialog::getSaveFileName(nullptr, title, {}, filter)
                                       : QFileDialog::getOpenFileName(nullptr, title, {}, filter);
        if (path.isEmpty())
            return std::nullopt;
        return path.toStdString();
    });
    // This chooser is set on the document class, not on the frame, so it serves every document
    // that asks for a new name.
    CGenericDoc::SetFileChooser([](const CString& offered) -> std::optional<CString> {
        const QString path = QFileDialog::getSaveFileName(nullptr, "Save Method As", offered.GetString());
        if (path.isEmpty())
            return std::nullopt;
        return CString(path.toStdString().c_str());
    });
}
