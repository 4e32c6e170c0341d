#pragma once
// The value fields a status page or the dialog bar invalidates at every refresh. They are looked for
// in the window once, and again only when it is another window: a template's controls live as long
// as the window made from it, and looking each one up among all its siblings at every report costs
// more than the repaint it asks for.

#include "platform/base/Types.h"
#include "platform/window/CWnd.h"

#include <initializer_list>
#include <vector>

class StatusFieldSet {
public:
    StatusFieldSet(std::initializer_list<UINT> ids);

    // Invalidates, in the order given, each of the fields `window` has (erasing the background); an
    // id its layout lacks is skipped. Nothing without a window.
    void InvalidateAll(CWnd& window);
    // The same for the one field `id`, when it is one of the set's and the window has it.
    void Invalidate(CWnd& window, UINT id);

private:
    struct Field {
        UINT id;
        HWND window;
    };

    // The fields of `window`; found again when it is another window.
    const std::vector<Field>& FieldsOf(HWND window);

    std::vector<UINT> m_ids;
    HWND m_window = nullptr;
    std::vector<Field> m_fields;
};
