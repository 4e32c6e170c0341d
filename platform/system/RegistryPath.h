#pragma once
// A key path below a hive: backslash-separated names, compared without regard to ASCII case. The names
// keep the case they were given, so the first writer of a key decides how it is displayed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RegistryPath {
public:
    static constexpr std::size_t MaxNameLength = 255;

    // The hive's own root.
    RegistryPath() = default;

    // Leading and trailing backslashes are ignored; an empty name inside ("A\\B") or a name longer
    // than MaxNameLength is refused (nullopt).
    static std::optional<RegistryPath> Parse(std::string_view text);

    bool IsRoot() const { return m_names.empty(); }
    const std::vector<std::string>& Names() const { return m_names; }
    // The names joined with backslashes, as given and folded.
    std::string Text() const;
    std::string FoldedText() const;
    // The last name; empty for the root.
    const std::string& Leaf() const;

    // The root's parent is the root.
    RegistryPath Parent() const;
    RegistryPath Join(const RegistryPath& relative) const;
    // The first `count` names of this path.
    RegistryPath Prefix(std::size_t count) const;

    // Same key (ignoring case).
    bool operator==(const RegistryPath& other) const { return FoldedText() == other.FoldedText(); }

private:
    std::vector<std::string> m_names;
};
