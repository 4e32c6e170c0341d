// orvantis: the host application with the instrument module and the simulated LC. With a display it
// opens the host for a person; with --demo it runs the scripted session (offscreen without a display).

#include "apps/inletkernel/InletKernelWindow.h"
#include "apps/orvantis/HelpTopicWindow.h"
#include "apps/orvantis/HostDefaults.h"
#include "apps/orvantis/ModuleLibrary.h"
#include "apps/orvantis/OrvantisOptions.h"
#include "apps/orvantis/OrvantisRun.h"
#include "apps/orvantis/demo/DemoEnvironment.h"
#include "apps/orvantis/demo/DemoSession.h"
#include "apps/orvantis/demo/OffscreenNotices.h"
#include "display/PlatformFont.h"
#include "display/QtPresentation.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "platform/controls/ControlClasses.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/VirtualClock.h"

#include <QApplication>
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
    if (options->demo)
        OffscreenNotices::Quiet();
    QApplication::setFont(PlatformFont::DialogFont());
    ControlClasses::Register();
    VirtualClock* clock = InstallSession(options->demo);
    CWindowSession& session = CWindowSession::Current();
    session.Prompts().SetApplicationTitle("Orvantis");
    InletKernelMessages::RegisterAll();
    WriteHostSettings();

    ModuleLibrary module;
    if (!module.Load(options->modulePath, error))
        return Fail(OrvantisOptions::ModuleFailure, error);
    int result = OrvantisOptions::Failure;
    {
        InletKernelWindow kernel(options->kernel);
        // A kernel of its own process is started by the host's watch of it, once the frame is there.
        const bool inProcess = options->kernelMode == OrvantisOptions::KernelMode::InProcess;
        if (inProcess && !kernel.Open(error))
            return Fail(OrvantisOptions::Failure, "the simulated inlet kernel did not start: " + error);
        QtPresentation::Options presentationOptions;
        presentationOptions.installHandlers = !options->demo;
        QtPresentation presentation(session, presentationOptions);
        // The module's help topics in words, beside the module; in the scripted session too.
        const HelpTopicWindow help(options->modulePath);
        OrvantisRun run(*options, presentation, kernel, clock);
        result = run.Run([&](const OrvantisRun::Parts& parts) {
            return DemoSession::RunOnHost(parts, environment, options->shortDemo);
        });
    }
    // Every object of the module has gone with the frame; only now may the module go.
    session.DispatchPending();
    module.Unload();
    // The host's numbered status items end with the host; its kernel, which wrote them too, has ended.
    OrvStatusItems(CShareMem::Access::Write).Remove();
    return result;
}
