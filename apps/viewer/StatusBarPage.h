#pragma once
// The module's status dialog bar (CCorvanMirelStatusDialogBar), made by its run-time class and
// created in a host frame as the host docks it, polling the run's record from the status block and
// the shared-status items. The gradient mode and whether the host has a mass spectrometer choose
// which of its six templates it takes, as in the host.

#include "StatusRun.h"
#include "ViewerOptions.h"
#include "ViewerPage.h"

#include <memory>

class CCorvanMirelStatusDialogBar;
class CFrameWnd;

class StatusBarPage : public ViewerPage {
public:
    explicit StatusBarPage(const ViewerOptions& options);
    ~StatusBarPage() override;
    StatusBarPage(const StatusBarPage&) = delete;
    StatusBarPage& operator=(const StatusBarPage&) = delete;

    HWND Open(std::string& error) override;

private:
    void FitFrameToBar();

    StatusRun m_run;
    // Deletes itself with its window; the bar does not.
    CFrameWnd* m_frame = nullptr;
    HWND m_frameWindow = nullptr;
    std::unique_ptr<CCorvanMirelStatusDialogBar> m_bar;
};
