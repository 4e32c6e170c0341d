#pragma once
// Keeps an embedded control registered for the registration's lifetime: a library holds one as a
// static object, so its control is known while the library is loaded.

#include "platform/dialogs/EmbeddedControlFactory.h"

#include <string>

class EmbeddedControlRegistration {
public:
    EmbeddedControlRegistration(std::string classId, EmbeddedControlFactory::MakeControl make);
    ~EmbeddedControlRegistration();

    EmbeddedControlRegistration(const EmbeddedControlRegistration&) = delete;
    EmbeddedControlRegistration& operator=(const EmbeddedControlRegistration&) = delete;

    bool IsRegistered() const { return m_registered; }

private:
    std::string m_classId;
    bool m_registered;
};
