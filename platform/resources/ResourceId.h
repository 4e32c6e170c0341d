#pragma once
// A resource is named either by a number or by a name; names match without regard to case.
// A name written "#123" means the number 123, as the classic loaders read it.

#include "platform/base/Types.h"

#include <string>

class ResourceId {
public:
    ResourceId() = default;
    ResourceId(UINT number);
    ResourceId(std::string name);
    ResourceId(const char* name);

    bool IsNumber() const { return m_isNumber; }
    UINT Number() const { return m_number; }
    const std::string& Name() const { return m_name; }

    // The same number, or names equal without regard to case.
    bool operator==(const ResourceId& other) const;
    // "123" or the name, for messages.
    std::string ToString() const;

private:
    bool m_isNumber = true;
    UINT m_number = 0;
    std::string m_name;
};
