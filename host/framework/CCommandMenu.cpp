/*
 * Gives the command menu its runtime class, an empty message table chained to CCmdTarget's, and
 * loading from a resource.
 */
#include "host/framework/CCommandMenu.h"

const CRuntimeClass CCommandMenu::runtimeClass = RuntimeClassFor<CCommandMenu, CCmdTarget>("CCommandMenu");

const MessageTable& CCommandMenu::GetThisMessageMap() {
    static const MessageTable table{&CCmdTarget::GetThisMessageMap(), {}};
    return table;
}

BOOL CCommandMenu::LoadCommandMenu(LPCTSTR resourceName) {
    if (!LoadMenu(ResourceId(resourceName)))
        return FALSE;
    // Set only after a successful load, so a failed one keeps the earlier name.
    m_strResourceName = resourceName;
    return TRUE;
}
