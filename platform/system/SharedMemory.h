#pragma once
// A named block of memory shared by the processes of one session (POSIX shm_open, mode 0600). The
// system name joins the session's machine-wide name (SessionScope) and the block's, so sessions and
// tests never meet. A sequence lock in the block's header keeps every Read whole: it never returns a
// mix of two writes. A block made by another user, or readable by others, is refused.
//
// Reads and writes wait for a write under way a bounded number of tries (spinning, then yielding), and
// not at all for a writer that has died: a writer killed mid-write leaves the sequence odd, and reads
// then fail as busy (WasBusy) until the next write, which takes the block over and makes it whole, as a
// restarted writer's Create does. A block that another process cut short is let go as if removed at
// the first access that meets one of its lost pages (the bus error there is caught).
//
// The writer creates the block; readers may attach before it exists: their reads fail until the writer
// has created it, and succeed from then on. Nothing here throws; a failure leaves the reason in
// LastError().
//
//     SharedMemory writer = SharedMemory::Create("GLOBAL_STATUS", 4000);
//     writer.WriteValue(0, 42);
//     SharedMemory reader = SharedMemory::Attach("GLOBAL_STATUS");
//     int value = 0;
//     if (reader.ReadValue(0, value)) ...

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

class SharedMemory {
public:
    static constexpr std::size_t MaxNameLength = 128;
    static constexpr std::size_t MaxSize = std::size_t{1} << 30;

    // Letters, digits, '_', '-' and '.', at most MaxNameLength of them.
    static bool IsValidName(const std::string& name);

    // Creates the block with `size` data bytes, zeroed, or takes over an existing one of that size (a
    // writer that restarts keeps its readers). An existing block of another size is replaced. The
    // creator may Unlink it; closing does not remove it.
    static SharedMemory Create(const std::string& name, std::size_t size);
    // A reader of the block, attached on first use.
    static SharedMemory Attach(const std::string& name);
    // Removes every block of the named session under the current runtime base (a test session's
    // leftovers); returns how many.
    static int RemoveSessionBlocks(const std::string& sessionName);

    SharedMemory(SharedMemory&& other) noexcept;
    SharedMemory& operator=(SharedMemory&& other) noexcept;
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    ~SharedMemory();

    const std::string& Name() const { return m_name; }
    // The name the operating system knows the block by.
    const std::string& SystemName() const { return m_systemName; }
    const std::string& LastError() const { return m_lastError; }
    // True when the last Read or Write failed because a writer held the block through every try: one
    // that died mid-write, or one that never pauses.
    bool WasBusy() const { return m_busy; }

    // Attaches now when not yet attached; false while the block does not exist, and for a creator once
    // another process has cut its block short.
    bool IsAttached();
    // Data bytes; 0 until attached.
    std::size_t Size() const { return m_dataSize; }

    // Both refuse ranges outside the block, and fail while it is not attached. Write needs the creator.
    bool Write(std::size_t offset, std::span<const std::byte> bytes);
    bool Read(std::size_t offset, std::span<std::byte> bytes);

    template <class T> bool WriteValue(std::size_t offset, const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Write(offset, std::as_bytes(std::span(&value, 1)));
    }
    template <class T> bool ReadValue(std::size_t offset, T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Read(offset, std::as_writable_bytes(std::span(&value, 1)));
    }

    // Removes the name (creator only). Attached readers let go and wait for a new block of that name.
    bool Unlink();

private:
    struct Header;
    enum class Role { Reader, Creator };

    SharedMemory(std::string name, Role role);
    bool CreateBlock(std::size_t size);
    bool TakeOver(int fd, std::size_t size);
    bool AttachReader();
    bool MapReader(int fd);
    bool Inspect(int fd, std::size_t& length);
    bool MapBlock(int fd, std::size_t length, bool writable);
    bool IsAbandoned(std::uint64_t odd) const;
    bool BeginWrite(std::uint64_t& odd);
    void EndWrite(std::uint64_t odd);
    bool ReadWhole(std::size_t offset, std::span<std::byte> bytes) const;
    bool LetGoCutShort();
    bool Fail(std::string reason);
    bool Busy(std::string reason);
    void Detach();
    Header* GetHeader() const;
    std::byte* Data() const;
    bool InRange(std::size_t offset, std::size_t count);

    std::string m_name;
    std::string m_systemName;
    std::string m_lastError;
    Role m_role;
    void* m_mapping = nullptr;
    std::size_t m_mappingSize = 0;
    std::size_t m_dataSize = 0;
    bool m_busy = false;
};
