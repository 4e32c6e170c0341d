/*
 * Registers in the constructor and unregisters in the destructor, but only if registering
 * succeeded, so a rejected duplicate does not remove the entry of the first holder.
 */
#include "platform/dialogs/EmbeddedControlRegistration.h"

EmbeddedControlRegistration::EmbeddedControlRegistration(std::string classId,
                                                         EmbeddedControlFactory::MakeControl make)
    : m_classId(std::move(classId))
    , m_registered(EmbeddedControlFactory::Register(m_classId, std::move(make))) {}

EmbeddedControlRegistration::~EmbeddedControlRegistration() {
    if (m_registered)
        EmbeddedControlFactory::Unregister(m_classId);
}
