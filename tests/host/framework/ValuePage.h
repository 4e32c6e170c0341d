#pragma once
// A page editing one of TestData's numbers (0 to 100) in its edit field, counting its exchanges.

#include "host/framework/CGenericPropertyPage.h"

#include <string>
#include <vector>

class ValuePage : public CGenericPropertyPage {
public:
    ValuePage(int index, LPCTSTR caption, LPCTSTR templateName = "FrameworkTest_Page");

    int value = -1;
    // "load" and "save" in the order the document exchanges ran.
    std::vector<std::string> exchanges;

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL DoDocDataExchange(BOOL bSaveToDocument) override;
    CString GetToolTipText() override;

private:
    int m_index;
};
