#pragma once
// The exchange of a page's working copy with its part of the method, for the pages that edit a
// whole part of their own (sampler, mix method): 0 loads the working copy; nonzero writes it back
// and marks the document modified, only when it differs from the method's part.

#include "host/framework/CGenericPropertyPage.h"

template <class Part>
void ExchangeMethodPart(CGenericPropertyPage& page, Part& stored, Part& workingCopy, BOOL bSaveToMethod) {
    if (!bSaveToMethod) {
        workingCopy = stored;
        return;
    }
    if (stored == workingCopy)
        return;
    page.SetModifiedFlag(TRUE);
    stored = workingCopy;
}
