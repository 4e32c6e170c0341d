/*
 * Shows a help topic while a scope object holds the application's help file at the requested one.
 */
#include "module/ModuleHelp.h"

#include "platform/frames/CWinApp.h"
#include "platform/system/HelpViewer.h"

namespace {

// Puts the application's help file back when it leaves scope. It keeps its own copy of the
// previous path.
class HelpFileSetting {
public:
    HelpFileSetting(CWinApp* application, const CString& helpFile)
        : m_application(application) {
        if (m_application == nullptr)
            return;
        // Must be read before the next line replaces it.
        m_previous = m_application->GetHelpFilePath();
        m_application->SetHelpFilePath(helpFile);
    }
    ~HelpFileSetting() {
        // Without an application nothing was changed, so nothing is put back.
        if (m_application != nullptr)
            m_application->SetHelpFilePath(m_previous);
    }
    HelpFileSetting(const HelpFileSetting&) = delete;
    HelpFileSetting& operator=(const HelpFileSetting&) = delete;

private:
    CWinApp* m_application;
    CString m_previous;
};

} // namespace

BOOL ModuleHelp::ShowTopic(const CString& helpFile, UINT command, UINT topic) {
    if (helpFile.IsEmpty())
        return FALSE;
    // The object needs its name: an unnamed temporary would restore the old path before ShowHelp
    // runs.
    const HelpFileSetting setting(AfxGetApp(), helpFile);
    HelpViewer::ShowHelp(helpFile.GetStdString(), command, topic);
    return TRUE;
}
