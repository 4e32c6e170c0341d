/*
 * Reduces a path and its file's metadata to a stamp and compares it with the previous one, without
 * reading the contents.
 */
#include "apps/orvantis/preview/MethodFileWatch.h"

#include <sys/stat.h>

MethodFileWatch::Stamp MethodFileWatch::StampOf(const std::string& path) {
    Stamp stamp;
    stamp.path = path;
    struct stat info {};
    // An empty path and a failed stat both leave `exists` false; the path still tells them apart.
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modifiedNanoseconds =
        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    return stamp;
}

bool MethodFileWatch::Changed(const std::string& path) {
    const Stamp now = StampOf(path);
    if (m_last && *m_last == now)
        return false;
    m_last = now;
    return true;
}
