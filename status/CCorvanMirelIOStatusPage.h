#pragma once
// A page that shows only its "IO STATUS" heading; the status view does not add it.

#include "host/framework/CGenericPropertyPage.h"

class CCorvanMirelIOStatusPage : public CGenericPropertyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // The page on "CorvanMirel_IOStatusPage", tab caption "IO Status".
    CCorvanMirelIOStatusPage();
};
