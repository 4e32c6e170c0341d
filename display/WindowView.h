#pragma once
// One platform window shown as a Qt widget. The view keeps the widget's geometry, visibility,
// enabled state and text in step with the platform's record; the views of controls also follow
// their control's own state. The platform is the one source of truth: a view only reads it.

#include "platform/base/Types.h"

#include <QPointer>
#include <QWidget>
#include <string>

struct WindowRecord;

class WindowView {
public:
    WindowView(HWND window, QWidget* widget);
    // Deletes the widget once control is back in the event loop (the view may end inside one
    // of the widget's own events).
    virtual ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    HWND Window() const { return m_window; }
    QWidget* Widget() const { return m_widget.data(); }
    // False when the window's children are parts of this control that its widget draws itself.
    virtual bool ShowsChildren() const { return true; }
    // The widget the widgets of the window's children go into.
    virtual QWidget* ChildParent() const { return Widget(); }

    void RefreshAll();
    virtual void RefreshGeometry();
    void RefreshShown();
    void RefreshEnabled();
    virtual void RefreshText();
    // `aspect` says what changed (ControlAspect), 0 when anything may have.
    virtual void RefreshState(int aspect);
    virtual void RefreshPainting();
    void TakeFocus();

protected:
    const WindowRecord* Record() const;
    std::string Text() const;
    DWORD Style() const;
    bool IsTopLevel() const;

private:
    HWND m_window;
    QPointer<QWidget> m_widget;
};
