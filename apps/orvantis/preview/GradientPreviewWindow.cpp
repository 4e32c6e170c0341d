/*
 * Shows a method file as a gradient chart in a window of its own. ShowMethod and MethodChanged
 * both go through Load, which reads the file afresh and hands the view either a preview or a
 * problem text.
 */
#include "apps/orvantis/preview/GradientPreviewWindow.h"

#include "apps/orvantis/layout/RememberedPlace.h"
#include "apps/preview/GradientChartView.h"
#include "apps/preview/GradientPreview.h"
#include "apps/preview/MethodFileReader.h"
#include "display/ScreenPlacement.h"

#include <QApplication>
#include <filesystem>

// The view must be made before the RememberedPlace, which takes it as its Qt parent and is deleted
// with it.
GradientPreviewWindow::GradientPreviewWindow()
    : m_view(std::make_unique<GradientChartView>())
    , m_place(new RememberedPlace(*m_view, PlacementName)) {
    m_view->setWindowTitle(Title);
}

GradientPreviewWindow::~GradientPreviewWindow() {
    // The view is a member and still exists here, so a window left open is remembered too.
    m_place->Remember();
}

void GradientPreviewWindow::ShowMethod(const std::string& path, int left, int top) {
    Load(path);
    // Asked before show(), which makes it true; a window already open is not moved.
    const bool opening = !m_view->isVisible();
    m_view->show();
    if (opening && !m_place->Restore())
        ScreenPlacement::PlaceOrCentreOver(*m_view, QPoint(left, top), QApplication::activeWindow());
    m_view->raise();
}

void GradientPreviewWindow::MethodChanged(const std::string& path) {
    // A hidden window skips the reading, as ShowMethod loads the file anyway.
    if (IsShown())
        Load(path);
}

bool GradientPreviewWindow::IsShown() const {
    return m_view->isVisible();
}

void GradientPreviewWindow::Load(const std::string& path) {
    const QString name = QString::fromStdString(std::filesystem::path(path).filename().string());
    m_view->setWindowTitle(path.empty() ? QString(Title) : QString("%1 - %2").arg(Title, name));
    if (path.empty()) {
        m_view->ShowProblem("Untitled", "the method is shown once it is saved");
        return;
    }
    std::string error;
    const std::optional<CorvanMirelMethod> method = MethodFileReader::Read(path, error);
    if (method)
        m_view->ShowPreview(GradientPreview(MethodProgram(*method)), name);
    else
        m_view->ShowProblem(name, QString::fromStdString(error));
}
