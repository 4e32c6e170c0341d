/*
 * Sorts each id into a number or a name when it is made, so comparing and printing need only look
 * at m_isNumber.
 */
#include "platform/resources/ResourceId.h"

#include "platform/base/AsciiText.h"

#include <charconv>

namespace {

bool ParseHashNumber(const std::string& name, UINT& number) {
    if (name.size() < 2 || name[0] != '#')
        return false;
    const char* first = name.data() + 1;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole rest must be a number that fits: "#123" gives 123, while "#12a" stays a name. In
    // that case 12 has already been stored in m_number, so m_number means nothing for a name.
    return error == std::errc() && end == last;
}

} // namespace

ResourceId::ResourceId(UINT number)
    : m_isNumber(true)
    , m_number(number) {}

ResourceId::ResourceId(std::string name)
    : m_name(std::move(name)) {
    m_isNumber = ParseHashNumber(m_name, m_number);
    if (m_isNumber)
        m_name.clear();
}

// A null pointer becomes the empty name, which differs from the default id, the number 0.
ResourceId::ResourceId(const char* name)
    : ResourceId(std::string(name != nullptr ? name : "")) {}

bool ResourceId::operator==(const ResourceId& other) const {
    if (m_isNumber != other.m_isNumber)
        return false;
    return m_isNumber ? m_number == other.m_number : AsciiText::EqualNoCase(m_name, other.m_name);
}

std::string ResourceId::ToString() const {
    return m_isNumber ? std::to_string(m_number) : m_name;
}
