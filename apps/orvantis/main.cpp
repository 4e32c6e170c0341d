// orvantis: the host application with the instrument module and the simulated LC. With a display it
// opens the host for a person; with --demo it runs the scripted session (offscreen without a display).

#include "apps/inletkernel/InletKernelWindow.h"
#include "apps/orvantis/HostDefaults.h"
#include "apps/orvantis/ModuleLibrary.h"
#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/OrvantisOptions.h"
#include "apps/orvantis/demo/DemoEnvironment.h"
#include "apps/orvantis/demo/DemoSession.h"
#include "display/PlatformFont.h"
#include "display/QtPresentation.h"
#include "host/framework/CGenericDoc.h"
#include "host/inlet/InletKernelMessages.h"
#include "platform/controls/ControlClasses.h"
#include "platform/frames/CWinApp.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/VirtualClock.h"
#include "platform/window/WindowApi.h"

#include <QApplication>
#include <QFileDialog>
#include <filesystem>
#include <iostream>

namespace {

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int Fail(int code, const std::string& message) {
    std::cerr << "orvantis: " << message << "\n";
    return code;
}

// A person chooses the files of File Open and File Save As.
void UseFileDialogs(OrvantisFrame& frame) {
    frame.SetOpenChooser([]() -> std::optional<CString> {
        const QString path = QFileDialog::getOpenFileName(nullptr, "Open Method", {}, "Methods (*.*)");
        if (path.isEmpty())
            return std::nullopt;
        return CString(path.toStdString().c_str());
    });
    CGenericDoc::SetFileChooser([](const CString& offered) -> std::optional<CString> {
        const QString path = QFileDialog::getSaveFileName(nullptr, "Save Method As", offered.GetString());
        if (path.isEmpty())
            return std::nullopt;
        return CString(path.toStdString().c_str());
    });
}

// The window session: a virtual clock for the scripted session, so it runs as fast as it can and the
// same way every time.
VirtualClock* InstallSession(bool demo) {
    if (!demo)
        return nullptr;
    auto clock = std::make_unique<VirtualClock>();
    VirtualClock* made = clock.get();
    CWindowSession::Install(std::make_unique<CWindowSession>(std::move(clock)));
    return made;
}

void WriteHostSettings() {
    HostDefaults::WriteOnFirstStart();
    HostDefaults::ApplyVialRange();
    std::string error;
    if (!HostDefaults::WriteSettingsFileIfMissing(error))
        std::cerr << "orvantis: the settings file was not written: " << error << "\n";
}

class HostRun {
public:
    HostRun(OrvantisOptions& options, QtPresentation& presentation, InletKernelWindow& kernel,
            VirtualClock* clock)
        : options_(options)
        , presentation_(presentation)
        , kernel_(kernel)
        , clock_(clock) {}

    int Run(DemoEnvironment& environment) {
        std::string error;
        auto* frame = new OrvantisFrame;
        if (!frame->Build(error)) {
            if (frame->GetSafeHwnd() != nullptr)
                frame->DestroyWindow();
            else
                delete frame;
            return Fail(OrvantisOptions::ModuleFailure, error);
        }
        frameWindow_ = frame->GetSafeHwnd();
        application_.m_pMainWnd = frame;
        return options_.demo ? RunDemo(*frame, environment) : RunForAPerson(*frame);
    }

    ~HostRun() {
        if (IsWindow(frameWindow_))
            ::DestroyWindow(frameWindow_);
        application_.m_pMainWnd = nullptr;
        CWindowSession::Current().DispatchPending();
    }

private:
    int RunForAPerson(OrvantisFrame& frame) {
        UseFileDialogs(frame);
        presentation_.SetWindowDestroyedHandler([this](HWND gone) {
            if (gone == frameWindow_)
                QCoreApplication::quit();
        });
        presentation_.Synchronize();
        return QApplication::exec();
    }

    int RunDemo(OrvantisFrame& frame, DemoEnvironment& environment) {
        DemoSession demo({presentation_, frame, kernel_, *clock_}, environment.Folder());
        std::string error;
        if (!demo.Open(error))
            return Fail(OrvantisOptions::Failure, error);
        const int result = demo.Run();
        std::cout << "orvantis demo: " << demo.Report().Checks() << " checks, " << demo.Report().Failures()
                  << " failed; pictures and logs in " << environment.Folder() << std::endl;
        return result == 0 ? OrvantisOptions::Success : OrvantisOptions::DemoCheckFailed;
    }

    OrvantisOptions& options_;
    QtPresentation& presentation_;
    InletKernelWindow& kernel_;
    VirtualClock* clock_;
    CWinApp application_{"Orvantis"};
    HWND frameWindow_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::string programDir = std::filesystem::absolute(argv[0]).parent_path().string();
    std::optional<OrvantisOptions> options =
        OrvantisOptions::Parse({argv + 1, argv + argc}, programDir, error);
    if (!options)
        return Fail(OrvantisOptions::UsageError, error + "\n" + OrvantisOptions::Usage());
    if (options->help) {
        std::cout << OrvantisOptions::Usage();
        return OrvantisOptions::Success;
    }
    if (!HasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (!options->demo)
            return Fail(OrvantisOptions::Failure,
                        "no display to show the host on (set DISPLAY, or run the scripted "
                        "session with --demo)");
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    DemoEnvironment environment;
    if (options->demo) {
        if (!environment.Prepare(options->demoDir, error))
            return Fail(OrvantisOptions::Failure, error);
        environment.Configure(options->kernel, options->shortDemo);
    }
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    QApplication::setFont(PlatformFont::DialogFont());
    ControlClasses::Register();
    VirtualClock* clock = InstallSession(options->demo);
    CWindowSession& session = CWindowSession::Current();
    session.SetApplicationTitle("Orvantis");
    InletKernelMessages::RegisterAll();
    WriteHostSettings();

    ModuleLibrary module;
    if (!module.Load(options->modulePath, error))
        return Fail(OrvantisOptions::ModuleFailure, error);
    int result = OrvantisOptions::Failure;
    {
        InletKernelWindow kernel(options->kernel);
        if (!kernel.Open(error))
            return Fail(OrvantisOptions::Failure, "the simulated inlet kernel did not start: " + error);
        QtPresentation::Options presentationOptions;
        presentationOptions.installHandlers = !options->demo;
        QtPresentation presentation(session, presentationOptions);
        HostRun run(*options, presentation, kernel, clock);
        result = run.Run(environment);
    }
    // Every object of the module has gone with the frame; only now may the module go.
    session.DispatchPending();
    module.Unload();
    return result;
}
