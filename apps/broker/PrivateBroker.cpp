#include "apps/broker/PrivateBroker.h"

#include <arpa/inet.h>
#include <chrono>
#include <fstream>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto kStartLimit = std::chrono::seconds(5);
constexpr auto kListenPoll = std::chrono::milliseconds(20);
constexpr const char* kBrokerUser = "mosquitto";

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Whether every folder above `folder` lets that user pass.
bool ReachableBy(const std::filesystem::path& folder, const passwd& user) {
    for (std::filesystem::path above = std::filesystem::absolute(folder).parent_path();;
         above = above.parent_path()) {
        struct stat info {};
        if (::stat(above.c_str(), &info) != 0)
            return false;
        const bool passes = (info.st_mode & S_IXOTH) != 0 ||
                            (info.st_uid == user.pw_uid && (info.st_mode & S_IXUSR) != 0) ||
                            (info.st_gid == user.pw_gid && (info.st_mode & S_IXGRP) != 0);
        if (!passes)
            return false;
        if (above == above.root_path())
            return true;
    }
}

// A log or store left by a broker that ran as another user (an earlier run as root) must be the
// broker's own, or it cannot write its log again. False when one cannot be given.
bool GiveBrokerFiles(const std::filesystem::path& folder, const passwd& user) {
    for (const char* name : {"mosquitto.log", "mosquitto.db"}) {
        const std::filesystem::path file = folder / name;
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0)
            continue;
        if (!S_ISREG(info.st_mode) || ::lchown(file.c_str(), user.pw_uid, user.pw_gid) != 0)
            return false;
    }
    return true;
}

// The user the broker runs as. Started by root, mosquitto changes to the user its configuration
// names, and warns when that is root: its own user then, given the folder, where that user can reach
// it and nothing else is to be read (files of access settings stay the caller's). Otherwise the
// caller's own, since mosquitto's user may not write a private folder.
std::string UserFor(const std::filesystem::path& folder, bool onlyTheFolder) {
    if (::geteuid() == 0 && onlyTheFolder) {
        const passwd* own = ::getpwnam(kBrokerUser);
        if (own != nullptr && own->pw_uid != 0 && ReachableBy(folder, *own) &&
            ::chown(folder.c_str(), own->pw_uid, own->pw_gid) == 0 && GiveBrokerFiles(folder, *own))
            return own->pw_name;
    }
    const passwd* caller = ::getpwuid(::geteuid());
    return caller != nullptr ? caller->pw_name : std::string();
}

} // namespace

int PrivateBroker::BindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free one, which getsockname then reads back into `address`.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Gives 0 when no socket could be bound, because BindLoopback leaves `port` untouched on failure.
int PrivateBroker::FreePort() {
    int port = 0;
    const int fd = BindLoopback(port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

bool PrivateBroker::Listening(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const sockaddr_in address = Loopback(port);
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

PrivateBroker::PrivateBroker(std::filesystem::path folder, const std::string& access)
    : m_folder(std::move(folder))
    , m_port(FreePort()) {
    std::ofstream config(m_folder / "mosquitto.conf");
    if (const std::string user = UserFor(m_folder, access.empty()); !user.empty())
        config << "user " << user << "\n";
    config << "listener " << m_port << " 127.0.0.1\n"
           << (access.empty() ? "allow_anonymous true\n" : access) << "persistence true\n"
           << "persistence_location " << m_folder.string() << "/\n"
           << "log_dest file " << (m_folder / "mosquitto.log").string() << "\n";
}

PrivateBroker::~PrivateBroker() {
    Stop();
}

bool PrivateBroker::Start() {
    if (m_process.Running())
        return true;
    if (!m_process.Start(Program, {"-c", (m_folder / "mosquitto.conf").string()}))
        return false;
    const auto end = std::chrono::steady_clock::now() + kStartLimit;
    // Asking Running as well ends the wait early when the broker gives up at once, for example
    // over a setting it refuses.
    while (std::chrono::steady_clock::now() < end && m_process.Running()) {
        if (Listening(m_port))
            return true;
        std::this_thread::sleep_for(kListenPoll);
    }
    std::ifstream logFile(m_folder / "mosquitto.log");
    m_log.assign(std::istreambuf_iterator<char>(logFile), {});
    Stop();
    return false;
}

void PrivateBroker::Stop() {
    m_process.Stop();
}
