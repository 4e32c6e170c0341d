/*
 * Copies a window's record into its widget, looking the record up afresh by handle at each
 * refresh, so no pointer to it is kept. The widget pointer turns null if Qt deletes the widget
 * first, for instance with its parent, and each use checks for that.
 */
#include "display/WindowView.h"

#include "display/PlatformColours.h"
#include "platform/resources/WindowStyles.h"
#include "platform/window/CWindowSession.h"

WindowView::WindowView(HWND window, QWidget* widget)
    : m_window(window)
    , m_widget(widget) {}

WindowView::~WindowView() {
    if (m_widget != nullptr) {
        // Hidden at once, since the deletion itself waits for the event loop.
        m_widget->hide();
        m_widget->deleteLater();
    }
}

void WindowView::RefreshAll() {
    RefreshGeometry();
    RefreshText();
    RefreshState(0);
    RefreshEnabled();
    // Visibility comes last, so a widget appears with its geometry, text and state already set.
    RefreshShown();
}

void WindowView::RefreshGeometry() {
    const WindowRecord* record = Record();
    if (record == nullptr || m_widget == nullptr)
        return;
    const CRect& r = record->rect;
    m_widget->setGeometry(r.left, r.top, r.Width(), r.Height());
}

void WindowView::RefreshShown() {
    if (m_widget != nullptr)
        m_widget->setVisible((Style() & WS_VISIBLE) != 0);
}

void WindowView::RefreshEnabled() {
    if (m_widget != nullptr)
        m_widget->setEnabled((Style() & WS_DISABLED) == 0);
}

void WindowView::RefreshText() {
    if (m_widget != nullptr && IsTopLevel())
        m_widget->setWindowTitle(ToQString(Text()));
}

void WindowView::RefreshState(int) {}

void WindowView::RefreshPainting() {
    if (m_widget != nullptr)
        m_widget->update();
}

void WindowView::TakeFocus() {
    // A widget that already has the focus is left alone, so focus that began in Qt is not set
    // again.
    if (m_widget != nullptr && !m_widget->hasFocus())
        m_widget->setFocus(Qt::OtherFocusReason);
}

const WindowRecord* WindowView::Record() const {
    return CWindowSession::Current().Windows().Find(m_window);
}

std::string WindowView::Text() const {
    const WindowRecord* record = Record();
    return record != nullptr ? record->text : std::string();
}

DWORD WindowView::Style() const {
    const WindowRecord* record = Record();
    // A missing record gives style 0, which reads as hidden, enabled and top-level.
    return record != nullptr ? record->style : 0;
}

bool WindowView::IsTopLevel() const {
    return (Style() & WS_CHILD) == 0;
}
