/*
 * Paints a platform window's display list and turns Qt's close request into WM_CLOSE. The window
 * is looked up by handle each time, so a widget that outlives it paints nothing.
 */
#include "display/PaintedWidget.h"

#include "display/DisplayListPainter.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/WindowMessages.h"

#include <QCloseEvent>
#include <QPainter>

PaintedWidget::PaintedWidget(HWND window, QWidget* parent)
    : QWidget(parent)
    , m_window(window) {}

void PaintedWidget::paintEvent(QPaintEvent*) {
    const WindowRecord* record = CWindowSession::Current().Windows().Find(m_window);
    if (record == nullptr || record->displayList == nullptr)
        return;
    QPainter painter(this);
    DisplayListPainter::Paint(painter, *record->displayList);
}

void PaintedWidget::closeEvent(QCloseEvent* event) {
    // Keeps Qt from hiding the widget on its own.
    event->ignore();
    CWindowSession& session = CWindowSession::Current();
    if (!session.Windows().IsWindow(m_window))
        return;
    // Handling WM_CLOSE may destroy the window, so no member is used after this call.
    session.Send(m_window, WM_CLOSE, 0, 0);
    session.DispatchPending();
}
