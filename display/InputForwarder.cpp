/*
 * An event filter that turns Qt events on one widget into platform input calls. eventFilter sorts
 * events by the kinds asked for: mouse events go to ForwardMouse, which holds Shift and Control in
 * the platform during the call, and key presses go to ForwardKey. Both do nothing once the
 * platform window is gone, but the event is still kept from the widget.
 */
#include "display/InputForwarder.h"

#include "display/KeyMapping.h"
#include "display/PlatformPoint.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

MouseButton PlatformButton(Qt::MouseButton button) {
    return button == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
}

bool IsMouseEvent(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

bool IsSwallowedWithMouse(QEvent::Type type) {
    return type == QEvent::Wheel || type == QEvent::ContextMenu;
}

// A printable character typed without Control goes in as a character; everything else as a key.
bool IsTypedCharacter(const QKeyEvent& event) {
    // "a" passes; Enter's text is a control character and "é" lies above 0x7F, so both go on as
    // keys. The ASCII limit also means the UTF-8 text handed to TypeText is a single byte.
    const QString text = event.text();
    return text.size() == 1 && text[0].isPrint() && text[0].unicode() < 0x80 &&
           !event.modifiers().testFlag(Qt::ControlModifier);
}

// Shift and Control as the person holds them with the mouse event, held in the platform for its length
// (a Shift+click extends a selection); a key the platform already holds is left to its owner.
class HeldModifiers {
public:
    explicit HeldModifiers(Qt::KeyboardModifiers modifiers) {
        Hold(modifiers.testFlag(Qt::ShiftModifier), VK_SHIFT, m_shift);
        Hold(modifiers.testFlag(Qt::ControlModifier), VK_CONTROL, m_control);
    }
    ~HeldModifiers() {
        if (m_control)
            WindowInput::KeyUp(VK_CONTROL);
        if (m_shift)
            WindowInput::KeyUp(VK_SHIFT);
    }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;

private:
    // Records in `held` whether this object pressed the key, so that the destructor releases only
    // what was pressed here.
    static void Hold(bool wanted, UINT key, bool& held) {
        held = wanted && CWindowSession::Current().Input().GetKeyState(key) == 0;
        if (held)
            WindowInput::KeyDown(key);
    }
    bool m_shift = false;
    bool m_control = false;
};

} // namespace

InputForwarder::InputForwarder(HWND window, QWidget& widget, Kind kinds)
    : QObject(&widget)
    , m_window(window)
    , m_widget(widget)
    , m_kinds(kinds) {
    widget.installEventFilter(this);
}

void InputForwarder::ForwardKey(HWND window, const QKeyEvent& event) {
    CWindowSession& session = CWindowSession::Current();
    if (!session.Windows().IsWindow(window))
        return;
    if (IsTypedCharacter(event)) {
        WindowInput::TypeText(window, event.text().toStdString());
        return;
    }
    const UINT virtualKey = KeyMapping::VirtualKeyOf(event.key());
    // A key without a platform code is dropped before the focus is touched.
    if (virtualKey == 0)
        return;
    // PressKey is given no window, unlike TypeText, so the focus has to be on `window` before the
    // key is pressed.
    if (session.Input().GetFocus() != window)
        session.Input().SetFocus(window);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, which therefore counts as Shift held.
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
    WindowInput::PressKey(virtualKey, shift, event.modifiers().testFlag(Qt::ControlModifier));
}

bool InputForwarder::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_widget)
        return false;
    const QEvent::Type type = event->type();
    if ((m_kinds & Mouse) != 0 && IsMouseEvent(type)) {
        ForwardMouse(static_cast<const QMouseEvent&>(*event));
        return true;
    }
    if ((m_kinds & Mouse) != 0 && IsSwallowedWithMouse(type))
        return true;
    if ((m_kinds & Keys) != 0 && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        // Releases are taken from the widget but not passed on; ForwardKey acts on presses alone.
        if (type == QEvent::KeyPress)
            ForwardKey(m_window, static_cast<const QKeyEvent&>(*event));
        return true;
    }
    if ((m_kinds & Keys) != 0 && (type == QEvent::ShortcutOverride || type == QEvent::InputMethod)) {
        // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary KeyPress, which
        // this filter then forwards, instead of triggering a shortcut. Input method events are
        // consumed here and go no further.
        event->accept();
        return type == QEvent::InputMethod;
    }
    return false;
}

void InputForwarder::ForwardMouse(const QMouseEvent& event) const {
    if (!CWindowSession::Current().Windows().IsWindow(m_window))
        return;
    const CPoint point = PlatformPoint::FromLocal(m_window, event.position().toPoint());
    // Must stay a named local: the modifiers are released when it goes out of scope, after the
    // switch has delivered the event.
    const HeldModifiers held(event.modifiers());
    switch (event.type()) {
    case QEvent::MouseButtonDblClick:
        // The default kinds are 1 | 2 = 3, and 3 & 4 is 0, so a double click then goes in as
        // another MouseDown. With DoubleClicks set, only the left button gives a SecondPress.
        if ((m_kinds & DoubleClicks) != 0 && event.button() == Qt::LeftButton)
            WindowInput::SecondPress(point);
        else
            WindowInput::MouseDown(point, PlatformButton(event.button()));
        break;
    case QEvent::MouseButtonPress:
        WindowInput::MouseDown(point, PlatformButton(event.button()));
        break;
    case QEvent::MouseButtonRelease:
        WindowInput::MouseUp(point, PlatformButton(event.button()));
        break;
    // Only a move gets here, since IsMouseEvent admits just four types and the other three have
    // cases.
    default:
        WindowInput::MouseMove(point);
        break;
    }
}
