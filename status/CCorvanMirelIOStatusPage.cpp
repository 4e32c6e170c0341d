/*
 * Binds the page's template and caption to CGenericPropertyPage and adds no message handling of
 * its own.
 */
#include "status/CCorvanMirelIOStatusPage.h"

const CRuntimeClass CCorvanMirelIOStatusPage::runtimeClass =
    RuntimeClassFor<CCorvanMirelIOStatusPage, CGenericPropertyPage>("CCorvanMirelIOStatusPage");

CCorvanMirelIOStatusPage::CCorvanMirelIOStatusPage()
    : CGenericPropertyPage("CorvanMirel_IOStatusPage", "IO Status") {}
