#pragma once
// Replaces a file's contents so that it holds either its old or its new text, never a mix, and keeps
// what protected the old file:
// - a symbolic link is written through: its final target is replaced, beside itself, and the link stays;
// - the new file keeps the old one's permission bits, and its owner and group where the process may set
//   them (when the group cannot be kept, the group's access is dropped rather than given to another);
// - a file the user may not write, or that nobody may write (root included), is refused, and so is
//   anything that is not a regular file;
// - a new file is the user's alone: newFileMode, which the umask can only narrow.
// The text goes into an unnamed file in the target's folder (O_TMPFILE), is synced, and only then gets
// a name and is renamed over the target, so a failure or a kill while writing leaves nothing behind;
// only a kill in the instant between naming and renaming can leave a ".<name>.tmp-<pid>-<n>" file.
// Where the file system has no unnamed files, that named temporary is written instead and removed on
// every failure.

#include <memory>
#include <string>
#include <sys/types.h>

class AtomicFileWriter {
public:
    static constexpr mode_t newFileMode = 0600;

    // False, with the reason naming the path, when the old file is left as it was.
    static bool Write(const std::string& path, const std::string& text, std::string& error);

    // The new text written and synced beside the target, not yet in its place, so that a caller can
    // record the save first; dropped, the old file as it was, unless committed.
    class Prepared {
    public:
        ~Prepared();
        Prepared(const Prepared&) = delete;
        Prepared& operator=(const Prepared&) = delete;
        // Puts the new file in place of the old; false, the old file as it was, when it cannot.
        bool Commit(std::string& error);

    private:
        friend class AtomicFileWriter;
        struct State;
        explicit Prepared(std::unique_ptr<State> state);
        std::unique_ptr<State> m_state;
    };
    // Null, with the reason, when the old file may not be replaced or the new one cannot be written.
    static std::unique_ptr<Prepared> Prepare(const std::string& path, const std::string& text,
                                             std::string& error);
};
