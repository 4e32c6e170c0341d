#pragma once
// A global atom that names the method file's full path for the length of one request to the inlet
// kernel: the kernel reads the path from it while it handles the synchronous call, and the atom is
// deleted when the holder goes, whatever the outcome of the command.

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class MethodFileAtom {
public:
    // 0 when the path is empty or does not fit the atom table.
    static ATOM Make(const CString& path);

    // Takes the atom (0: none).
    explicit MethodFileAtom(ATOM atom)
        : m_atom(atom) {}
    ~MethodFileAtom();
    MethodFileAtom(const MethodFileAtom&) = delete;
    MethodFileAtom& operator=(const MethodFileAtom&) = delete;

    ATOM Get() const { return m_atom; }
    explicit operator bool() const { return m_atom != 0; }
    // As the second parameter of a request; InletKernelRequests::NoMethodFile without an atom.
    LPARAM AsParameter() const;

private:
    ATOM m_atom;
};
