#pragma once
// The sample list at work in the main window: the list being edited, its file, its pane under the
// frame's tabs and its queue. What cannot be done (a file refused, a CSV line refused) is told in
// a message box with every reason.

#include "apps/orvantis/samplelist/HostSampleQueue.h"
#include "apps/orvantis/samplelist/SampleList.h"
#include "apps/orvantis/samplelist/SampleListPane.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CWnd;
class StatusReportHook;

class HostSampleList {
public:
    static constexpr const char* abortQuestion =
        "A sample list is running. Are you sure you wish to abort it? The injection under way is stopped.";

    // The file a person chooses: to open (`forSaving` false) or to write, with the dialog's title.
    using FileChooser = std::function<std::optional<std::string>(const char* title, bool forSaving)>;

    HostSampleList(StatusReportHook& reports, SampleQueue::Clock clock = HostSampleQueue::SystemClock);
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    // A command of the Samples menu (SampleListCommands) but Show, which the frame does; false for
    // any other id.
    bool OnCommand(UINT id);
    // Whether the command can be chosen now: run, and what changes the list's file or rows, while
    // nothing runs (the row commands with a row selected); pause and abort while an injection is under way;
    // resume while paused or stopped with injections left. A command that cannot be chosen does nothing.
    bool IsEnabled(UINT id) const;

    BOOL Create(CWnd* frame, UINT id);
    SampleListPane& Pane() { return m_pane; }
    const SampleList& List() const { return m_list; }
    // The open list's file, empty for a new one.
    const std::string& Path() const { return m_path; }
    HostSampleQueue* Queue() const { return m_queue.get(); }

    void New();
    bool Open(const std::string& path);
    bool SaveAs(const std::string& path);
    bool Save();
    bool ImportCsv(const std::string& path);
    bool ExportCsv(const std::string& path);
    // The list's injections from the first; the list is saved first, as its queue lives beside it.
    bool Run();
    void PauseAfterCurrent();
    void Resume();
    // Asks first while an injection is under way.
    void Abort();
    void Refresh();
    // The row selected in the pane, or -1.
    int SelectedRow() const;

private:
    bool OpenQueue();
    // Moves the selected row by `step` and keeps it selected.
    void MoveSelected(int step);
    // The chosen file handed to `use`; nothing when no file was chosen.
    template <class Use> void WithChosenFile(const char* title, bool forSaving, Use use) {
        if (!m_chooser)
            return;
        if (const std::optional<std::string> path = m_chooser(title, forSaving))
            use(*path);
    }
    void Tell(const std::string& text, UINT icon) const;

    StatusReportHook& m_reports;
    SampleQueue::Clock m_clock;
    FileChooser m_chooser;
    CWnd* m_frame = nullptr;
    SampleList m_list;
    std::string m_path;
    SampleListPane m_pane;
    std::unique_ptr<HostSampleQueue> m_queue;
};
