#pragma once
// The status view's third page: the photodiode-array detector's current state (the system status
// text) and its scan number, each in an owner-drawn field.

#include "host/framework/CGenericPropertyPage.h"
#include "status/CCorvanMirelStatus.h"
#include "status/StatusFieldSet.h"

class CCorvanMirelPDAStatusPage : public CGenericPropertyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // The page on "CorvanMirel_PDAStatusPage".
    CCorvanMirelPDAStatusPage();
    explicit CCorvanMirelPDAStatusPage(LPCTSTR templateName);

    // Direction 1 takes `record` and prepares the two texts; direction 0 gives the page's copy back.
    // Always 1.
    int UpdateFromStatus(CCorvanMirelStatus& record, int direction);

    const CString& GetCurrentStateText() const { return m_strCurrentState; }
    const CString& GetScanNumberText() const { return m_strScanNumber; }

protected:
    void OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem);

private:
    CCorvanMirelStatus m_status;
    CString m_strScanNumber = "0";
    CString m_strCurrentState = "Not Installed";
    // Repainted at every refresh.
    static StatusFieldSet ValueFields();
    StatusFieldSet m_valueFields = ValueFields();
};
