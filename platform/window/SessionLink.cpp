#include "platform/window/SessionLink.h"

#include "platform/base/SessionScope.h"
#include "platform/system/CurrentProcess.h"
#include "platform/system/UnixSocket.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowMessages.h"
#include "platform/window/WireMessage.h"
#include "platform/window/WireReader.h"
#include "platform/window/WireWriter.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

using enum WireMessage::FrameType;

constexpr const char* socketPrefix = "peer-";
// What may wait unsent for a peer that reads nothing, before sends and posts to it fail and its
// questions close its connection; and for all peers together.
constexpr std::size_t maxPendingOutput = std::size_t{16} << 20;
constexpr std::size_t maxTotalOutput = std::size_t{64} << 20;
// What may be read and not handled yet: a connection holding this much is not read further until its
// frames are handled; a process holding more over all its connections, or the one holding most when
// all together hold more than the total, loses its fullest connection.
constexpr std::size_t maxInputPerConnection = 2 * FrameReader::maxPayload;
constexpr std::size_t maxInputPerProcess = 8 * FrameReader::maxPayload;
constexpr std::size_t maxInputTotal = std::size_t{64} << 20;
static_assert(maxInputPerProcess <= maxInputTotal, "a process's share is part of the total");
// Posted messages of other processes waiting in this process's queue, past which more are dropped.
constexpr std::size_t maxQueuedPosts = 10000;
constexpr int idleSliceMilliseconds = 10;
constexpr int maxAcceptsAtOnce = 16;
// Connections a process may hold here, and all processes together; a connection past either, or one
// that would leave fewer descriptors than the reserve free for this process's own work (starting the
// kernel, opening a file, connecting to a peer), is closed as soon as it is accepted.
constexpr std::size_t maxConnectionsPerProcess = 8;
constexpr std::size_t maxConnections = 256;
constexpr rlim_t reservedDescriptors = 64;

bool LeavesTheReserve(int descriptor) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return true;
    // Descriptors are given lowest first: a high one means few are free.
    return static_cast<rlim_t>(descriptor) + reservedDescriptors < limit.rlim_cur;
}

} // namespace

// Shared pointers keep a closed connection alive for loops and waits that still hold it, so closed
// is tested before fd is used. output holds encoded frames the socket has not taken yet; process
// is 0 when the peer's id is unknown.
struct SessionLink::Connection {
    FileDescriptor fd;
    pid_t process = 0;
    FrameReader reader{HighestFrame};
    std::vector<std::uint8_t> output;
    bool closed = false;
};

SessionLink::SessionLink(CWindowSession& session)
    : m_session(session)
    , m_process(CurrentProcessId()) {}

SessionLink::~SessionLink() {
    // A child that was forked keeps its parent's socket: only the process that made it removes it.
    if (!m_listener.IsOpen() || CurrentProcessId() != m_process)
        return;
    m_directory->RemoveProcess(m_process);
    unlink(m_socketPath.c_str());
}

// A handle carries its process id in the upper 32 bits: 0x000004D200000007 belongs to process
// 0x4D2, which is 1234.
pid_t SessionLink::ProcessOf(HWND window) {
    return static_cast<pid_t>(ValueOfHandle(window) >> 32);
}

// Lets through messages whose parameters are plain values, plus WM_COPYDATA, whose record is
// packed separately. Other system messages are refused, such as WM_SETTEXT, whose lParam is an
// address. Numbers from WM_USER up to the reflected range, and registered ones, pass unexamined,
// so their parameters must mean something without the sender's memory.
bool SessionLink::CanCross(UINT message, LPARAM lParam) {
    if ((message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
        (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST))
        return true;
    switch (message) {
    case WM_NULL:
    case WM_CLOSE:
    case WM_ENABLE:
    case WM_SHOWWINDOW:
    case WM_GETTEXTLENGTH:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ACTIVATE:
    case WM_MOVE:
    case WM_SIZE:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CAPTURECHANGED:
    case WM_CONTEXTMENU:
    case WM_COPYDATA:
        return true;
    case WM_TIMER:
        return lParam == 0; // otherwise the address of a timer procedure
    default:
        // Reflected notifications carry their sender's structures.
        return message >= WM_USER && (message < WM_REFLECT_BASE || message >= MIN_REGISTERED_MESSAGE);
    }
}

bool SessionLink::Takes(HWND window, UINT message, LPARAM lParam) const {
    if (ProcessOf(window) != m_process || !m_session.Windows().IsWindow(window) || !CanCross(message, lParam))
        return false;
    if (message < WM_USER)
        return true;
    const std::shared_ptr<const WNDCLASS>& windowClass = m_session.Windows().Find(window)->windowClass;
    return windowClass != nullptr && windowClass->takesFromOtherProcesses &&
           windowClass->takesFromOtherProcesses(message);
}

bool SessionLink::Listen() {
    if (m_listener.IsOpen() || m_listenFailed)
        return m_listener.IsOpen();
    std::string error;
    try {
        m_folder = SessionScope::RuntimeDirectory();
        m_socketPath = SocketPathOf(m_process);
        m_listener = UnixSocket::Listen(m_socketPath, error);
        m_spare = FileDescriptor(open("/dev/null", O_RDONLY | O_CLOEXEC));
        m_directory.emplace(m_folder + "/" + WindowDirectory::fileName,
                            [this](pid_t process) { return IsAlive(process); });
        if (m_listener.IsOpen())
            RemoveSocketsOfEndedProcesses();
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (!m_listener.IsOpen()) {
        m_listenFailed = true;
        std::cerr << "[session] windows of this process are not reachable from others: " << error << '\n';
    }
    return m_listener.IsOpen();
}

std::string SessionLink::SocketPathOf(pid_t process) const {
    return m_folder + "/" + socketPrefix + std::to_string(process);
}

// A process killed outright leaves its socket behind; the next process to listen takes it away.
void SessionLink::RemoveSocketsOfEndedProcesses() const {
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, failure)) {
        const std::string name = entry.path().filename().string();
        const std::optional<pid_t> process = ProcessOfSocketName(name);
        if (!process || *process == m_process || !entry.is_socket(failure))
            continue;
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone means it is
        // gone; EPERM would mean it runs under another user.
        if (kill(*process, 0) != 0 && errno == ESRCH)
            unlink(entry.path().c_str());
    }
}

std::optional<pid_t> SessionLink::ProcessOfSocketName(const std::string& name) {
    const std::string_view prefix = socketPrefix;
    // At most nine digits, so the sum below stays within a 32-bit pid_t (999999999 at most).
    // "peer-4321" gives 4321, while "peer-" and "peer-12x" give nothing.
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 9)
        return std::nullopt;
    pid_t process = 0;
    for (const char digit : std::string_view(name).substr(prefix.size())) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        process = process * 10 + (digit - '0');
    }
    // kill would take 0 as the caller's own process group, not as a process.
    if (process <= 0)
        return std::nullopt;
    return process;
}

// Its socket is there and the process runs (another user's process would answer EPERM, and has no
// socket in this folder).
bool SessionLink::IsAlive(pid_t process) const {
    if (process == m_process)
        return true;
    struct stat info {};
    return process > 0 && lstat(SocketPathOf(process).c_str(), &info) == 0 && S_ISSOCK(info.st_mode) &&
           kill(process, 0) == 0;
}

void SessionLink::Published(HWND window, const std::string& className, const std::string& title) {
    if (Listen())
        m_directory->Add(window, className, title);
}

// Does not start listening, unlike Published: without a directory no window has been published, so
// there is nothing to update.
void SessionLink::Retitled(HWND window, const std::string& title) {
    if (m_directory)
        m_directory->SetTitle(window, title);
}

void SessionLink::Withdrawn(HWND window) {
    if (m_directory)
        m_directory->Remove(window);
}

// m_connections holds every connection for reading, m_byProcess the one used for sending to a
// peer. When two processes connect to each other at the same moment both connections stay open and
// are read, but the first one known goes on being used for sending.
SessionLink::ConnectionPtr SessionLink::Adopt(FileDescriptor fd, pid_t process) {
    auto connection = std::make_shared<Connection>();
    connection->fd = std::move(fd);
    connection->process = process;
    m_connections.push_back(connection);
    ConnectionPtr& known = m_byProcess[process];
    if (known == nullptr || known->closed)
        known = connection;
    return connection;
}

SessionLink::ConnectionPtr SessionLink::ConnectionTo(pid_t process) {
    if (process <= 0 || process == m_process || !Listen())
        return nullptr;
    // Drops closed connections first, so whatever the map still finds is open and a peer that
    // closed its end is connected to afresh.
    ForgetClosed();
    if (const auto found = m_byProcess.find(process); found != m_byProcess.end())
        return found->second;
    FileDescriptor fd = UnixSocket::Connect(SocketPathOf(process));
    return fd.IsOpen() ? Adopt(std::move(fd), process) : nullptr;
}

// 0 marks a posted message, so the counter steps over it when it wraps: 4294967295 is followed by
// 1.
std::uint32_t SessionLink::NextRequestId() {
    if (++m_nextRequestId == 0)
        ++m_nextRequestId;
    return m_nextRequestId;
}

std::optional<LRESULT> SessionLink::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT flags,
                                         DWORD timeoutMilliseconds) {
    if (!CanCross(message, lParam) || !WireMessage::CopyDataFits(message, lParam))
        return std::nullopt;
    const std::uint32_t id = NextRequestId();
    WireWriter writer;
    writer.U32(id);
    WireMessage::Write(writer, window, message, wParam, lParam);
    const std::optional<std::uint64_t> answer =
        Ask(ProcessOf(window), SendFrame, writer.Get(), id, flags, timeoutMilliseconds);
    if (!answer)
        return std::nullopt;
    return static_cast<LRESULT>(*answer);
}

BOOL SessionLink::Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A posted record would outlive the call that keeps it valid.
    if (message == WM_COPYDATA || !CanCross(message, lParam))
        return FALSE;
    const ConnectionPtr connection = ConnectionTo(ProcessOf(window));
    if (connection == nullptr || !CanQueueOutput(*connection))
        return FALSE;
    WireWriter writer;
    writer.U32(0);
    WireMessage::Write(writer, window, message, wParam, lParam);
    Write(connection, PostFrame, writer.Get());
    return connection->closed ? FALSE : TRUE;
}

HWND SessionLink::Find(LPCTSTR className, LPCTSTR title) {
    return Listen() ? m_directory->Find(className, title, m_process) : nullptr;
}

bool SessionLink::IsWindow(HWND window, DWORD timeoutMilliseconds) {
    // This process's own windows give false here; they are the session's to answer for.
    if (ProcessOf(window) == m_process || !Listen())
        return false;
    if (m_directory->Contains(window))
        return true;
    // A child window is known to its process alone, which answers this even while it waits itself.
    const std::uint32_t id = NextRequestId();
    WireWriter writer;
    writer.U32(id).U64(ValueOfHandle(window));
    // Blocking, so no messages are dispatched here just to answer a question. A peer that is
    // marked hung, cannot be reached or stays silent counts as not having the window.
    return Ask(ProcessOf(window), IsWindowFrame, writer.Get(), id, SMTO_BLOCK | SMTO_ABORTIFHUNG,
               timeoutMilliseconds)
               .value_or(0) != 0;
}

std::optional<std::uint64_t> SessionLink::Ask(pid_t process, std::uint16_t type,
                                              const std::vector<std::uint8_t>& payload, std::uint32_t id,
                                              UINT flags, DWORD timeoutMilliseconds) {
    if ((flags & SMTO_ABORTIFHUNG) != 0 && m_hung.count(process) != 0)
        return std::nullopt;
    const ConnectionPtr connection = ConnectionTo(process);
    if (connection == nullptr || !CanQueueOutput(*connection))
        return std::nullopt;
    const Deadline deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    Write(connection, type, payload);
    return Await(connection, id, deadline, (flags & SMTO_BLOCK) != 0);
}

std::optional<std::uint64_t> SessionLink::Await(const ConnectionPtr& connection, std::uint32_t id,
                                                Deadline deadline, bool block) {
    m_awaited[id] = connection.get();
    std::optional<std::uint64_t> answer;
    for (;;) {
        if (const auto found = m_answers.find(id); found != m_answers.end()) {
            answer = found->second;
            m_answers.erase(found);
            break;
        }
        if (connection->closed)
            break;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            m_hung.insert(connection->process);
            break;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
        PollOnce(static_cast<int>(std::min<long long>(left, idleSliceMilliseconds)), block);
        if (!block && m_answers.count(id) == 0)
            m_session.DispatchPending();
    }
    m_awaited.erase(id);
    return answer;
}

void SessionLink::Pump(int milliseconds) {
    PollOnce(milliseconds, false);
    ForgetClosed();
}

void SessionLink::PollOnce(int milliseconds, bool block) {
    const std::vector<ConnectionPtr> connections = m_connections;
    // Frames left from an earlier round are handled first, and then nothing is waited for.
    if (HandleFrames(connections, block))
        milliseconds = 0;
    std::vector<pollfd> watched;
    if (m_listener.IsOpen())
        watched.push_back(pollfd{m_listener.Get(), POLLIN, 0});
    for (const ConnectionPtr& connection : connections) {
        // A connection holding its share of input is read again once its frames are handled.
        const short events =
            static_cast<short>((connection->reader.Held() < maxInputPerConnection ? POLLIN : 0) |
                               (connection->output.empty() ? 0 : POLLOUT));
        watched.push_back(pollfd{connection->closed || events == 0 ? -1 : connection->fd.Get(), events, 0});
    }
    if (watched.empty()) {
        if (milliseconds > 0)
            poll(nullptr, 0, milliseconds);
        return;
    }
    if (poll(watched.data(), watched.size(), std::max(milliseconds, 0)) <= 0)
        return;
    const std::size_t first = m_listener.IsOpen() ? 1 : 0;
    if (first == 1 && (watched[0].revents & POLLIN) != 0)
        AcceptWaiting();
    for (std::size_t i = 0; i < connections.size(); ++i) {
        const short events = watched[first + i].revents;
        if ((events & POLLOUT) != 0)
            Flush(*connections[i]);
        if ((events & (POLLIN | POLLHUP | POLLERR)) != 0)
            Read(connections[i]);
    }
    LimitInput();
    HandleFrames(connections, block);
}

bool SessionLink::HandleFrames(const std::vector<ConnectionPtr>& connections, bool block) {
    bool handled = false;
    for (const ConnectionPtr& connection : connections) {
        while (!connection->closed && connection->reader.HasFrame() &&
               !WaitsForTheBlock(*connection, block)) {
            Handle(connection, connection->reader.TakeFrame());
            handled = true;
        }
    }
    return handled;
}

bool SessionLink::WaitsForTheBlock(const Connection& connection, bool block) const {
    return block && connection.reader.NextType() == SendFrame && !AwaitsAnswerFrom(connection.process);
}

void SessionLink::LimitInput() {
    // The common case, every round: too little held for any limit to be passed.
    std::size_t held = 0;
    for (const ConnectionPtr& connection : m_connections)
        held += connection->closed ? 0 : connection->reader.Held();
    if (held <= maxInputPerProcess)
        return;
    for (;;) {
        std::map<pid_t, std::size_t> heldBy;
        std::size_t total = 0;
        for (const ConnectionPtr& connection : m_connections) {
            if (!connection->closed) {
                heldBy[connection->process] += connection->reader.Held();
                total += connection->reader.Held();
            }
        }
        const auto most = std::ranges::max_element(heldBy, {}, &std::pair<const pid_t, std::size_t>::second);
        if (most == heldBy.end() || (most->second <= maxInputPerProcess && total <= maxInputTotal))
            return;
        CloseFullestOf(most->first);
    }
}

void SessionLink::CloseFullestOf(pid_t process) {
    Connection* fullest = nullptr;
    for (const ConnectionPtr& connection : m_connections) {
        if (!connection->closed && connection->process == process &&
            (fullest == nullptr || connection->reader.Held() > fullest->reader.Held()))
            fullest = connection.get();
    }
    std::cerr << "[session] a connection of process " << process
              << " held too much unhandled input; closed\n";
    Close(*fullest);
}

void SessionLink::AcceptWaiting() {
    // A few at a time: the rest wait for the next round, and a failing accept cannot spin.
    for (int round = 0; round < maxAcceptsAtOnce; ++round) {
        errno = 0;
        FileDescriptor fd = UnixSocket::Accept(m_listener.Get());
        if (fd.IsOpen()) {
            const pid_t process = UnixSocket::PeerProcess(fd.Get()).value_or(0);
            if (HasRoomFor(process) && LeavesTheReserve(fd.Get()))
                Adopt(std::move(fd), process);
        } else if (errno == EMFILE || errno == ENFILE) {
            if (!RefuseWithTheSpare())
                return;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return;
        }
    }
}

bool SessionLink::HasRoomFor(pid_t process) const {
    std::size_t open = 0;
    std::size_t ofProcess = 0;
    for (const ConnectionPtr& connection : m_connections) {
        if (!connection->closed) {
            ++open;
            ofProcess += connection->process == process ? 1 : 0;
        }
    }
    return open < maxConnections && ofProcess < maxConnectionsPerProcess;
}

// With no descriptor free, a waiting connection cannot be taken even to be closed, and would be
// reported again at once: the spare descriptor makes room to take it and close it.
bool SessionLink::RefuseWithTheSpare() {
    if (!m_spare.IsOpen())
        return false;
    m_spare.Close();
    FileDescriptor(accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC)).Close();
    m_spare = FileDescriptor(open("/dev/null", O_RDONLY | O_CLOEXEC));
    return true;
}

void SessionLink::Read(const ConnectionPtr& connection) {
    std::uint8_t buffer[65536];
    while (!connection->closed && connection->reader.Held() < maxInputPerConnection) {
        const ssize_t count = recv(connection->fd.Get(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (count > 0) {
            if (!connection->reader.Feed(
                    std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(count))))
                Close(*connection);
            // A short read took all there was; asking again would only hear EAGAIN.
            if (static_cast<std::size_t>(count) < sizeof buffer)
                return;
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        Close(*connection);
    }
}

void SessionLink::Handle(const ConnectionPtr& connection, const Frame& frame) {
    m_hung.erase(connection->process);
    if (frame.type == AnswerFrame)
        return TakeAnswer(connection, frame);
    Answer(connection, frame);
}

void SessionLink::TakeAnswer(const ConnectionPtr& connection, const Frame& frame) {
    WireReader reader(frame.payload);
    const std::uint32_t id = reader.U32();
    const std::uint64_t result = reader.U64();
    if (!reader.Whole())
        return Close(*connection);
    // Any process could name the number of a question; only the one asked answers it.
    const auto awaited = m_awaited.find(id);
    if (awaited != m_awaited.end() && awaited->second == connection.get())
        m_answers[id] = result;
}

bool SessionLink::AwaitsAnswerFrom(pid_t process) const {
    return process > 0 && std::ranges::any_of(m_awaited, [process](const auto& awaited) {
               return awaited.second->process == process;
           });
}

void SessionLink::AnswerIsWindow(const ConnectionPtr& connection, const Frame& frame) {
    WireReader reader(frame.payload);
    const std::uint32_t id = reader.U32();
    const HWND window = HandleFromValue(static_cast<std::uintptr_t>(reader.U64()));
    if (!reader.Whole())
        return Close(*connection);
    WireWriter writer;
    writer.U32(id).U64(m_session.Windows().IsWindow(window) ? 1 : 0);
    Reply(connection, writer.Get());
}

void SessionLink::Answer(const ConnectionPtr& connection, const Frame& frame) {
    if (frame.type == IsWindowFrame)
        return AnswerIsWindow(connection, frame);
    WireReader reader(frame.payload);
    const std::uint32_t id = reader.U32();
    std::optional<WireMessage> wire = WireMessage::Read(reader);
    const bool posted = frame.type == PostFrame;
    if (!wire || posted != (id == 0) || (posted && wire->kind != WireMessage::PlainParameters))
        return Close(*connection);
    // Only this process's own windows, and only what they take: a peer's numbers are never addresses.
    const bool deliverable = Takes(wire->window, wire->message, wire->lParam);
    if (posted) {
        if (deliverable && m_session.QueuedMessageCount() < maxQueuedPosts)
            m_session.Post(wire->window, wire->message, wire->wParam, wire->lParam);
        return;
    }
    if (wire->kind == WireMessage::CopyData) {
        wire->copyData.lpData = wire->copyBytes.empty() ? nullptr : wire->copyBytes.data();
        wire->lParam = reinterpret_cast<LPARAM>(&wire->copyData);
    }
    const pid_t outerSender = std::exchange(m_sender, connection->process);
    const MessageHooks::NextSendFrom foreign(m_session.Hooks(), MessageHooks::Origin::AnotherProcess);
    const LRESULT result =
        deliverable ? m_session.Send(wire->window, wire->message, wire->wParam, wire->lParam) : 0;
    m_sender = outerSender;
    WireWriter writer;
    writer.U32(id).U64(static_cast<std::uint64_t>(result));
    Reply(connection, writer.Get());
}

// A peer that asks and never reads its answers is let go rather than kept in memory.
void SessionLink::Reply(const ConnectionPtr& connection, const std::vector<std::uint8_t>& payload) {
    if (CanQueueOutput(*connection))
        Write(connection, AnswerFrame, payload);
    else
        Close(*connection);
}

bool SessionLink::CanQueueOutput(const Connection& connection) const {
    std::size_t total = 0;
    for (const ConnectionPtr& other : m_connections)
        total += other->output.size();
    return connection.output.size() <= maxPendingOutput && total <= maxTotalOutput;
}

// Adds the frame behind what is already waiting, so frames leave whole and in order. The flush can
// close the connection, so callers that care look at closed afterwards.
void SessionLink::Write(const ConnectionPtr& connection, std::uint16_t type,
                        const std::vector<std::uint8_t>& payload) {
    if (connection->closed)
        return;
    const std::vector<std::uint8_t> frame = FrameReader::Encode(type, payload);
    connection->output.insert(connection->output.end(), frame.begin(), frame.end());
    Flush(*connection);
}

// Sends what the socket takes now and keeps the rest for the next POLLOUT: of 100 bytes with 60
// accepted, the first 60 are erased and 40 stay.
void SessionLink::Flush(Connection& connection) {
    std::size_t sent = 0;
    while (!connection.closed && sent < connection.output.size()) {
        // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE, which by
        // default ends the process; this way it is an error that closes the connection.
        const ssize_t count = ::send(connection.fd.Get(), connection.output.data() + sent,
                                     connection.output.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            break;
        } else {
            Close(connection);
        }
    }
    if (!connection.closed)
        connection.output.erase(connection.output.begin(),
                                connection.output.begin() + static_cast<std::ptrdiff_t>(sent));
}

// Leaves the connection in the lists, since callers may be walking them; ForgetClosed takes it out
// later.
void SessionLink::Close(Connection& connection) {
    connection.closed = true;
    connection.output.clear();
    connection.fd.Close();
}

// A second open connection to the same peer is not moved into m_byProcess; it goes on being read,
// and the next ConnectionTo opens a new one for sending.
void SessionLink::ForgetClosed() {
    m_connections.erase(std::remove_if(m_connections.begin(), m_connections.end(),
                                       [](const ConnectionPtr& connection) { return connection->closed; }),
                        m_connections.end());
    for (auto it = m_byProcess.begin(); it != m_byProcess.end();)
        it = it->second->closed ? m_byProcess.erase(it) : std::next(it);
}
