#pragma once
// Hands a person's mouse and key events on a widget to the platform's input, exactly as a test
// gives them, and keeps them from the widget: a Qt widget never changes its own state, the
// platform changes it and the presentation shows the change.

#include "platform/base/Types.h"

#include <QObject>

class QKeyEvent;
class QMouseEvent;
class QWidget;

class InputForwarder : public QObject {
public:
    // With DoubleClicks, Qt's double-click press is the platform's (WM_LBUTTONDBLCLK to a class that
    // wants it); without, it is one more press.
    enum Kind {
        Mouse = 1,
        Keys = 2,
        DoubleClicks = 4,
        MouseAndKeys = Mouse | Keys,
        All = Mouse | Keys | DoubleClicks
    };

    // Watches `widget` (and is owned by it); key events go to `window`, mouse events to the
    // window under the pointer.
    InputForwarder(HWND window, QWidget& widget, Kind kinds = MouseAndKeys);

    // What a key press does on the platform: the focus moves to `window` first.
    static void ForwardKey(HWND window, const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ForwardMouse(const QMouseEvent& event) const;

    HWND m_window;
    QWidget& m_widget;
    Kind m_kinds;
};
