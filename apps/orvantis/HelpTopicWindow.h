#pragma once
// The host's help viewer for its modules' plain text help files (HelpTopics): a request for a topic
// found in the file beside the module shows the topic's title and words in a window of its own;
// every other request goes to the help handler that was installed before. The words scroll.

#include "apps/orvantis/HelpTopics.h"
#include "platform/system/HelpViewer.h"

#include <memory>
#include <string>

class QPlainTextEdit;
class QWidget;

class HelpTopicWindow {
public:
    explicit HelpTopicWindow(std::string modulePath);
    ~HelpTopicWindow();
    HelpTopicWindow(const HelpTopicWindow&) = delete;
    HelpTopicWindow& operator=(const HelpTopicWindow&) = delete;

    BOOL Show(const HelpRequest& request);
    // What a person sees: whether the window is shown, the words in it, and whether they scroll.
    bool IsShown() const;
    std::string Text() const;
    bool Scrolls() const;

private:
    std::string m_modulePath;
    std::unique_ptr<QWidget> m_window;
    QPlainTextEdit* m_text;
    HelpViewer::Handler m_previous;
};
