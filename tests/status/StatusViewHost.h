#pragma once
// The host's side of a status view for a test: an application whose main window is a host frame, the
// view made by its run-time class (or a given one) as the frame's pane, and the status messages sent
// to the view's window as the inlet kernel sends them, directly or wrapped in copy-data.

#include "host/framework/CGenericFrame.h"
#include "platform/frames/CWinApp.h"
#include "platform/testing/TestSession.h"
#include "status/CCorvanMirelStatus.h"
#include "status/CCorvanMirelStatusView.h"
#include "status/CInletSystemStatus.h"
#include "status/CStatusCommandMenu.h"

#include <string>
#include <vector>

// A command menu that keeps every record the status view hands it.
class RecordingStatusMenu : public CStatusCommandMenu {
public:
    explicit RecordingStatusMenu(const char* resourceName);
    void SetStatus(const CCorvanMirelStatus& record) override { received.push_back(record); }

    std::vector<CCorvanMirelStatus> received;
};

class StatusViewHost {
public:
    explicit StatusViewHost(TestSession& session);
    ~StatusViewHost();
    StatusViewHost(const StatusViewHost&) = delete;
    StatusViewHost& operator=(const StatusViewHost&) = delete;

    // The view in gradient mode `mode`, made by its run-time class unless one is given; the frame's pane.
    CCorvanMirelStatusView& Open(int mode, CCorvanMirelStatusView* made = nullptr);
    CCorvanMirelStatusView& View() const { return *m_view; }
    HWND Window() const { return m_view->GetSafeHwnd(); }
    template <class Page> Page& PageAt(int index) const {
        return static_cast<Page&>(*m_view->GetPage(index));
    }

    // The menus, held by the frame; null until added.
    RecordingStatusMenu* AddMenu(const char* resourceName);

    LRESULT Send(UINT message, const void* bytes);
    LRESULT SendCopyData(UINT message, const void* bytes, std::size_t count, WPARAM sender = 0);
    LRESULT SendCopyData(UINT message, const CCorvanMirelStatus& record, WPARAM sender = 0);
    LRESULT SendCopyData(UINT message, const CInletSystemStatus& record, WPARAM sender = 0);
    // The record as the inlet kernel reports it (StatusReport), so that the view refreshes all three
    // pages from it.
    void Report(const CCorvanMirelStatus& record);
    // A page the view would not hold (another template, or made by its class name) alone in the
    // host's frame, shown; FALSE when it could not be made.
    BOOL OpenInFrame(CGenericPropertyPage& page);

    // The caption text control `id` of the solvent page shows; "<no control>" when it has none.
    std::string SolventText(UINT id) const;
    // The state lamp `id` of the solvent page shows.
    int SolventLampState(UINT id) const;
    // Shows tab `index` as a person would, then what its field `id` painted last.
    std::vector<std::string> PaintedOnTab(int index, UINT id) const;

private:
    TestSession& m_session;
    CWinApp m_application;
    CGenericFrame* m_frame = new CGenericFrame;
    CCorvanMirelStatusView* m_view = nullptr;
    HWND m_frameWindow = nullptr;
};
