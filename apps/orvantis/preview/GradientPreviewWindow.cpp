#include "apps/orvantis/preview/GradientPreviewWindow.h"

#include "apps/preview/GradientChartView.h"
#include "apps/preview/GradientPreview.h"
#include "apps/preview/MethodFileReader.h"

#include <filesystem>

GradientPreviewWindow::GradientPreviewWindow()
    : view_(std::make_unique<GradientChartView>()) {
    view_->setWindowTitle(Title);
}

GradientPreviewWindow::~GradientPreviewWindow() = default;

void GradientPreviewWindow::ShowMethod(const std::string& path, int left, int top) {
    Load(path);
    if (!view_->isVisible())
        view_->move(left, top);
    view_->show();
    view_->raise();
}

void GradientPreviewWindow::MethodChanged(const std::string& path) {
    if (IsShown())
        Load(path);
}

bool GradientPreviewWindow::IsShown() const {
    return view_->isVisible();
}

void GradientPreviewWindow::Load(const std::string& path) {
    const QString name = QString::fromStdString(std::filesystem::path(path).filename().string());
    view_->setWindowTitle(path.empty() ? QString(Title) : QString("%1 - %2").arg(Title, name));
    if (path.empty()) {
        view_->ShowProblem("Untitled", "the method is shown once it is saved");
        return;
    }
    std::string error;
    const std::optional<CorvanMirelMethod> method = MethodFileReader::Read(path, error);
    if (method)
        view_->ShowPreview(GradientPreview(MethodProgram(*method)), name);
    else
        view_->ShowProblem(name, QString::fromStdString(error));
}
