#pragma once
// Unix-domain stream sockets for the processes of one session: all non-blocking and closed on exec,
// so no read or connect ever waits on a peer, and each end is checked to be of this user through the
// kernel's peer credentials, whatever the folder's mode lets through.

#include "platform/system/FileDescriptor.h"

#include <optional>
#include <string>
#include <sys/types.h>

class UnixSocket {
public:
    // Listens at `path` (a stale socket left there is replaced), readable and writable by the user
    // alone. A closed descriptor with `error` set when it cannot.
    static FileDescriptor Listen(const std::string& path, std::string& error);
    // Connects to the socket at `path`, a non-blocking descriptor: closed when nobody listens there,
    // its backlog stays full for ConnectWaitMilliseconds, or the listener is not of this user.
    static FileDescriptor Connect(const std::string& path);
    static constexpr int ConnectWaitMilliseconds = 250;
    // The next waiting connection, or a closed descriptor; one of another user is closed at once.
    static FileDescriptor Accept(int listener);
    // The user at the other end, as the kernel recorded it when the connection was made.
    static std::optional<uid_t> PeerUser(int fd);
    // The process at the other end, as the kernel recorded it.
    static std::optional<pid_t> PeerProcess(int fd);
    // The check every connection passes: the other end is of `user`.
    static bool PeerIsUser(int fd, uid_t user);
    // The longest path a socket address holds.
    static std::size_t MaxPathLength();
};
