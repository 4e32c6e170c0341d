/*
 * Builds a frame as the application's main window, places the status view in it and drives that
 * view through window messages. Open has to come before anything that reaches the view or its
 * pages, because the view pointer is null until then. The sending methods deliver synchronously
 * and then pump the session, so posted work and repaints are done before a test reads captions,
 * lamp states or display lists.
 */
#include "StatusViewHost.h"

#include "apps/viewer/StatusReport.h"
#include "config/ConfigurationStore.h"
#include "host/controls/ExtendedStaticTextControl.h"
#include "host/controls/IndicatorLampControl.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/StandardControl.h"
#include "platform/frames/FrameConstants.h"
#include "platform/gdi/DisplayList.h"
#include "platform/window/WindowApi.h"

RecordingStatusMenu::RecordingStatusMenu(const char* resourceName) {
    CreatePopupMenu();
    AppendMenu(MF_STRING, 1, "Command");
    SetResourceName(resourceName);
    SetCaption(resourceName);
}

StatusViewHost::StatusViewHost(TestSession& session)
    : m_session(session) {
    m_frame->Create(nullptr, "Orvantis", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 500));
    // The handle is stored apart from the frame pointer, because the frame object is gone once its
    // window is. The destructor can then ask whether the window still exists without touching the
    // object.
    m_frameWindow = m_frame->GetSafeHwnd();
    m_application.m_pMainWnd = m_frame;
}

// The frame deletes itself with its window, and the view with its own.
StatusViewHost::~StatusViewHost() {
    if (IsWindow(m_frameWindow))
        m_frame->DestroyWindow();
    // The application is a member and outlives this body, so it must not keep pointing at the
    // destroyed frame.
    m_application.m_pMainWnd = nullptr;
}

CCorvanMirelStatusView& StatusViewHost::Open(int mode, CCorvanMirelStatusView* made) {
    SetGradientMode(mode);
    m_view = made != nullptr
                 ? made
                 : static_cast<CCorvanMirelStatusView*>(GetCorvanMirelStatusViewViewClass()->CreateObject());
    m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), m_frame,
                   AFX_IDW_PANE_FIRST);
    m_frame->SetActiveView(m_view);
    // Called by hand, after the view has its window and is the frame's active view; the pump that
    // follows lets the first painting finish.
    m_view->OnInitialUpdate();
    m_session.DispatchPending();
    return *m_view;
}

RecordingStatusMenu* StatusViewHost::AddMenu(const char* resourceName) {
    auto* menu = new RecordingStatusMenu(resourceName);
    return m_frame->AddCommandMenu(menu) ? menu : nullptr;
}

LRESULT StatusViewHost::Send(UINT message, const void* bytes) {
    const LRESULT result = SendMessage(Window(), message, 0, reinterpret_cast<LPARAM>(bytes));
    m_session.DispatchPending();
    return result;
}

LRESULT StatusViewHost::SendCopyData(UINT message, const void* bytes, std::size_t count, WPARAM sender) {
    // A local descriptor is enough, since SendMessage returns only after the view has handled it.
    // The number to be delivered travels in dwData and the block's length in cbData.
    COPYDATASTRUCT copyData;
    copyData.dwData = message;
    copyData.cbData = static_cast<DWORD>(count);
    copyData.lpData = const_cast<void*>(bytes);
    const LRESULT result = SendMessage(Window(), WM_COPYDATA, sender, reinterpret_cast<LPARAM>(&copyData));
    m_session.DispatchPending();
    return result;
}

LRESULT StatusViewHost::SendCopyData(UINT message, const CCorvanMirelStatus& record, WPARAM sender) {
    // The serialised block has to stay alive in a local until the call below returns, because only
    // its address is passed on.
    const auto bytes = record.ToWire();
    return SendCopyData(message, bytes.data(), bytes.size(), sender);
}

LRESULT StatusViewHost::SendCopyData(UINT message, const CInletSystemStatus& record, WPARAM sender) {
    const auto bytes = record.ToWire();
    return SendCopyData(message, bytes.data(), bytes.size(), sender);
}

void StatusViewHost::Report(const CCorvanMirelStatus& record) {
    StatusReport::PublishStates(record);
    StatusReport::Send(Window(), record);
    m_session.DispatchPending();
}

BOOL StatusViewHost::OpenInFrame(CGenericPropertyPage& page) {
    if (!page.Create(m_frame))
        return FALSE;
    page.ShowWindow(SW_SHOW);
    m_session.DispatchPending();
    return TRUE;
}

std::string StatusViewHost::SolventText(UINT id) const {
    const CWnd* control = m_view->GetPage(0)->GetDlgItem(static_cast<int>(id));
    const auto* text =
        control == nullptr ? nullptr : ControlBehaviour<ExtendedStaticTextControl>(control->GetSafeHwnd());
    // A missing control and a control of another kind both give the same marker text.
    return text == nullptr ? "<no control>" : text->Caption();
}

int StatusViewHost::SolventLampState(UINT id) const {
    const CWnd* control = m_view->GetPage(0)->GetDlgItem(static_cast<int>(id));
    const auto* lamp =
        control == nullptr ? nullptr : ControlBehaviour<IndicatorLampControl>(control->GetSafeHwnd());
    // Minus one stands for a lamp that was not found.
    return lamp == nullptr ? -1 : lamp->State();
}

std::vector<std::string> StatusViewHost::PaintedOnTab(int index, UINT id) const {
    // The tab is clicked and the session pumped first, so that the page has been shown and painted
    // by the time its display list is read.
    ControlInput::ClickTab(m_view->GetTabControl().GetSafeHwnd(), index);
    m_session.DispatchPending();
    const CWnd* control = m_view->GetPage(index)->GetDlgItem(static_cast<int>(id));
    if (control == nullptr)
        return {"<no control>"};
    return control->GetDisplayList().Texts();
}
