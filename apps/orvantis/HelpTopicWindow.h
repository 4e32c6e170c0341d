#pragma once
// The host's help viewer for its modules' plain text help files (HelpTopics): the file's topics are
// listed by title at the top, and a topic chosen there, or asked for by a view, shows its title and
// words below; Help Contents (HELP_FINDER, HELP_INDEX) opens the list. A file beside the module that
// has no such topics leaves the request to the help handler that was installed before. The words
// scroll. The window opens where it was last, else centred over the window the person works in.

#include "apps/orvantis/HelpTopics.h"
#include "platform/system/HelpViewer.h"

#include <memory>
#include <string>
#include <vector>

class QListWidget;
class RememberedPlace;
class QPlainTextEdit;
class QWidget;

class HelpTopicWindow {
public:
    explicit HelpTopicWindow(std::string modulePath);
    ~HelpTopicWindow();
    HelpTopicWindow(const HelpTopicWindow&) = delete;
    HelpTopicWindow& operator=(const HelpTopicWindow&) = delete;

    static constexpr const char* ChooseNote = "Choose a topic above to read it.";
    static constexpr const char* PlacementName = "Help";

    BOOL Show(const HelpRequest& request);
    // What a person sees: whether the window is shown, its title, the topics listed, the words
    // shown, and whether they scroll.
    bool IsShown() const;
    std::string Title() const;
    std::vector<std::string> Contents() const;
    std::string Text() const;
    bool Scrolls() const;
    // The list a person chooses a topic from.
    QListWidget& ContentsList() const { return *m_contents; }

private:
    // Lists the file's topics; false when it has none.
    bool ListContents(const std::string& path);
    void ShowTopic(const HelpTopic& topic);
    void ShowChosenTopic(int row);
    void Open();

    std::string m_modulePath;
    std::unique_ptr<QWidget> m_window;
    QListWidget* m_contents;
    QPlainTextEdit* m_text;
    // Owned by the window.
    RememberedPlace* m_place;
    // The file listed and the numbers of its topics, row by row.
    std::string m_path;
    std::vector<std::uintptr_t> m_numbers;
    HelpViewer::Handler m_previous;
};
