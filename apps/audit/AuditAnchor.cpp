#include "apps/audit/AuditAnchor.h"

#include "apps/audit/Sha256.h"
#include "platform/system/RegistryError.h"
#include "platform/system/RegistryKey.h"

#include <filesystem>

namespace {

// "<entries> <hash>": one value, so the two never part.
constexpr const char* headValue = "Head";
constexpr const char* methodValue = "Method";

// A value that is not as written never matches a trail, so it is reported rather than skipped.
AuditAnchor::Head Parsed(const std::string& text) {
    const std::size_t space = text.find(' ');
    if (space == 0 || space == std::string::npos || space > 18 ||
        text.find_first_not_of("0123456789") < space)
        return {-1, ""};
    return {std::stoll(text.substr(0, space)), text.substr(space + 1)};
}

std::string AbsolutePath(const std::string& methodPath) {
    // Not resolved through links: the trail lies beside the name the method is saved under.
    return std::filesystem::absolute(methodPath).lexically_normal().string();
}

} // namespace

std::string AuditAnchor::KeyFor(const std::string& methodPath) {
    return std::string(Key) + "\\" + Sha256::Hex(AbsolutePath(methodPath));
}

bool AuditAnchor::Read(const std::string& methodPath, std::optional<Head>& head, std::string& reason) {
    try {
        head.reset();
        const std::optional<RegistryKey> key =
            RegistryKey::Open(RegistryHive::CurrentUser, KeyFor(methodPath));
        if (!key)
            return true;
        head = Parsed(key->ReadText(headValue).value_or(""));
        return true;
    } catch (const RegistryError& error) {
        reason = std::string("the audit anchors in the registry cannot be read: ") + error.what();
        return false;
    }
}

bool AuditAnchor::Write(const std::string& methodPath, const std::optional<Head>& head, std::string& reason) {
    try {
        if (!head) {
            RegistryKey::Delete(RegistryHive::CurrentUser, KeyFor(methodPath));
            return true;
        }
        const RegistryKey key = RegistryKey::Create(RegistryHive::CurrentUser, KeyFor(methodPath));
        key.WriteText(methodValue, AbsolutePath(methodPath));
        key.WriteText(headValue, std::to_string(head->entries) + " " + head->lastLineHash);
        return true;
    } catch (const RegistryError& error) {
        reason = std::string("the audit anchor cannot be written to the registry: ") + error.what();
        return false;
    }
}
