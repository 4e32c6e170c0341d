#pragma once
// A method editor page in its smallest form: it edits the selected A solvent (0 to 2) of the
// method in the document's CCorvanMirelViewsData, and marks the document modified when it changes it.

#include "host/framework/CGenericPropertyPage.h"

class MethodPage : public CGenericPropertyPage {
public:
    explicit MethodPage(LPCTSTR caption);

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL DoDocDataExchange(BOOL bSaveToDocument) override;

    int selectedSolventA = 0;
};
