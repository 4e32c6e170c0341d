#pragma once
// The module's status view (CCorvanMirelStatusView), made by its run-time class as the host makes it,
// as the pane of a host frame, and fed the run's record through real status messages to its window.
// Either the whole view with its three tabs, or one of its pages with that tab shown (the window the
// page lies in is still the view's).

#include "StatusRun.h"
#include "ViewerOptions.h"
#include "ViewerPage.h"

class CCorvanMirelStatusView;
class CGenericFrame;

class StatusViewPage : public ViewerPage {
public:
    explicit StatusViewPage(const ViewerOptions& options);
    ~StatusViewPage() override;
    StatusViewPage(const StatusViewPage&) = delete;
    StatusViewPage& operator=(const StatusViewPage&) = delete;

    HWND Open(std::string& error) override;

private:
    BOOL MakeView(std::string& error);
    // The frame's size for the view to show its pages whole.
    void FitFrameToPages();
    void ShowTab(int index);

    StatusRun m_run;
    // The tab to show alone; -1 for the whole view.
    int m_pageIndex;
    // Each deletes itself with its window.
    CGenericFrame* m_frame = nullptr;
    CCorvanMirelStatusView* m_view = nullptr;
    HWND m_frameWindow = nullptr;
};
