#pragma once
// A toolbar made of named button sets, each a TOOLBAR resource with its bitmap, laid out one after
// the other. A set's bitmap may hold more pictures than the set has buttons: then picture
// `button + state * buttonCount` is the button's picture for that state, so UpdateButtonInfo
// switches a button between its pictures (state 0 is the first). The state is kept either way.

#include "platform/base/CString.h"
#include "platform/frames/CToolBar.h"

#include <vector>

class CExtendedToolBar : public CToolBar {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Appends the buttons of the TOOLBAR resource `name` and its bitmap as the set `name`. FALSE,
    // and nothing changed, when either is missing or a set of that name is there already.
    BOOL AddButtonSet(LPCTSTR name);
    BOOL HasButtonSet(LPCTSTR name) const { return FindSet(name) >= 0; }

    // FALSE when the set (any letter case) has no button with the command.
    BOOL UpdateButtonInfo(LPCTSTR buttonSetName, UINT commandId, int state);
    // The state last given to the button, 0 before any; -1 when there is no such button.
    int GetButtonInfoState(LPCTSTR buttonSetName, UINT commandId) const;

private:
    struct ButtonSet {
        CString name;
        int firstButton = 0;
        int buttonCount = 0;
        int firstPicture = 0;
        int pictureCount = 0;
        int buttonsWithPicture = 0;
        std::vector<int> states;
    };

    // The set's index (any letter case), -1 for none.
    int FindSet(LPCTSTR name) const;
    // The index of the command's button within the set, -1 for none.
    int ButtonInSet(const ButtonSet& set, UINT commandId) const;

    std::vector<ButtonSet> m_sets;
};
