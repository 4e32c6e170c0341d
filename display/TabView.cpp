/*
 * Shows a tab control as a panel with a QTabBar along its top. A press on a tab goes to the
 * platform's control and not to the bar, which changes only when RefreshState copies the control's
 * tabs and current index into it. The panel takes the keyboard focus and forwards keys, while the
 * bar takes no focus.
 */
#include "display/TabView.h"

#include "display/InputForwarder.h"
#include "display/PlatformColours.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/TabControl.h"

#include <QFrame>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabBar>

namespace {

// The tab row along the top of a panel, as the platform lays it out.
class TabPanel : public QFrame {
public:
    TabPanel(HWND window, QWidget* parent)
        : QFrame(parent)
        , m_window(window)
        , m_bar(new QTabBar(this)) {
        setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        m_bar->setDrawBase(false);
        m_bar->setExpanding(false);
        m_bar->setFocusPolicy(Qt::NoFocus);
        m_bar->installEventFilter(this);
        setFocusPolicy(Qt::StrongFocus);
        new InputForwarder(window, *this, InputForwarder::Keys);
    }
    QTabBar* Bar() const { return m_bar; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QFrame::resizeEvent(event);
        m_bar->setGeometry(0, 0, width(), TabControl::kTabHeight);
        setContentsMargins(0, TabControl::kTabHeight, 0, 0);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_bar)
            return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress) {
            const int index = m_bar->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            // tabAt gives -1 beside the tabs. The window is checked because a widget is deleted
            // later than its window's view and may still receive events.
            if (index >= 0 && CWindowSession::Current().Windows().IsWindow(m_window))
                ControlInput::ClickTab(m_window, index);
        }
        // Returning true keeps these events from QTabBar, which would otherwise switch tabs by
        // itself on a click or a turn of the wheel.
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
               type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove || type == QEvent::Wheel;
    }

private:
    HWND m_window;
    QTabBar* m_bar;
};

} // namespace

TabView::TabView(HWND window, QWidget* parent)
    : WindowView(window, new TabPanel(window, parent)) {}

QTabBar* TabView::Bar() const {
    // The cast holds because the constructor always passes a TabPanel; the pointer is null once Qt
    // has deleted the panel.
    auto* panel = static_cast<TabPanel*>(Widget());
    return panel != nullptr ? panel->Bar() : nullptr;
}

void TabView::RefreshState(int) {
    QTabBar* bar = Bar();
    const TabControl* control = ControlBehaviour<TabControl>(Window());
    if (bar == nullptr || control == nullptr)
        return;
    // Keeps the bar from signalling a change of tab while its tabs are being rewritten.
    const QSignalBlocker blocker(bar);
    // Surplus tabs go from the end, and the rest are renamed in place. From five tabs to three,
    // indexes 4 and 3 are removed; from two to four, 0 and 1 are renamed and two are added.
    while (bar->count() > control->Count())
        bar->removeTab(bar->count() - 1);
    for (int index = 0; index < control->Count(); ++index) {
        const QString text = ToQString(control->Tabs()[static_cast<std::size_t>(index)].text);
        if (index < bar->count())
            bar->setTabText(index, text);
        else
            bar->addTab(text);
    }
    bar->setCurrentIndex(control->CurrentTab());
}
