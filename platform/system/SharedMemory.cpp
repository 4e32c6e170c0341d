#include "platform/system/SharedMemory.h"

#include "platform/base/SessionScope.h"
#include "platform/system/BusErrorGuard.h"
#include "platform/system/CurrentProcess.h"
#include "platform/system/SystemError.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

struct SharedMemory::Header {
    std::uint64_t state;    // Ready once the header is complete, Removed after Unlink
    std::uint64_t sequence; // odd while a write is under way
    std::uint64_t dataSize;
    std::uint64_t writer; // process id of the write under way, 0 when none
    std::uint64_t reserved[4];
};

namespace {

constexpr std::uint64_t StateReady = 0x315244484D485352;
constexpr std::uint64_t StateRemoved = 0x444556454D4F4552;
constexpr unsigned SpinsBeforeYield = 64;
// A live writer holds the block for one copy only; after this many tries a reader or writer gives up.
constexpr unsigned MaxTries = 1024;

static_assert(std::atomic_ref<std::uint64_t>::is_always_lock_free, "the header is shared between processes");

std::atomic_ref<std::uint64_t> Field(std::uint64_t& field) {
    return std::atomic_ref<std::uint64_t>(field);
}

bool IsRunning(std::uint64_t processId) {
    // Anything but a real process id is nobody's: kill() would take 0 or -1 as a group.
    if (processId == 0 || processId > static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max()))
        return false;
    return kill(static_cast<pid_t>(processId), 0) == 0;
}

enum class Outcome { Done, Again, GiveUp };

// Calls `attempt` a bounded number of times, spinning first, then yielding. The attempt is told once
// the spinning is over, the moment to ask whether the writer it waits for is still alive.
template <class Attempt> bool Retry(Attempt attempt) {
    for (unsigned tries = 0; tries < MaxTries; ++tries) {
        const bool waitedLong = tries >= SpinsBeforeYield;
        const Outcome outcome = attempt(waitedLong);
        if (outcome != Outcome::Again)
            return outcome == Outcome::Done;
        if (waitedLong)
            sched_yield();
    }
    return false;
}

} // namespace

bool SharedMemory::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > MaxNameLength)
        return false;
    for (char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-' || c == '.';
        if (!allowed)
            return false;
    }
    return true;
}

SharedMemory::SharedMemory(std::string name, Role role)
    : m_name(std::move(name))
    , m_role(role) {
    if (IsValidName(m_name))
        m_systemName = "/orvantis." + SessionScope::MachineWideName(SessionScope::Name()) + "." + m_name;
    else
        Fail("invalid shared memory name \"" + m_name + "\": use letters, digits, '_', '-' and '.'");
}

int SharedMemory::RemoveSessionBlocks(const std::string& sessionName) {
    if (!SessionScope::IsValidName(sessionName))
        return 0;
    // POSIX shared memory objects are the files of /dev/shm on Linux.
    DIR* folder = opendir("/dev/shm");
    if (folder == nullptr)
        return 0;
    const std::string prefix = "orvantis." + SessionScope::MachineWideName(sessionName) + ".";
    int removed = 0;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) == 0 && shm_unlink(("/" + name).c_str()) == 0)
            ++removed;
    }
    closedir(folder);
    return removed;
}

SharedMemory SharedMemory::Create(const std::string& name, std::size_t size) {
    SharedMemory block(name, Role::Creator);
    if (block.m_systemName.empty())
        return block;
    if (size == 0 || size > MaxSize)
        block.Fail("shared memory block " + name + " cannot have " + std::to_string(size) + " bytes");
    else
        block.CreateBlock(size);
    return block;
}

SharedMemory SharedMemory::Attach(const std::string& name) {
    SharedMemory block(name, Role::Reader);
    block.IsAttached();
    return block;
}

SharedMemory::SharedMemory(SharedMemory&& other) noexcept
    : m_name(std::move(other.m_name))
    , m_systemName(std::move(other.m_systemName))
    , m_lastError(std::move(other.m_lastError))
    , m_role(other.m_role)
    , m_mapping(std::exchange(other.m_mapping, nullptr))
    , m_mappingSize(std::exchange(other.m_mappingSize, 0))
    , m_dataSize(std::exchange(other.m_dataSize, 0))
    , m_busy(other.m_busy) {}

SharedMemory& SharedMemory::operator=(SharedMemory&& other) noexcept {
    if (this != &other) {
        Detach();
        m_name = std::move(other.m_name);
        m_systemName = std::move(other.m_systemName);
        m_lastError = std::move(other.m_lastError);
        m_role = other.m_role;
        m_mapping = std::exchange(other.m_mapping, nullptr);
        m_mappingSize = std::exchange(other.m_mappingSize, 0);
        m_dataSize = std::exchange(other.m_dataSize, 0);
        m_busy = other.m_busy;
    }
    return *this;
}

SharedMemory::~SharedMemory() {
    Detach();
}

bool SharedMemory::CreateBlock(std::size_t size) {
    // A second round follows when an existing block of another size had to be removed.
    for (int round = 0; round < 2; ++round) {
        const int fd = shm_open(m_systemName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            const std::size_t length = sizeof(Header) + size;
            const bool mapped = fchmod(fd, 0600) == 0 && ftruncate(fd, static_cast<off_t>(length)) == 0 &&
                                MapBlock(fd, length, true);
            close(fd);
            if (!mapped) {
                shm_unlink(m_systemName.c_str());
                return Fail(SystemError("cannot create shared memory block " + m_name));
            }
            GetHeader()->dataSize = size;
            m_dataSize = size;
            Field(GetHeader()->state).store(StateReady, std::memory_order_release);
            return true;
        }
        if (errno != EEXIST)
            return Fail(SystemError("cannot create shared memory block " + m_name));
        const int existing = shm_open(m_systemName.c_str(), O_RDWR | O_CLOEXEC, 0);
        if (existing < 0 && errno != ENOENT)
            return Fail(SystemError("cannot open shared memory block " + m_name));
        if (existing >= 0) {
            const bool takenOver = TakeOver(existing, size);
            close(existing);
            if (takenOver || !m_lastError.empty())
                return takenOver;
            shm_unlink(m_systemName.c_str());
        }
    }
    return Fail("shared memory block " + m_name + " keeps being replaced by another process");
}

// Reuses a block left by an earlier writer when its size fits; false with no error when it does not.
bool SharedMemory::TakeOver(int fd, std::size_t size) {
    std::size_t length = 0;
    if (!Inspect(fd, length))
        return false;
    if (length < sizeof(Header) || !MapBlock(fd, length, true)) {
        m_lastError.clear();
        return false;
    }
    Header* header = GetHeader();
    if (Field(header->state).load(std::memory_order_acquire) == StateReady && header->dataSize == size &&
        length == sizeof(Header) + size) {
        // A writer that died mid-write left the sequence odd: an empty write of our own ends it.
        std::uint64_t odd = 0;
        if (BeginWrite(odd))
            EndWrite(odd);
        m_dataSize = size;
        return true;
    }
    Field(header->state).store(StateRemoved, std::memory_order_release);
    Detach();
    return false;
}

bool SharedMemory::MapBlock(int fd, std::size_t length, bool writable) {
    const int protection = writable ? PROT_READ | PROT_WRITE : PROT_READ;
    void* mapping = mmap(nullptr, length, protection, MAP_SHARED, fd, 0);
    if (mapping == MAP_FAILED)
        return Fail(SystemError("cannot map shared memory block " + m_name));
    m_mapping = mapping;
    m_mappingSize = length;
    return true;
}

bool SharedMemory::IsAttached() {
    if (m_mapping != nullptr) {
        bool removed = false;
        if (!BusErrorGuard::Run(
                [&] { removed = Field(GetHeader()->state).load(std::memory_order_acquire) == StateRemoved; }))
            LetGoCutShort();
        else if (!removed)
            return true;
        else
            Detach();
    }
    // A creator without a mapping has failed or unlinked; only readers look again.
    if (m_role == Role::Creator || m_systemName.empty())
        return false;
    return AttachReader();
}

bool SharedMemory::AttachReader() {
    const int fd = shm_open(m_systemName.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0)
        return Fail(errno == ENOENT ? "shared memory block " + m_name + " does not exist yet"
                                    : SystemError("cannot open shared memory block " + m_name));
    const bool attached = MapReader(fd);
    close(fd);
    if (!attached) {
        Detach();
        return false;
    }
    m_dataSize = static_cast<std::size_t>(GetHeader()->dataSize);
    m_lastError.clear();
    return true;
}

bool SharedMemory::MapReader(int fd) {
    std::size_t length = 0;
    if (!Inspect(fd, length))
        return false;
    if (length < sizeof(Header))
        return Fail("shared memory block " + m_name + " is not ready yet");
    if (!MapBlock(fd, length, false))
        return false;
    const bool ready = Field(GetHeader()->state).load(std::memory_order_acquire) == StateReady &&
                       GetHeader()->dataSize <= length - sizeof(Header);
    return ready || Fail("shared memory block " + m_name + " is not ready yet");
}

// Only blocks of this user, closed to everyone else, are trusted.
bool SharedMemory::Inspect(int fd, std::size_t& length) {
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return Fail(SystemError("cannot inspect shared memory block " + m_name));
    if (info.st_uid != geteuid() || (info.st_mode & 077) != 0)
        return Fail("shared memory block " + m_name + " belongs to another user or is open to others");
    length = static_cast<std::size_t>(info.st_size);
    return true;
}

bool SharedMemory::Write(std::size_t offset, std::span<const std::byte> bytes) {
    m_busy = false;
    if (m_role != Role::Creator)
        return Fail("shared memory block " + m_name + " is written only by its creator");
    if (!IsAttached() || !InRange(offset, bytes.size()))
        return false;
    if (bytes.empty())
        return true;
    std::uint64_t odd = 0;
    bool taken = false;
    volatile bool writing = false;
    const bool reached = BusErrorGuard::Run([&] {
        taken = BeginWrite(odd);
        if (!taken)
            return;
        writing = true;
        std::memcpy(Data() + offset, bytes.data(), bytes.size());
        EndWrite(odd);
        writing = false;
    });
    if (!reached) {
        // Other readers of what is left must not wait for this write to end.
        if (writing)
            BusErrorGuard::Run([&] { EndWrite(odd); });
        return LetGoCutShort();
    }
    return taken || Busy("shared memory block " + m_name + " is held by another writer");
}

bool SharedMemory::Read(std::size_t offset, std::span<std::byte> bytes) {
    m_busy = false;
    if (!IsAttached() || !InRange(offset, bytes.size()))
        return false;
    if (bytes.empty())
        return true;
    bool whole = false;
    if (!BusErrorGuard::Run([&] { whole = ReadWhole(offset, bytes); }))
        return LetGoCutShort();
    return whole || Busy("shared memory block " + m_name + " is held by a writer that does not finish");
}

// Copies the range as one write left it, trying again while a write is under way.
bool SharedMemory::ReadWhole(std::size_t offset, std::span<std::byte> bytes) const {
    auto sequence = Field(GetHeader()->sequence);
    return Retry([&](bool waitedLong) {
        const std::uint64_t before = sequence.load(std::memory_order_acquire);
        if ((before & 1) != 0)
            return waitedLong && IsAbandoned(before) ? Outcome::GiveUp : Outcome::Again;
        std::memcpy(bytes.data(), Data() + offset, bytes.size());
        std::atomic_thread_fence(std::memory_order_acquire);
        return sequence.load(std::memory_order_relaxed) == before ? Outcome::Done : Outcome::Again;
    });
}

// The write that made the sequence `odd` will never end: its writer has gone (a writer that has just
// finished changes the sequence, so it is never taken for one that died).
bool SharedMemory::IsAbandoned(std::uint64_t odd) const {
    auto sequence = Field(GetHeader()->sequence);
    const bool writerGone = !IsRunning(Field(GetHeader()->writer).load(std::memory_order_acquire));
    return writerGone && sequence.load(std::memory_order_acquire) == odd;
}

// Takes the block for one write and makes the sequence odd. A writer that died mid-write hands the
// block over with its sequence still odd, so this write's end makes it even again.
bool SharedMemory::BeginWrite(std::uint64_t& odd) {
    Header* header = GetHeader();
    auto writer = Field(header->writer);
    const auto self = static_cast<std::uint64_t>(CurrentProcessId());
    const bool taken = Retry([&](bool waitedLong) {
        std::uint64_t holder = writer.load(std::memory_order_relaxed);
        if (holder != 0 && !(waitedLong && !IsRunning(holder)))
            return Outcome::Again;
        return writer.compare_exchange_strong(holder, self, std::memory_order_acquire,
                                              std::memory_order_relaxed)
                   ? Outcome::Done
                   : Outcome::Again;
    });
    if (!taken)
        return false;
    auto sequence = Field(header->sequence);
    odd = sequence.load(std::memory_order_relaxed) | 1;
    sequence.store(odd, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    return true;
}

void SharedMemory::EndWrite(std::uint64_t odd) {
    Field(GetHeader()->sequence).store(odd + 1, std::memory_order_release);
    Field(GetHeader()->writer).store(0, std::memory_order_release);
}

bool SharedMemory::Unlink() {
    if (m_role != Role::Creator || m_systemName.empty())
        return Fail("shared memory block " + m_name + " is removed only by its creator");
    if (m_mapping != nullptr)
        Field(GetHeader()->state).store(StateRemoved, std::memory_order_release);
    Detach();
    if (shm_unlink(m_systemName.c_str()) != 0)
        return Fail(SystemError("cannot remove shared memory block " + m_name));
    return true;
}

bool SharedMemory::Fail(std::string reason) {
    m_lastError = std::move(reason);
    return false;
}

bool SharedMemory::Busy(std::string reason) {
    m_busy = true;
    return Fail(std::move(reason));
}

// Touching a lost page would be a bus error again: the block is let go as if removed.
bool SharedMemory::LetGoCutShort() {
    Detach();
    return Fail("shared memory block " + m_name + " was cut short by another process");
}

void SharedMemory::Detach() {
    if (m_mapping != nullptr)
        munmap(m_mapping, m_mappingSize);
    m_mapping = nullptr;
    m_mappingSize = 0;
    m_dataSize = 0;
}

SharedMemory::Header* SharedMemory::GetHeader() const {
    static_assert(sizeof(Header) == 64, "data starts on its own cache line");
    return static_cast<Header*>(m_mapping);
}

std::byte* SharedMemory::Data() const {
    return static_cast<std::byte*>(m_mapping) + sizeof(Header);
}

bool SharedMemory::InRange(std::size_t offset, std::size_t count) {
    if (offset <= m_dataSize && count <= m_dataSize - offset)
        return true;
    return Fail("range of " + std::to_string(count) + " bytes at " + std::to_string(offset) +
                " is outside shared memory block " + m_name + " of " + std::to_string(m_dataSize) + " bytes");
}
