/*
 * Splits key text into names and keeps them as a list, the empty list being the root. Parse alone
 * checks names; the other methods copy, cut or join lists already checked and return new objects,
 * leaving this path unchanged.
 */
#include "platform/system/RegistryPath.h"

#include "platform/base/AsciiText.h"

#include <algorithm>

namespace {

std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        // No name is empty, so empty text means the first name, which gets no separator.
        if (!text.empty())
            text += '\\';
        text += name;
    }
    return text;
}

} // namespace

std::optional<RegistryPath> RegistryPath::Parse(std::string_view text) {
    while (!text.empty() && text.front() == '\\')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == '\\')
        text.remove_suffix(1);
    RegistryPath path;
    while (!text.empty()) {
        const std::size_t end = text.find('\\');
        const std::string_view name = text.substr(0, end);
        // With the ends trimmed, an empty name can only come from two backslashes in a row.
        if (name.empty() || name.size() > MaxNameLength)
            return std::nullopt;
        path.m_names.emplace_back(name);
        // Skips the name and its separator: "A\B" leaves "B", and the last name, with no separator
        // after it, leaves nothing and ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return path;
}

std::string RegistryPath::Text() const {
    return JoinNames(m_names);
}

std::string RegistryPath::FoldedText() const {
    return AsciiText::Folded(Text());
}

const std::string& RegistryPath::Leaf() const {
    // Static, so the reference returned for the root stays valid; otherwise it points into this
    // path's names.
    static const std::string none;
    return m_names.empty() ? none : m_names.back();
}

RegistryPath RegistryPath::Parent() const {
    RegistryPath parent = *this;
    if (!parent.m_names.empty())
        parent.m_names.pop_back();
    return parent;
}

RegistryPath RegistryPath::Join(const RegistryPath& relative) const {
    RegistryPath joined = *this;
    joined.m_names.insert(joined.m_names.end(), relative.m_names.begin(), relative.m_names.end());
    return joined;
}

RegistryPath RegistryPath::Prefix(std::size_t count) const {
    RegistryPath prefix;
    // A count beyond the end is cut to the length: Prefix(5) of two names gives both.
    prefix.m_names.assign(m_names.begin(),
                          m_names.begin() + static_cast<std::ptrdiff_t>(std::min(count, m_names.size())));
    return prefix;
}
