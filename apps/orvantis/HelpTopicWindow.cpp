/*
 * Answers help requests by showing topics in one window, with a list of titles above the text. The
 * constructor installs Show as the help handler and the destructor puts the earlier one back. Show
 * reads the file through HelpTopics, refills the list and then shows the topic, or passes the
 * request to the earlier handler. Choosing a row later relies on the path and topic numbers that
 * the last successful ListContents stored.
 */
#include "apps/orvantis/HelpTopicWindow.h"

#include "apps/orvantis/layout/RememberedPlace.h"
#include "display/ScreenPlacement.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace {

// A pop-up request is treated like a plain topic request and ends up in the same window.
bool IsTopicRequest(UINT command) {
    return command == HELP_CONTEXT || command == HELP_CONTEXTPOPUP;
}

bool IsContentsRequest(UINT command) {
    return command == HELP_FINDER || command == HELP_INDEX;
}

} // namespace

HelpTopicWindow::HelpTopicWindow(std::string modulePath)
    : m_modulePath(std::move(modulePath))
    , m_window(std::make_unique<QWidget>())
    , m_contents(new QListWidget(m_window.get()))
    , m_text(new QPlainTextEdit(m_window.get()))
    , m_place(new RememberedPlace(*m_window, PlacementName)) {
    auto* layout = new QVBoxLayout(m_window.get());
    layout->addWidget(m_contents, 1);
    layout->addWidget(m_text, 3);
    // A view that scrolls and lays out only what shows: a long topic costs what it holds, no more.
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A topic is shown when a person clicks it or presses Enter on it: the list taking the focus as
    // the window opens marks its first row without anyone choosing it.
    const auto chosen = [this](QListWidgetItem* item) { ShowChosenTopic(m_contents->row(item)); };
    QObject::connect(m_contents, &QListWidget::itemClicked, m_contents, chosen);
    QObject::connect(m_contents, &QListWidget::itemActivated, m_contents, chosen);
    m_window->resize(520, 420);
    // Installed last, since a request runs Show, which needs the widgets made above.
    m_previous = HelpViewer::SetHandler([this](const HelpRequest& request) { return Show(request); });
}

HelpTopicWindow::~HelpTopicWindow() {
    // The place belongs to the window, which is destroyed only after this body, so it can still be
    // used here.
    m_place->Remember();
    HelpViewer::SetHandler(m_previous);
}

BOOL HelpTopicWindow::Show(const HelpRequest& request) {
    const std::string path = HelpTopics::Locate(request.file, m_modulePath);
    std::string error;
    if (IsTopicRequest(request.command)) {
        const std::optional<HelpTopic> topic = HelpTopics::Read(path, request.data, error);
        // The topic is read before the list is refilled, so a request for a missing topic leaves
        // the window as it was.
        if (!topic || !ListContents(path))
            return m_previous ? m_previous(request) : FALSE;
        ShowTopic(*topic);
    } else if (IsContentsRequest(request.command) && ListContents(path)) {
        m_contents->setCurrentRow(-1);
        m_window->setWindowTitle(QStringLiteral("Contents - Help"));
        m_text->setPlainText(QString::fromLatin1(ChooseNote));
    } else {
        return m_previous ? m_previous(request) : FALSE;
    }
    Open();
    return TRUE;
}

// Returns before anything is cleared when no topics are found, so the earlier list stays usable
// with its own path and numbers.
bool HelpTopicWindow::ListContents(const std::string& path) {
    std::string error;
    const std::vector<HelpTopic> topics = HelpTopics::ReadContents(path, error);
    if (topics.empty())
        return false;
    const QSignalBlocker quiet(m_contents);
    m_contents->clear();
    m_numbers.clear();
    for (const HelpTopic& topic : topics) {
        m_contents->addItem(QString::fromStdString(topic.title));
        // Kept in step with the rows: with topics 10, 25 and 30, row 1 stands for topic 25.
        m_numbers.push_back(topic.number);
    }
    m_path = path;
    return true;
}

void HelpTopicWindow::ShowTopic(const HelpTopic& topic) {
    // A number not listed gives the list's size: with 10, 25 and 30, topic 25 gives row 1, but
    // topic 40 gives 3, which becomes -1 and selects nothing. This can happen to a topic beyond
    // the MaxContents that are listed.
    const auto row = std::find(m_numbers.begin(), m_numbers.end(), topic.number) - m_numbers.begin();
    {
        const QSignalBlocker quiet(m_contents);
        m_contents->setCurrentRow(row < static_cast<long>(m_numbers.size()) ? static_cast<int>(row) : -1);
    }
    m_window->setWindowTitle(QString::fromStdString(topic.title + " - Help"));
    m_text->setPlainText(QString::fromStdString(topic.text));
}

// The file is read again: it may have changed since it was listed.
void HelpTopicWindow::ShowChosenTopic(int row) {
    if (row < 0 || row >= static_cast<int>(m_numbers.size()))
        return;
    std::string error;
    const std::optional<HelpTopic> topic =
        HelpTopics::Read(m_path, m_numbers[static_cast<std::size_t>(row)], error);
    // On failure the reason replaces the text, while the title and the list stay.
    if (topic)
        ShowTopic(*topic);
    else
        m_text->setPlainText(QString::fromStdString(error));
}

void HelpTopicWindow::Open() {
    // Asked before show(), which makes it true. A window already open is raised where it stands,
    // not placed again.
    const bool opening = !m_window->isVisible();
    m_window->show();
    if (opening && !m_place->Restore())
        ScreenPlacement::CentreOver(*m_window, QApplication::activeWindow());
    m_window->raise();
}

bool HelpTopicWindow::IsShown() const {
    return m_window->isVisible();
}

std::string HelpTopicWindow::Title() const {
    return m_window->windowTitle().toStdString();
}

std::vector<std::string> HelpTopicWindow::Contents() const {
    std::vector<std::string> titles;
    for (int row = 0; row < m_contents->count(); ++row)
        titles.push_back(m_contents->item(row)->text().toStdString());
    return titles;
}

std::string HelpTopicWindow::Text() const {
    return m_text->toPlainText().toStdString();
}

bool HelpTopicWindow::Scrolls() const {
    // The bar's maximum stays 0 while the whole text fits.
    return m_text->verticalScrollBar()->maximum() > 0;
}
