#include "display/PaintedView.h"

#include "display/DisplayListPainter.h"
#include "display/InputForwarder.h"
#include "display/MenuBarView.h"
#include "display/PaintedWidget.h"
#include "display/PlatformColours.h"
#include "display/PlatformFont.h"
#include "platform/frames/FrameConstants.h"
#include "platform/frames/MenuApi.h"
#include "platform/gdi/SystemColours.h"
#include "platform/window/WindowRecord.h"

namespace {

// Disabled captions as the classic look draws them: grey ink readable on the dialog face, with a
// white emboss where the style etches disabled text. Qt's own grey all but vanishes on the face.
void UseClassicDisabledText(QPalette& palette) {
    const QColor grey = ToQColor(GetSysColor(COLOR_GRAYTEXT));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, grey);
    palette.setColor(QPalette::Disabled, QPalette::Light, ToQColor(GetSysColor(COLOR_BTNHIGHLIGHT)));
}

// `showsFace`: the widget fills what the window paints nothing on with the dialog face, and its
// children take the dialog font.
QWidget* MakeWidget(HWND window, QWidget* parent, bool showsFace) {
    auto* widget = new PaintedWidget(window, parent);
    if (showsFace) {
        // A top-level window shows the dialog face where it paints nothing itself.
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, ToQColor(GetSysColor(COLOR_BTNFACE)));
        UseClassicDisabledText(palette);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
        widget->setFont(PlatformFont::DialogFont());
    }
    widget->setFocusPolicy(Qt::ClickFocus);
    new InputForwarder(window, *widget);
    return widget;
}

} // namespace

PaintedView::PaintedView(HWND window, QWidget* parent)
    : WindowView(window, MakeWidget(window, parent, parent == nullptr)) {}

PaintedView::~PaintedView() = default;

QWidget* PaintedView::ChildParent() const {
    return m_menuBar != nullptr ? m_menuBar->Client() : Widget();
}

void PaintedView::RefreshGeometry() {
    WindowView::RefreshGeometry();
    if (m_menuBar != nullptr)
        m_menuBar->Place();
}

void PaintedView::RefreshPainting() {
    WindowView::RefreshPainting();
    // A text the field cannot show whole can still be read in full.
    const WindowRecord* record = Record();
    if (Widget() != nullptr && record != nullptr && record->displayList != nullptr)
        Widget()->setToolTip(DisplayListPainter::CutShortTexts(*record->displayList));
    if (m_menuBar != nullptr && m_menuBar->Client() != nullptr)
        m_menuBar->Client()->update();
}

void PaintedView::RefreshState(int aspect) {
    if (aspect == 0 || aspect == static_cast<int>(FrameAspect::MenuBar))
        RefreshMenuBar();
}

void PaintedView::RefreshMenuBar() {
    if (m_menuBar != nullptr)
        m_menuBar->Rebuild();
    else if (IsTopLevel() && Widget() != nullptr && GetMenu(Window()) != nullptr)
        m_menuBar = std::make_unique<MenuBarView>(Window(), *Widget(), MakeWidget(Window(), Widget(), true));
}
