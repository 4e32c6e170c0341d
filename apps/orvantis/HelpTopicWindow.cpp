#include "apps/orvantis/HelpTopicWindow.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

HelpTopicWindow::HelpTopicWindow(std::string modulePath)
    : m_modulePath(std::move(modulePath))
    , m_window(std::make_unique<QWidget>())
    , m_text(new QPlainTextEdit(m_window.get())) {
    auto* layout = new QVBoxLayout(m_window.get());
    layout->addWidget(m_text);
    // A view that scrolls and lays out only what shows: a long topic costs what it holds, no more.
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_window->resize(460, 320);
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
    m_text->setPlainText(QString::fromStdString(topic->text));
    m_window->show();
    m_window->raise();
    return TRUE;
}

bool HelpTopicWindow::IsShown() const {
    return m_window->isVisible();
}

std::string HelpTopicWindow::Text() const {
    return m_text->toPlainText().toStdString();
}

bool HelpTopicWindow::Scrolls() const {
    return m_text->verticalScrollBar()->maximum() > 0;
}
