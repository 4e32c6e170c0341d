/*
 * Turns a point on a widget into a mouse event on the top-level window that holds it, mapping the
 * point to that window's coordinates. Keys go to the same window without a point, and Qt passes
 * them to the focus. A click is a press and a release at one point.
 */
#include "QtPersonInput.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// The window handle exists only once the top-level widget has its native window, so show it first.
QWindow& TopLevelOf(const QWidget& widget) {
    return *widget.window()->windowHandle();
}

QPoint InTopLevel(const QWidget& widget, QPoint local) {
    return widget.mapTo(widget.window(), local);
}

} // namespace

void QtPersonInput::PressOn(QWidget& widget, QPoint local) {
    QTest::mousePress(&TopLevelOf(widget), Qt::LeftButton, {}, InTopLevel(widget, local));
}

void QtPersonInput::MoveOn(QWidget& widget, QPoint local) {
    QTest::mouseMove(&TopLevelOf(widget), InTopLevel(widget, local));
}

void QtPersonInput::ReleaseOn(QWidget& widget, QPoint local) {
    QTest::mouseRelease(&TopLevelOf(widget), Qt::LeftButton, {}, InTopLevel(widget, local));
}

void QtPersonInput::ClickOn(QWidget& widget, QPoint local) {
    PressOn(widget, local);
    ReleaseOn(widget, local);
}

void QtPersonInput::DoubleClickOn(QWidget& widget, QPoint local) {
    QTest::mouseDClick(&TopLevelOf(widget), Qt::LeftButton, {}, InTopLevel(widget, local));
}

void QtPersonInput::KeyOn(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&TopLevelOf(widget), key, modifiers);
}

void QtPersonInput::TypeOn(QWidget& widget, const QString& text) {
    for (const QChar character : text)
        QTest::keyClick(&TopLevelOf(widget), character.toLatin1());
}
