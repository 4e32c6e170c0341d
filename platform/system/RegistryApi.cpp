/*
 * Answers the Windows registry functions from the backend that Registry holds. Each function runs
 * its body in Guarded, which turns a thrown Refusal or a store failure into the returned code and
 * keeps a text about it for the calling thread. To reach a key or value, a body resolves its
 * handle to a hive and path, joins the subkey if there is one, and calls the backend; Encode and
 * Decode convert between typed values and raw bytes. Handles live in one table shared by all
 * threads until RegCloseKey removes them.
 */
#include "platform/system/RegistryApi.h"

#include "platform/system/Registry.h"
#include "platform/system/RegistryError.h"

#include <cstring>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

// What a handle stands for: a place, not a stored key. After the key is deleted the handle still
// resolves, to a path that may no longer exist.
struct OpenKey {
    RegistryHive hive;
    RegistryPath path;
};

// Numbers start at 1 and only go up, so a null handle is not found here and a closed one does not
// come to mean another key.
struct HandleTable {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, OpenKey> keys;
    // Far below the predefined hive numbers.
    std::uintptr_t next = 1;
};

HandleTable& Handles() {
    static HandleTable table;
    return table;
}

thread_local std::string lastErrorText;

// A request the functions turn down, carrying the code they return.
struct Refusal {
    LONG code;
};

[[noreturn]] void Refuse(LONG code) {
    throw Refusal{code};
}

std::optional<RegistryHive> PredefinedHive(HKEY key) {
    const std::pair<HKEY, RegistryHive> hives[] = {
        {HKEY_CLASSES_ROOT, RegistryHive::ClassesRoot},
        {HKEY_CURRENT_USER, RegistryHive::CurrentUser},
        {HKEY_LOCAL_MACHINE, RegistryHive::LocalMachine},
        {HKEY_USERS, RegistryHive::Users},
    };
    for (const auto& [handle, hive] : hives) {
        if (handle == key)
            return hive;
    }
    return std::nullopt;
}

// Returns a copy, made under the lock, so the caller can go on with it while another thread closes
// the handle. Predefined hives resolve to their root without the table.
OpenKey Resolve(HKEY key) {
    if (const std::optional<RegistryHive> hive = PredefinedHive(key))
        return {*hive, RegistryPath()};
    HandleTable& table = Handles();
    std::lock_guard lock(table.mutex);
    const auto found = table.keys.find(reinterpret_cast<std::uintptr_t>(key));
    if (found == table.keys.end())
        Refuse(ERROR_INVALID_HANDLE);
    return found->second;
}

HKEY AddHandle(OpenKey key) {
    HandleTable& table = Handles();
    std::lock_guard lock(table.mutex);
    const std::uintptr_t number = table.next++;
    table.keys.emplace(number, std::move(key));
    return reinterpret_cast<HKEY>(number);
}

// A null subKey is read as an empty path; text that does not parse is refused before the store is
// asked.
RegistryPath Below(const OpenKey& base, LPCSTR subKey) {
    const std::optional<RegistryPath> relative = RegistryPath::Parse(subKey != nullptr ? subKey : "");
    if (!relative)
        Refuse(ERROR_INVALID_PARAMETER);
    return base.path.Join(*relative);
}

std::string_view NameOf(LPCSTR valueName) {
    return valueName != nullptr ? valueName : "";
}

LONG CodeFor(RegistryError::Kind kind) {
    switch (kind) {
    case RegistryError::Kind::InvalidArgument:
        return ERROR_INVALID_PARAMETER;
    case RegistryError::Kind::Corrupt:
        return ERROR_REGISTRY_CORRUPT;
    case RegistryError::Kind::Unavailable:
    case RegistryError::Kind::Busy:
        break;
    }
    return ERROR_REGISTRY_IO_FAILED;
}

// Runs one registry function: its own refusals and the store's failures become its result code.
template <class Work> LONG Guarded(Work work) {
    // Cleared on entry, so the text always belongs to this thread's latest call and is empty after
    // a success.
    lastErrorText.clear();
    try {
        work();
        return ERROR_SUCCESS;
    } catch (const Refusal& refusal) {
        lastErrorText = "registry request refused with code " + std::to_string(refusal.code);
        return refusal.code;
    } catch (const RegistryError& error) {
        // Caught ahead of std::exception, so that the kind of failure can choose the code.
        lastErrorText = error.what();
        return CodeFor(error.GetKind());
    } catch (const std::exception& error) {
        lastErrorText = error.what();
        return ERROR_REGISTRY_IO_FAILED;
    }
}

// The bytes as callers see them: text gets a closing zero that counts in the size, so "abc"
// becomes 4 bytes, and an integer is copied in the machine's own byte order.
std::pair<DWORD, RegistryValue::Bytes> Encode(const RegistryValue& value) {
    if (const DWORD* integer = value.AsInteger()) {
        RegistryValue::Bytes bytes(sizeof(DWORD));
        std::memcpy(bytes.data(), integer, sizeof(DWORD));
        return {REG_DWORD, bytes};
    }
    if (const std::string* text = value.AsText()) {
        RegistryValue::Bytes bytes(text->begin(), text->end());
        bytes.push_back(0);
        return {REG_SZ, bytes};
    }
    return {REG_BINARY, *value.AsBinary()};
}

RegistryValue Decode(DWORD type, const BYTE* data, DWORD size) {
    // Null data is accepted only with size 0; the cases below rely on this when they read `size`
    // bytes.
    if (data == nullptr && size > 0)
        Refuse(ERROR_INVALID_PARAMETER);
    switch (type) {
    case REG_DWORD: {
        if (size != sizeof(DWORD))
            Refuse(ERROR_INVALID_PARAMETER);
        DWORD integer = 0;
        std::memcpy(&integer, data, sizeof(DWORD));
        return RegistryValue(integer);
    }
    case REG_SZ: {
        const auto* text = reinterpret_cast<const char*>(data);
        // Text ends at the first zero or at `size`, whichever comes first: the 5 bytes "ab\0cd"
        // give "ab", and text without a closing zero is taken whole. With size 0, strnlen is not
        // called, as `data` may be null.
        return RegistryValue(std::string(text, size == 0 ? 0 : strnlen(text, size)));
    }
    case REG_BINARY:
        return RegistryValue(size == 0 ? RegistryValue::Bytes() : RegistryValue::Bytes(data, data + size));
    default:
        Refuse(ERROR_INVALID_PARAMETER);
    }
}

} // namespace

// The unnamed parameters have no effect: the access mask is not kept with the handle, so one
// opened for reading can also write.
LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD, REGSAM, PHKEY result) {
    return Guarded([&] {
        if (result == nullptr)
            Refuse(ERROR_INVALID_PARAMETER);
        const OpenKey base = Resolve(key);
        RegistryPath path = Below(base, subKey);
        if (!Registry::Current().KeyExists(base.hive, path))
            Refuse(ERROR_FILE_NOT_FOUND);
        *result = AddHandle({base.hive, std::move(path)});
    });
}

LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM, const void*, PHKEY result,
                    DWORD* disposition) {
    return Guarded([&] {
        if (result == nullptr)
            Refuse(ERROR_INVALID_PARAMETER);
        const OpenKey base = Resolve(key);
        RegistryPath path = Below(base, subKey);
        const bool created = Registry::Current().CreateKey(base.hive, path);
        if (disposition != nullptr)
            *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
        *result = AddHandle({base.hive, std::move(path)});
    });
}

LONG RegCloseKey(HKEY key) {
    return Guarded([&] {
        // A predefined hive has no table entry; closing it succeeds and it stays usable.
        if (PredefinedHive(key))
            return;
        HandleTable& table = Handles();
        std::lock_guard lock(table.mutex);
        if (table.keys.erase(reinterpret_cast<std::uintptr_t>(key)) == 0)
            Refuse(ERROR_INVALID_HANDLE);
    });
}

LONG RegQueryValueEx(HKEY key, LPCSTR valueName, DWORD*, DWORD* type, BYTE* data, DWORD* dataSize) {
    return Guarded([&] {
        if (data != nullptr && dataSize == nullptr)
            Refuse(ERROR_INVALID_PARAMETER);
        const OpenKey base = Resolve(key);
        const std::optional<RegistryValue> value =
            Registry::Current().ReadValue(base.hive, base.path, NameOf(valueName));
        if (!value)
            Refuse(ERROR_FILE_NOT_FOUND);
        const auto [valueType, bytes] = Encode(*value);
        if (type != nullptr)
            *type = valueType;
        if (dataSize == nullptr)
            return;
        // The caller's room is read before the same variable receives the size needed. For "abc",
        // stored as 4 bytes, a buffer of 2 gets ERROR_MORE_DATA with the size set to 4 and nothing
        // copied; a null buffer gets the 4 and success, so callers can ask for the size first.
        const DWORD available = *dataSize;
        *dataSize = static_cast<DWORD>(bytes.size());
        if (data == nullptr)
            return;
        if (available < bytes.size())
            Refuse(ERROR_MORE_DATA);
        std::memcpy(data, bytes.data(), bytes.size());
    });
}

LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize) {
    return Guarded([&] {
        const OpenKey base = Resolve(key);
        // Decode runs before WriteValue is entered, so refused data leaves the store unchanged.
        Registry::Current().WriteValue(base.hive, base.path, NameOf(valueName), Decode(type, data, dataSize));
    });
}

LONG RegDeleteValue(HKEY key, LPCSTR valueName) {
    return Guarded([&] {
        const OpenKey base = Resolve(key);
        if (!Registry::Current().DeleteValue(base.hive, base.path, NameOf(valueName)))
            Refuse(ERROR_FILE_NOT_FOUND);
    });
}

LONG RegDeleteKey(HKEY key, LPCSTR subKey) {
    return Guarded([&] {
        const OpenKey base = Resolve(key);
        const RegistryPath path = Below(base, subKey);
        // The same depth means that subKey named nothing below the handle's key; without this
        // check the key itself, with everything under it, would be deleted.
        if (path.Names().size() == base.path.Names().size())
            Refuse(ERROR_INVALID_PARAMETER);
        if (!Registry::Current().DeleteKey(base.hive, path))
            Refuse(ERROR_FILE_NOT_FOUND);
    });
}

std::string RegistryLastErrorText() {
    return lastErrorText;
}
