#include "display/PaintedView.h"

#include "display/InputForwarder.h"
#include "display/PaintedWidget.h"
#include "display/PlatformColors.h"
#include "platform/gdi/SystemColors.h"

namespace {

QWidget* MakeWidget(HWND window, QWidget* parent) {
    auto* widget = new PaintedWidget(window, parent);
    if (parent == nullptr) {
        // A top-level window shows the dialog face where it paints nothing itself.
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, ToQColor(GetSysColor(COLOR_BTNFACE)));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    widget->setFocusPolicy(Qt::ClickFocus);
    new InputForwarder(window, *widget);
    return widget;
}

} // namespace

PaintedView::PaintedView(HWND window, QWidget* parent)
    : WindowView(window, MakeWidget(window, parent)) {}
