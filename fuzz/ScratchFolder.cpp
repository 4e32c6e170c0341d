/*
 * Makes one uniquely named folder per object and puts input bytes into files there, for code that
 * takes a path. Write and Clear work beneath the path the constructor settled on. Failing to make
 * the folder or to write throws std::runtime_error, while failing to remove is ignored.
 */
#include "fuzz/ScratchFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

ScratchFolder::ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/corvan-fuzz-XXXXXX";
    // mkdtemp fills in the six X's in place, so `pattern` holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder in " + pattern);
    m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string ScratchFolder::Write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
    const std::string path = m_path + "/" + name;
    // O_EXCL refuses an existing name, so the old file goes first.
    std::remove(path.c_str());
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot write " + path);
    std::size_t written = 0;
    // write() may take fewer bytes than asked; the loop continues from where it stopped.
    while (written < size) {
        const ssize_t n = write(fd, data + written, size - written);
        if (n <= 0) {
            close(fd);
            throw std::runtime_error("cannot write " + path);
        }
        written += static_cast<std::size_t>(n);
    }
    close(fd);
    return path;
}

void ScratchFolder::Clear() const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(m_path, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}
