/*
 * The constructor saves the old value before it applies the new one, and the destructor applies
 * the saved one, so a variable that was unset ends unset.
 */
#include "ScopedEnvironmentVariable.h"

#include <cstdlib>

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name,
                                                     const std::optional<std::string>& value)
    : m_name(std::move(name)) {
    // Copied into a string at once, since setenv may invalidate the pointer from getenv.
    if (const char* previous = std::getenv(m_name.c_str()))
        m_previous = previous;
    Apply(m_name, value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    Apply(m_name, m_previous);
}

void ScopedEnvironmentVariable::Apply(const std::string& name, const std::optional<std::string>& value) {
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
}
