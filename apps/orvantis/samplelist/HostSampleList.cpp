#include "apps/orvantis/samplelist/HostSampleList.h"

#include "apps/orvantis/samplelist/LastSampleList.h"
#include "apps/orvantis/samplelist/SampleListCommands.h"
#include "apps/orvantis/samplelist/SampleListCsv.h"
#include "apps/orvantis/samplelist/SampleListFile.h"
#include "platform/controls/ControlMessages.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

namespace {

constexpr const char* kCaption = "Orvantis";

} // namespace

HostSampleList::HostSampleList(StatusReportHook& reports, SampleQueue::Clock clock)
    : m_reports(reports)
    , m_clock(std::move(clock)) {}

BOOL HostSampleList::Create(CWnd* frame, UINT id) {
    m_frame = frame;
    return m_pane.Create(frame, id);
}

bool HostSampleList::OnCommand(UINT id) {
    namespace Commands = SampleListCommands;
    if (!IsEnabled(id))
        return true;
    switch (id) {
    case Commands::New:
        New();
        return true;
    case Commands::Open:
        WithChosenFile("Open Sample List", false, [this](const std::string& path) { Open(path); });
        return true;
    case Commands::Save:
        Save();
        return true;
    case Commands::SaveAs:
        WithChosenFile("Save Sample List As", true, [this](const std::string& path) { SaveAs(path); });
        return true;
    case Commands::ImportCsv:
        WithChosenFile("Import CSV", false, [this](const std::string& path) { ImportCsv(path); });
        return true;
    case Commands::ExportCsv:
        WithChosenFile("Export CSV", true, [this](const std::string& path) { ExportCsv(path); });
        return true;
    case Commands::Run:
        Run();
        return true;
    case Commands::Pause:
        PauseAfterCurrent();
        return true;
    case Commands::Resume:
        Resume();
        return true;
    case Commands::Abort:
        Abort();
        return true;
    case Commands::DeleteRow:
        m_list.Remove(static_cast<std::size_t>(SelectedRow()));
        Refresh();
        return true;
    case Commands::MoveRowUp:
        MoveSelected(-1);
        return true;
    case Commands::MoveRowDown:
        MoveSelected(1);
        return true;
    default:
        return false;
    }
}

bool HostSampleList::IsEnabled(UINT id) const {
    namespace Commands = SampleListCommands;
    const SampleQueue* queue = m_queue ? &m_queue->Queue() : nullptr;
    const bool underWay = queue != nullptr && queue->Current() != nullptr;
    switch (id) {
    case Commands::Run:
    case Commands::New:
    case Commands::Open:
    case Commands::SaveAs:
    case Commands::ImportCsv:
        return !underWay;
    case Commands::DeleteRow:
        return !underWay && SelectedRow() >= 0;
    case Commands::MoveRowUp:
        return !underWay && SelectedRow() > 0;
    case Commands::MoveRowDown:
        return !underWay && SelectedRow() >= 0 && SelectedRow() + 1 < static_cast<int>(m_list.Size());
    case Commands::Pause:
        return underWay && queue->GetState() == SampleQueue::State::Running;
    case Commands::Abort:
        return underWay;
    case Commands::Resume:
        return queue != nullptr && (queue->GetState() == SampleQueue::State::Pausing ||
                                    (!underWay && queue->NextPending() != nullptr &&
                                     (queue->GetState() == SampleQueue::State::Paused ||
                                      queue->GetState() == SampleQueue::State::Stopped)));
    default:
        return true;
    }
}

void HostSampleList::New() {
    m_list.Replace({});
    m_path.clear();
    m_queue.reset();
    Refresh();
}

bool HostSampleList::Open(const std::string& path) {
    std::vector<SampleRow> rows;
    std::string error;
    if (!SampleListFile::Load(path, rows, error)) {
        Tell("The sample list could not be opened: " + error, MB_ICONEXCLAMATION);
        return false;
    }
    if (const std::optional<std::string> refused = m_list.Replace(rows)) {
        Tell("The sample list could not be opened: " + *refused, MB_ICONEXCLAMATION);
        return false;
    }
    m_path = path;
    LastSampleList::Remember(path);
    const bool opened = OpenQueue();
    Refresh();
    return opened;
}

bool HostSampleList::SaveAs(const std::string& path) {
    std::string error;
    if (!SampleListFile::Save(path, m_list.Rows(), error)) {
        Tell("The sample list could not be saved: " + error, MB_ICONEXCLAMATION);
        return false;
    }
    if (path != m_path) {
        m_path = path;
        m_queue.reset();
    }
    LastSampleList::Remember(path);
    return true;
}

bool HostSampleList::Save() {
    if (m_path.empty()) {
        Tell("The sample list has no file yet: choose Save Sample List As.", MB_ICONINFORMATION);
        return false;
    }
    return SaveAs(m_path);
}

bool HostSampleList::ImportCsv(const std::string& path) {
    std::vector<SampleRow> rows;
    std::vector<std::string> problems;
    if (!SampleListCsv::Import(path, rows, problems)) {
        std::string text = "Nothing was imported from " + path + ":";
        for (const std::string& problem : problems)
            text += "\n" + problem;
        Tell(text, MB_ICONEXCLAMATION);
        return false;
    }
    if (const std::optional<std::string> refused = m_list.Replace(rows)) {
        Tell("Nothing was imported from " + path + ":\n" + *refused, MB_ICONEXCLAMATION);
        return false;
    }
    Refresh();
    return true;
}

bool HostSampleList::ExportCsv(const std::string& path) {
    std::string error;
    if (SampleListCsv::Export(path, m_list.Rows(), ',', error))
        return true;
    Tell("The sample list could not be exported: " + error, MB_ICONEXCLAMATION);
    return false;
}

bool HostSampleList::Run() {
    if (!Save() || (!m_queue && !OpenQueue()))
        return false;
    std::string problem;
    if (!m_queue->Queue().Start(m_list.Rows(), problem)) {
        Tell("The sample list could not be run: " + problem, MB_ICONEXCLAMATION);
        return false;
    }
    Refresh();
    return true;
}

void HostSampleList::PauseAfterCurrent() {
    if (m_queue)
        m_queue->Queue().PauseAfterCurrent();
}

void HostSampleList::Resume() {
    if (m_queue)
        m_queue->Queue().Resume();
}

void HostSampleList::Abort() {
    if (!m_queue)
        return;
    if (m_queue->Queue().Current() != nullptr &&
        ::MessageBox(m_frame != nullptr ? m_frame->GetSafeHwnd() : nullptr, abortQuestion, kCaption,
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_queue->Queue().Abort();
}

void HostSampleList::Refresh() {
    static const std::vector<InjectionRecord> none;
    m_pane.Show(m_list.Rows(), m_queue ? m_queue->Queue().Injections() : none);
}

int HostSampleList::SelectedRow() const {
    return m_pane.List().GetSafeHwnd() != nullptr ? m_pane.List().GetNextItem(-1, LVNI_SELECTED) : -1;
}

void HostSampleList::MoveSelected(int step) {
    const int from = SelectedRow();
    const int to = from + step;
    if (m_list.Move(static_cast<std::size_t>(from), static_cast<std::size_t>(to)))
        return;
    Refresh();
    m_pane.List().SetItemState(to, LVIS_SELECTED, LVIS_SELECTED);
}

bool HostSampleList::OpenQueue() {
    auto queue = std::make_unique<HostSampleQueue>(m_clock);
    std::string problem;
    if (!queue->Open(m_reports, m_path, problem)) {
        Tell("The sample list's queue could not be opened: " + problem, MB_ICONEXCLAMATION);
        return false;
    }
    m_queue = std::move(queue);
    m_queue->Queue().SetChanged([this](const std::string& problem) {
        Refresh();
        if (!problem.empty())
            Tell("The sample list's queue could not keep a change: " + problem, MB_ICONEXCLAMATION);
    });
    const SampleQueue& loaded = m_queue->Queue();
    if (loaded.GetState() == SampleQueue::State::Stopped && loaded.NextPending() != nullptr)
        Tell("The sample list stopped before it was through. Choose Resume to go on with " +
                 loaded.NextPending()->sample + ".",
             MB_ICONINFORMATION);
    return true;
}

void HostSampleList::Tell(const std::string& text, UINT icon) const {
    ::MessageBox(m_frame != nullptr ? m_frame->GetSafeHwnd() : nullptr, text.c_str(), kCaption, MB_OK | icon);
}
