#include "platform/frames/CWinApp.h"

#include "platform/frames/CFrameWnd.h"
#include "platform/window/CWindowSession.h"

#include <algorithm>
#include <vector>

namespace {

// Live applications, the current one last.
std::vector<CWinApp*>& LiveApps() {
    // Made on first use, so an application object with static storage can register itself whatever
    // the order of initialisation between files.
    static std::vector<CWinApp*> apps;
    return apps;
}

} // namespace

const CRuntimeClass CWinApp::runtimeClass = RuntimeClassFor<CWinApp, CCmdTarget>("CWinApp");

const MessageTable& CWinApp::GetThisMessageMap() {
    static const MessageTable table{&CCmdTarget::GetThisMessageMap(), {}};
    return table;
}

CWinApp::CWinApp(LPCTSTR appName)
    : m_strAppName(appName) {
    LiveApps().push_back(this);
    CWnd::SetMainWindowSource(&AfxGetMainWnd);
}

CWinApp::~CWinApp() {
    std::erase(LiveApps(), this);
}

CWinApp* AfxGetApp() {
    return LiveApps().empty() ? nullptr : LiveApps().back();
}

CWnd* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->GetMainWnd() : nullptr;
}

void CWinApp::WinHelp(DWORD_PTR, UINT) {}

BOOL CWinApp::OnIdle(LONG count) {
    if (count == 0) {
        if (auto* frame = DynamicDowncast<CFrameWnd>(GetMainWnd()))
            frame->UpdateCommandUI();
    }
    return FALSE;
}

int CWinApp::Run() {
    CWindowSession::Current().RunMessageLoop([this] {
        // The count is 0 on each call, so OnIdle's refresh runs every time.
        OnIdle(0);
        return false;
    });
    return ExitInstance();
}
