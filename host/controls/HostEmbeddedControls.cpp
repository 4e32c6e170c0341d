#include "host/controls/HostEmbeddedControls.h"

#include "host/controls/EmbeddedControlIds.h"
#include "platform/dialogs/EmbeddedControlFactory.h"

bool HostEmbeddedControls::AreRegistered() {
    return EmbeddedControlFactory::IsRegistered(INDICATOR_LAMP_CLASS_ID) &&
           EmbeddedControlFactory::IsRegistered(EXTENDED_STATIC_TEXT_CLASS_ID);
}
