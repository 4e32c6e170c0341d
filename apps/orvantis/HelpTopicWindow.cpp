/*
 * Puts itself in front of the installed help handler, shows the topics it can read in one reused
 * window, and passes other requests on.
 */
#include "apps/orvantis/HelpTopicWindow.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

HelpTopicWindow::HelpTopicWindow(std::string modulePath)
    : m_modulePath(std::move(modulePath))
    , m_window(std::make_unique<QWidget>())
    , m_text(new QLabel(m_window.get())) {
    auto* layout = new QVBoxLayout(m_window.get());
    layout->addWidget(m_text);
    // Topic text is shown literally; a QLabel left to detect the format could render text that
    // looks like markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_window->resize(460, 320);
    // Comes last, when the window and label that Show uses exist. The handler holds this object's
    // address until the destructor puts the earlier one back.
    m_previous = HelpViewer::SetHandler([this](const HelpRequest& request) { return Show(request); });
}

HelpTopicWindow::~HelpTopicWindow() {
    HelpViewer::SetHandler(m_previous);
}

BOOL HelpTopicWindow::Show(const HelpRequest& request) {
    const bool topicRequest = request.command == HELP_CONTEXT || request.command == HELP_CONTEXTPOPUP;
    std::string error;
    const std::optional<HelpTopic> topic =
        topicRequest ? HelpTopics::Read(HelpTopics::Locate(request.file, m_modulePath), request.data, error)
                     : std::nullopt;
    if (!topic)
        return m_previous ? m_previous(request) : FALSE;
    m_window->setWindowTitle(QString::fromStdString(topic->title + " - Help"));
    m_text->setText(QString::fromStdString(topic->text));
    m_window->show();
    m_window->raise();
    return TRUE;
}
