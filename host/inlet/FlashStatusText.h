#pragma once
// A transient status text for the host frame's status line. The inlet utilities keep the text shown
// last and hand every change to a hook that the host frame installs; without a hook the text is only
// kept. A null or empty text clears it. `caption` names what the text is about and may be null;
// `flash` nonzero asks for the text to blink until it is cleared or replaced.

#include "platform/base/CString.h"
#include "platform/base/Types.h"

#include <functional>

class FlashStatusTextHook {
public:
    // Called with the new text and caption (both empty when cleared) and the flash flag.
    using Hook = std::function<void(const CString& text, const CString& caption, BOOL flash)>;

    // Gives back the hook that was installed; an empty hook removes it.
    static Hook Install(Hook hook);
};

BOOL FlashStatusText(LPCTSTR text, LPCTSTR caption, BOOL flash);
// The transient text now shown; empty when cleared.
CString GetFlashStatusText();
