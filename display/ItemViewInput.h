#pragma once
// Input on a Qt item view that shows a platform control's rows (the list box, the report list):
// keys go to the platform control, the wheel and the context menu are swallowed, and the mouse on
// the rows reaches OnRowsMouse while the control's window lives. Qt's own handling of the rows never
// runs: the platform decides what a click does.

#include "platform/base/Types.h"

#include <QEvent>
#include <QObject>

class QAbstractItemView;
class QMouseEvent;

class ItemViewInput : public QObject {
public:
    // Owned by the view.
    ItemViewInput(HWND window, QAbstractItemView& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    HWND Window() const { return m_window; }
    QAbstractItemView& View() const { return m_view; }
    // A press, release, double click or move on the rows.
    virtual void OnRowsMouse(QEvent::Type type, const QMouseEvent& mouse) = 0;
    // An event of a watched object other than the view and its rows; answers whether it is taken.
    virtual bool FilterOther(QObject* watched, const QEvent& event);

private:
    bool OnViewportMouse(QEvent& event);

    HWND m_window;
    QAbstractItemView& m_view;
    // Kept from the start: while the view is being destroyed it can no longer be asked for it.
    QObject* m_viewport;
};
