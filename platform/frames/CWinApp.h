#pragma once
// The application: the last target of every frame's command route, with its own command table,
// its main window and its idle work (refreshing the main frame's commands). One application is
// current at a time: the one made last that still exists.

#include "platform/base/CString.h"
#include "platform/window/CCmdTarget.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    CWnd* m_pMainWnd = nullptr;
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }
    const CString& GetAppName() const { return m_strAppName; }

    // The help file that help requests open. WinHelp is the application's to override: the base
    // shows nothing.
    const CString& GetHelpFilePath() const { return m_strHelpFilePath; }
    void SetHelpFilePath(LPCTSTR path) { m_strHelpFilePath = path; }
    virtual void WinHelp(DWORD_PTR data, UINT command);

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    // Idle work after the queue ran dry: the main frame's commands are refreshed on the first
    // call. TRUE asks for more idle calls.
    virtual BOOL OnIdle(LONG count);
    // The message loop with idle work, until a quit is posted; answers ExitInstance().
    virtual int Run();

private:
    CString m_strAppName;
    CString m_strHelpFilePath;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
