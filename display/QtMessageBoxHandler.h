#pragma once
// Message boxes as real QMessageBox dialogs: the caption, the text, the icon and the button set
// of the MB_ flags, the default button, and the answer as the platform's ID code.

#include "platform/window/MessageBoxHandler.h"

#include <functional>

class QWidget;

class QtMessageBoxHandler : public MessageBoxHandler {
public:
    // `widgetOf` finds the widget a box belongs over (nullptr for none).
    explicit QtMessageBoxHandler(std::function<QWidget*(HWND)> widgetOf);

    int Show(HWND owner, const std::string& text, const std::string& caption, UINT flags) override;

private:
    std::function<QWidget*(HWND)> m_widgetOf;
};
