#pragma once
// The host's help viewer for its modules' plain text help files (HelpTopics): a request for a topic
// found in the file beside the module shows the topic's title and words in a window of its own;
// every other request goes to the help handler that was installed before.

#include "apps/orvantis/HelpTopics.h"
#include "platform/system/HelpViewer.h"

#include <memory>
#include <string>

class QLabel;
class QWidget;

class HelpTopicWindow {
public:
    explicit HelpTopicWindow(std::string modulePath);
    ~HelpTopicWindow();
    HelpTopicWindow(const HelpTopicWindow&) = delete;
    HelpTopicWindow& operator=(const HelpTopicWindow&) = delete;

    BOOL Show(const HelpRequest& request);

private:
    std::string m_modulePath;
    std::unique_ptr<QWidget> m_window;
    QLabel* m_text;
    HelpViewer::Handler m_previous;
};
