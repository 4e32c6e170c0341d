/*
 * Gives the control factory a maker for each of the two class identifiers, so dialog templates can
 * create the controls by identifier.
 */
#include "host/controls/HostEmbeddedControls.h"

#include "host/controls/EmbeddedControlIds.h"
#include "host/controls/ExtendedStaticTextControl.h"
#include "host/controls/IndicatorLampControl.h"
#include "platform/dialogs/EmbeddedControlFactory.h"

bool HostEmbeddedControls::Register() {
    // Refused when already registered, which is as good.
    EmbeddedControlFactory::Register(INDICATOR_LAMP_CLASS_ID, [] { return new IndicatorLampControl; });
    EmbeddedControlFactory::Register(EXTENDED_STATIC_TEXT_CLASS_ID,
                                     [] { return new ExtendedStaticTextControl; });
    // Asks the factory instead of using the answers above, so a repeated call still gives true.
    return AreRegistered();
}

bool HostEmbeddedControls::AreRegistered() {
    return EmbeddedControlFactory::IsRegistered(INDICATOR_LAMP_CLASS_ID) &&
           EmbeddedControlFactory::IsRegistered(EXTENDED_STATIC_TEXT_CLASS_ID);
}
