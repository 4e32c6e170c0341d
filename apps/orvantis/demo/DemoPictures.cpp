/*
 * Writes the session's PNG files from three sources: a platform window's widget, a top-level Qt
 * window found by title, and a message box built just for its picture. Each source is grabbed only
 * after the presentation has caught up, and a name joins m_written only once its file is saved.
 */
#include "apps/orvantis/demo/DemoPictures.h"

#include "display/QtPresentation.h"
#include "platform/window/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>

namespace {

QMessageBox::Icon IconOf(UINT flags) {
    // The icon is a field of several bits within the flags, so it is masked out and compared
    // whole.
    switch (flags & MB_ICONMASK) {
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(UINT flags) {
    switch (flags & MB_TYPEMASK) {
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    // Types not listed above are drawn with a single OK button.
    default:
        return QMessageBox::Ok;
    }
}

} // namespace

DemoPictures::DemoPictures(QtPresentation& presentation, std::string folder)
    : m_presentation(presentation)
    , m_folder(std::move(folder)) {}

void DemoPictures::BringUpToDate() {
    // Twice: what the first round paints may ask for more painting.
    for (int round = 0; round < 2; ++round) {
        m_presentation.Synchronize();
        QApplication::processEvents();
    }
}

bool DemoPictures::TakeWindow(HWND window, const std::string& name) {
    BringUpToDate();
    QWidget* widget = m_presentation.WidgetOf(window);
    // A window without a widget gives false, just as a failed save does.
    if (widget == nullptr || !widget->grab().save(QString::fromStdString(PathOf(name)), "PNG"))
        return false;
    m_written.push_back(name);
    return true;
}

bool DemoPictures::TakeHostWindow(const std::string& title, const std::string& name) {
    BringUpToDate();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The title must match in full, and the first visible match decides: if saving it fails,
        // no other window is tried.
        if (!window->isVisible() || window->windowTitle().toStdString() != title)
            continue;
        if (!window->grab().save(QString::fromStdString(PathOf(name)), "PNG"))
            return false;
        m_written.push_back(name);
        return true;
    }
    return false;
}

bool DemoPictures::TakeMessageBox(const std::string& text, const std::string& caption, UINT flags,
                                  const std::string& name) {
    BringUpToDate();
    QMessageBox box(IconOf(flags), QString::fromStdString(caption), QString::fromStdString(text),
                    ButtonsOf(flags));
    // Shown without a modal loop, so nothing waits for an answer; the events processed next let
    // the box lay itself out and paint before it is grabbed.
    box.show();
    QApplication::processEvents();
    const bool saved = box.grab().save(QString::fromStdString(PathOf(name)), "PNG");
    box.close();
    if (saved)
        m_written.push_back(name);
    return saved;
}
