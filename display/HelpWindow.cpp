/*
 * Turns a help request into two lines of plain text in one reused window. Show hides that window
 * or rewrites its label and brings it up, so a later request replaces the text of an earlier one.
 */
#include "display/HelpWindow.h"

#include "display/PlatformColours.h"
#include "display/ScreenPlacement.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <utility>

namespace {

// Only the two topic commands include the request's data: HELP_CONTEXT with data 12 gives "Topic
// 12". A command outside the table is shown by its number.
QString DescribeCommand(const HelpRequest& request) {
    static constexpr std::array<std::pair<UINT, const char*>, 6> kCommands{{
        {HELP_CONTEXT, "Topic"},
        {HELP_CONTEXTPOPUP, "Topic"},
        {HELP_INDEX, "Contents"},
        {HELP_HELPONHELP, "Using help"},
        {HELP_FINDER, "Index"},
        {HELP_KEY, "Keyword"},
    }};
    for (const auto& [command, name] : kCommands) {
        if (command != request.command)
            continue;
        if (command == HELP_CONTEXT || command == HELP_CONTEXTPOPUP)
            return QStringLiteral("%1 %2").arg(QString::fromLatin1(name)).arg(request.data);
        return QString::fromLatin1(name);
    }
    return QStringLiteral("Request %1").arg(request.command);
}

} // namespace

HelpWindow::HelpWindow()
    : m_window(std::make_unique<QWidget>())
    , m_text(new QLabel(m_window.get())) {
    m_window->setWindowTitle(QStringLiteral("Help"));
    auto* layout = new QVBoxLayout(m_window.get());
    layout->addWidget(m_text);
    m_text->setTextFormat(Qt::PlainText);
    m_window->resize(320, 120);
}

// Defined here because unique_ptr needs the complete QWidget to delete it, and the header only
// declares that class.
HelpWindow::~HelpWindow() = default;

BOOL HelpWindow::Show(const HelpRequest& request) {
    if (request.command == HELP_QUIT) {
        m_window->hide();
        return TRUE;
    }
    m_text->setText(
        QStringLiteral("Help file: %1\n%2").arg(ToQString(request.file), DescribeCommand(request)));
    // Read before show(), which makes the window visible. A window already open is not centred
    // again, so it stays where the person moved it.
    const bool opening = !m_window->isVisible();
    m_window->show();
    if (opening)
        ScreenPlacement::CentreOver(*m_window, QApplication::activeWindow());
    m_window->raise();
    return TRUE;
}

bool HelpWindow::IsShown() const {
    return m_window->isVisible();
}

std::string HelpWindow::Text() const {
    return m_text->text().toStdString();
}
