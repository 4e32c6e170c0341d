// corvan-viewer: shows a dialog template of a resource script or module, or the module's status
// view, one of its pages or its status dialog bar fed with a record, in a real window, or writes it
// as a PNG picture.

#include "MethodRun.h"
#include "QtRuntimeFolder.h"
#include "ViewerOptions.h"
#include "ViewerPages.h"
#include "ViewerResources.h"
#include "display/PlatformFont.h"
#include "display/QtPresentation.h"
#include "host/controls/HostEmbeddedControls.h"
#include "platform/controls/ControlClasses.h"
#include "platform/system/TemporarySession.h"
#include "platform/window/CWindowSession.h"

#include <QApplication>
#include <QWidget>
#include <iostream>

namespace {

constexpr int kUsageError = 2;

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void ListTemplates(const ResourceModule& module) {
    for (const DialogTemplate& dialog : module.Script().Dialogs()) {
        std::cout << dialog.id.ToString();
        if (!dialog.caption.empty())
            std::cout << "\t" << dialog.caption;
        std::cout << "\n";
    }
}

bool LoadResources(const ViewerOptions& options, ViewerResources& resources, std::string& error) {
    if (!options.scriptPath.empty())
        return resources.LoadScript(options.scriptPath, error);
    return resources.LoadModule(options.moduleName,
                                QCoreApplication::applicationDirPath().toStdString() + "/../lib", error);
}

int WritePicture(QtPresentation& presentation, HWND window, const std::string& path) {
    // Twice: what the first round paints may ask for more painting.
    for (int round = 0; round < 2; ++round) {
        presentation.Synchronize();
        QApplication::processEvents();
    }
    QWidget* widget = presentation.WidgetOf(window);
    if (widget == nullptr || !widget->grab().save(QString::fromStdString(path), "PNG")) {
        std::cerr << "corvan-viewer: could not write the picture \"" << path << "\"\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<ViewerOptions> options = ViewerOptions::Parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "corvan-viewer: " << error << "\n" << ViewerOptions::Usage();
        return kUsageError;
    }
    if (options->help) {
        std::cout << ViewerOptions::Usage();
        return 0;
    }
    // Nothing of a running host's session is seen or changed, and nothing is left on disk: the run has
    // a session of its own, with a registry in memory, removed again when main returns.
    // Made first and removed last: the session's folder lies in it.
    const QtRuntimeFolder qtRuntimeFolder;
    const TemporarySession temporarySession("viewer", TemporarySession::MadeBase::RemoveIfEmpty);
    if (!HasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // A picture, a list or a report needs no screen; a window does.
        if (options->pngPath.empty() && !options->listTemplates && options->printPath.empty()) {
            std::cerr << "corvan-viewer: no display to show the window on (set DISPLAY, or write a picture "
                         "with --png)\n";
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    application.setFont(PlatformFont::DialogFont());
    if (options->ShowsMethod())
        return MethodRun::Run(*options);

    ViewerResources resources;
    const bool needsResources = !options->ShowsStatus();
    if (needsResources && !LoadResources(*options, resources, error)) {
        std::cerr << "corvan-viewer: " << error << "\n";
        return 1;
    }
    if (options->listTemplates) {
        ListTemplates(resources.Module());
        return 0;
    }
    ControlClasses::Register();
    HostEmbeddedControls::Register();
    CWindowSession& session = CWindowSession::Current();
    session.Prompts().SetApplicationTitle("Corvan Mirel Viewer");
    QtPresentation presentation(session);
    const std::unique_ptr<ViewerPage> page = ViewerPages::Make(*options, resources);
    const HWND window = page->Open(error);
    if (window == nullptr) {
        std::cerr << "corvan-viewer: " << error << "\n";
        return 1;
    }
    if (!options->pngPath.empty())
        return WritePicture(presentation, window, options->pngPath);
    presentation.SetWindowDestroyedHandler([window](HWND gone) {
        if (gone == window)
            QCoreApplication::quit();
    });
    presentation.Synchronize();
    return application.exec();
}
