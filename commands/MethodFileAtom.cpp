/*
 * Adds a path to the global atom table and gives up that reference on destruction, so a holder
 * must outlive its request.
 */
#include "commands/MethodFileAtom.h"

#include "host/inlet/InletKernelRequests.h"
#include "platform/window/WindowApi.h"

ATOM MethodFileAtom::Make(const CString& path) {
    if (path.IsEmpty())
        return 0;
    return ::GlobalAddAtom(path);
}

MethodFileAtom::~MethodFileAtom() {
    if (m_atom != 0)
        ::GlobalDeleteAtom(m_atom);
}

LPARAM MethodFileAtom::AsParameter() const {
    return m_atom != 0 ? static_cast<LPARAM>(m_atom) : InletKernelRequests::NoMethodFile;
}
