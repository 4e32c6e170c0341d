#pragma once
// A person's mouse and keys on the presentation's widgets as the windowing system hands them over:
// to the top-level window under the pointer, at the point given in the widget's own coordinates, so
// an open popup list or menu takes them as it would from a real pointer.

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

class QtPersonInput {
public:
    static void PressOn(QWidget& widget, QPoint local);
    static void MoveOn(QWidget& widget, QPoint local);
    static void ReleaseOn(QWidget& widget, QPoint local);
    static void ClickOn(QWidget& widget, QPoint local);
    static void DoubleClickOn(QWidget& widget, QPoint local);
    static void KeyOn(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Each character of `text` typed as a key stroke, to the window that has the focus.
    static void TypeOn(QWidget& widget, const QString& text);
};
