/*
 * Makes and joins Unix-domain stream connections and hands one out only when the kernel says its
 * other end belongs to this process's user. Connect and Accept both end in OfThisUser, which
 * closes a descriptor whose peer is another user or cannot be told. Listen and Connect share
 * FillAddress, so they agree on which paths are usable. Failures come back as a closed descriptor,
 * and Listen also gives a reason.
 */
#include "platform/system/UnixSocket.h"

#include "platform/system/SystemError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool FillAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit as well: with the 108 bytes Linux gives sun_path, 107
    // characters pass and 108 are refused. A zero inside the path would end the name early and
    // lead to another file.
    if (path.empty() || path.size() >= sizeof address.sun_path || path.find('\0') != std::string::npos)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

FileDescriptor NewSocket() {
    return FileDescriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

std::optional<ucred> PeerCredentials(int fd) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return std::nullopt;
    return credentials;
}

FileDescriptor OfThisUser(FileDescriptor fd) {
    if (fd.IsOpen() && !UnixSocket::PeerIsUser(fd.Get(), getuid()))
        fd.Close();
    return fd;
}

} // namespace

std::size_t UnixSocket::MaxPathLength() {
    return sizeof(sockaddr_un::sun_path) - 1;
}

FileDescriptor UnixSocket::Listen(const std::string& path, std::string& error) {
    sockaddr_un address;
    if (!FillAddress(path, address)) {
        error = "the socket path " + path + " is too long";
        return {};
    }
    FileDescriptor fd = NewSocket();
    if (!fd.IsOpen()) {
        error = SystemError("cannot make a socket");
        return {};
    }
    // Only a socket is replaced: the name holds this process's id, so no live listener can own it.
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode))
        unlink(path.c_str());
    if (bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(path.c_str(), 0600) != 0 || listen(fd.Get(), 64) != 0) {
        error = SystemError("cannot listen at " + path);
        return {};
    }
    return fd;
}

FileDescriptor UnixSocket::Connect(const std::string& path) {
    sockaddr_un address;
    if (!FillAddress(path, address))
        return {};
    // Blocking for the connect alone, so that a backlog filled for a moment (by a process opening
    // connections without end, say) is waited out for a bounded time instead of refusing at once.
    FileDescriptor fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // 250 milliseconds become 250000 microseconds. The microsecond field must stay below 1000000,
    // so a wait of a second or more has to go partly into the seconds field.
    const timeval limit{0, ConnectWaitMilliseconds * 1000};
    if (!fd.IsOpen() || setsockopt(fd.Get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0 ||
        connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return {};
    // A limit of zero means none. The flags are read first so that adding O_NONBLOCK keeps the
    // others, and a failed read (-1) stops before F_SETFL, where it would ask for every bit.
    const timeval none{0, 0};
    const int flags = fcntl(fd.Get(), F_GETFL);
    if (setsockopt(fd.Get(), SOL_SOCKET, SO_SNDTIMEO, &none, sizeof none) != 0 || flags < 0 ||
        fcntl(fd.Get(), F_SETFL, flags | O_NONBLOCK) != 0)
        return {};
    return OfThisUser(std::move(fd));
}

// On Linux an accepted socket does not inherit the listener's non-blocking mode, so accept4 has to
// ask for it again.
FileDescriptor UnixSocket::Accept(int listener) {
    return OfThisUser(FileDescriptor(accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)));
}

std::optional<uid_t> UnixSocket::PeerUser(int fd) {
    const std::optional<ucred> credentials = PeerCredentials(fd);
    return credentials ? std::optional<uid_t>(credentials->uid) : std::nullopt;
}

std::optional<pid_t> UnixSocket::PeerProcess(int fd) {
    const std::optional<ucred> credentials = PeerCredentials(fd);
    return credentials ? std::optional<pid_t>(credentials->pid) : std::nullopt;
}

bool UnixSocket::PeerIsUser(int fd, uid_t user) {
    const std::optional<uid_t> peer = PeerUser(fd);
    return peer && *peer == user;
}
