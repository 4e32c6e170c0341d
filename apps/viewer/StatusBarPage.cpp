/*
 * Starts the run, makes a frame, creates the bar in it and polls once before the frame is fitted
 * and shown, so the bar has had a poll when it appears. A step that fails returns null with the
 * reason in error.
 */
#include "StatusBarPage.h"

#include "platform/frames/CFrameWnd.h"
#include "platform/window/WindowApi.h"
#include "status/CCorvanMirelStatusDialogBar.h"

namespace {

// The id the host docks its status bar with.
constexpr int kBarId = 0xE805;

} // namespace

StatusBarPage::StatusBarPage(const ViewerOptions& options)
    : m_run(options) {}

StatusBarPage::~StatusBarPage() {
    // The frame may have deleted itself with its window, so the handle kept apart is asked first;
    // m_frame is used only while that window exists.
    if (m_frameWindow != nullptr && IsWindow(m_frameWindow))
        m_frame->DestroyWindow();
}

HWND StatusBarPage::Open(std::string& error) {
    if (!m_run.Start(error))
        return nullptr;
    m_frame = new CFrameWnd;
    if (!m_frame->Create(nullptr, "Orvantis", WS_OVERLAPPED | WS_CAPTION, CRect(0, 0, 200, 600))) {
        delete m_frame;
        m_frame = nullptr;
        error = "the host frame could not be made";
        return nullptr;
    }
    m_frameWindow = m_frame->GetSafeHwnd();
    m_bar.reset(dynamic_cast<CCorvanMirelStatusDialogBar*>(
        CRuntimeClass::CreateObject("CCorvanMirelStatusDialogBar")));
    if (m_bar == nullptr || !m_bar->Create(m_frame, kBarId, 0, CPoint())) {
        error = "the status dialog bar could not be made";
        return nullptr;
    }
    // The first poll now rather than after a second.
    m_bar->TransferStatusData();
    FitFrameToBar();
    m_frame->ShowWindow(SW_SHOW);
    return m_bar->GetSafeHwnd();
}

void StatusBarPage::FitFrameToBar() {
    const CSize bar = m_bar->m_sizeDefault;
    CRect frame;
    CRect client;
    m_frame->GetWindowRect(&frame);
    m_frame->GetClientRect(&client);
    // Adds what the borders and caption take: a bar 180 wide in a frame 200 wide outside and 194
    // inside needs 180 + 200 - 194 = 186.
    m_frame->MoveWindow(0, 0, bar.cx + frame.Width() - client.Width(),
                        bar.cy + frame.Height() - client.Height());
    m_bar->MoveWindow(0, 0, bar.cx, bar.cy);
}
