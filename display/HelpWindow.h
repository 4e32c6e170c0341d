#pragma once
// A small window showing which help topic was asked for: the help file, the request and its topic.

#include "platform/system/HelpViewer.h"

#include <memory>

class QLabel;
class QWidget;

class HelpWindow {
public:
    HelpWindow();
    ~HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // HELP_QUIT closes the window; every other request shows it.
    BOOL Show(const HelpRequest& request);
    bool IsShown() const;
    // What the window says, for tests.
    std::string Text() const;

private:
    std::unique_ptr<QWidget> m_window;
    QLabel* m_text;
};
