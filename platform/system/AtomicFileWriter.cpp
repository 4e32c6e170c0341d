#include "platform/system/AtomicFileWriter.h"

#include "platform/system/FileDescriptor.h"
#include "platform/system/SystemError.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows in one path.
constexpr int maxLinks = 40;

fs::path FolderOf(const fs::path& path) {
    const fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// The file the path finally names: links at its end are followed, each relative to its own folder.
bool FollowLinks(fs::path& path, std::string& error) {
    const fs::path given = path;
    for (int hops = 0; hops <= maxLinks; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        std::error_code failed;
        const fs::path target = fs::read_symlink(path, failed);
        if (failed) {
            error = "cannot follow '" + path.string() + "': " + failed.message();
            return false;
        }
        path = target.is_absolute() ? target : FolderOf(path) / target;
    }
    error = "'" + given.string() + "' leads through too many symbolic links";
    return false;
}

// The file being replaced, when there is one and it may be replaced.
bool CheckOldFile(const fs::path& target, std::optional<struct stat>& old, std::string& error) {
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return true;
        error = SystemError("cannot replace", target);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "'" + target.string() + "' is not a regular file";
        return false;
    }
    // Root may write anything, but a file that nobody may write was made read-only on purpose.
    if ((info.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        error = "'" + target.string() + "' is read-only";
        return false;
    }
    old = info;
    return true;
}

// The first fresh name beside the target for which `make` succeeds; empty when it fails for another
// reason than the name being taken.
std::string NameFreshly(const fs::path& target, const std::function<bool(const std::string&)>& make) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            (FolderOf(target) / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                                 "-" + std::to_string(counter++)))
                .string();
        if (make(name))
            return name;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// The old file's owner, group and permission bits for the new one. Only root may give a file away, and
// a user may give it only a group of their own.
bool KeepProtection(int fd, const struct stat& old) {
    mode_t mode = old.st_mode & 0777;
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
        mode &= ~static_cast<mode_t>(S_IRWXG);
    return ::fchmod(fd, mode) == 0;
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen())
        ::fsync(fd.Get());
}

} // namespace

struct AtomicFileWriter::Prepared::State {
    // The new contents before they replace the target; whatever is left of it goes when it does.
    class TemporaryFile {
    public:
        TemporaryFile() = default;
        TemporaryFile(const TemporaryFile&) = delete;
        TemporaryFile& operator=(const TemporaryFile&) = delete;
        ~TemporaryFile() {
            if (!m_name.empty())
                ::unlink(m_name.c_str());
        }

        bool Create(const fs::path& target) {
            m_fd = FileDescriptor(::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                                         AtomicFileWriter::newFileMode));
            if (m_fd.IsOpen() || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
                return m_fd.IsOpen();
            // This file system has no unnamed files.
            m_name = NameFreshly(target, [this](const std::string& name) {
                m_fd =
                    FileDescriptor(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                          AtomicFileWriter::newFileMode));
                return m_fd.IsOpen();
            });
            return !m_name.empty();
        }

        int Get() const { return m_fd.Get(); }

        // Names the written file, closes it and renames it over the target.
        bool Replace(const fs::path& target) {
            if (m_name.empty())
                m_name = NameFreshly(target, [this](const std::string& name) { return Link(name); });
            if (m_name.empty() || !m_fd.Close() || ::rename(m_name.c_str(), target.c_str()) != 0)
                return false;
            m_name.clear();
            return true;
        }

    private:
        bool Link(const std::string& name) const {
            const std::string self = "/proc/self/fd/" + std::to_string(m_fd.Get());
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        }

        FileDescriptor m_fd;
        std::string m_name; // a named temporary that must not outlive a failure
    };

    fs::path target;
    TemporaryFile temporary;
};

AtomicFileWriter::Prepared::Prepared(std::unique_ptr<State> state)
    : m_state(std::move(state)) {}

AtomicFileWriter::Prepared::~Prepared() = default;

bool AtomicFileWriter::Prepared::Commit(std::string& error) {
    if (!m_state->temporary.Replace(m_state->target)) {
        error = SystemError("cannot replace", m_state->target);
        return false;
    }
    SyncFolder(FolderOf(m_state->target));
    return true;
}

std::unique_ptr<AtomicFileWriter::Prepared>
AtomicFileWriter::Prepare(const std::string& path, const std::string& text, std::string& error) {
    auto state = std::make_unique<Prepared::State>();
    state->target = fs::path(path);
    fs::path& target = state->target;
    if (target.empty() || !target.has_filename()) {
        error = "no file name was given";
        return nullptr;
    }
    std::optional<struct stat> old;
    if (!FollowLinks(target, error) || !CheckOldFile(target, old, error))
        return nullptr;
    Prepared::State::TemporaryFile& temporary = state->temporary;
    if (!temporary.Create(target)) {
        error = SystemError("cannot create a file in", FolderOf(target));
        return nullptr;
    }
    if ((old && !KeepProtection(temporary.Get(), *old)) || !WriteAll(temporary.Get(), text) ||
        ::fsync(temporary.Get()) != 0) {
        error = SystemError("cannot write", target);
        return nullptr;
    }
    return std::unique_ptr<Prepared>(new Prepared(std::move(state)));
}

bool AtomicFileWriter::Write(const std::string& path, const std::string& text, std::string& error) {
    const std::unique_ptr<Prepared> prepared = Prepare(path, text, error);
    return prepared != nullptr && prepared->Commit(error);
}
