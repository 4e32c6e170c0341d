#pragma once
// The session across processes. Every process of a session that has top-level windows listens on a
// Unix-domain socket of its own, "peer-<process id>" in the session's private runtime folder, and
// lists those windows in the session's WindowDirectory, where FindWindow and IsWindow look without
// asking anyone (IsWindow asks a child window's process, which answers even while it waits itself). A window
// handle carries its process's id in its high 32 bits, so a handle names the same window in every process and
// tells where to send. Each connection's other end is checked to be this user (peer credentials), frames are
// checked and limited (FrameReader), and a damaged stream closes its connection and nothing else.
//
// No pointer crosses: WM_COPYDATA's record travels as bytes and is valid in the receiver during the
// call only; the system messages whose parameters are addresses are refused (0 / FALSE); those known to
// carry numbers, handles and atoms pass as they are. A private message (WM_USER and up, registered ones)
// may carry an address, so the receiver takes one from another process only when the window's class says
// it does (WNDCLASS::takesFromOtherProcesses); the rest are answered 0 unseen. An address travels as
// copy-data.
//
// A send waits for its answer on the session's own loop, on one thread: meanwhile it answers the
// messages other processes send here and, unless SMTO_BLOCK, runs this process's own queue, paints
// and timers (with SMTO_BLOCK it answers only the sends of the process it waits for, which may be
// waiting for it in turn; the others wait in their connections). An answer counts only from the
// connection its question went to. A send ends with 0 at once when the peer is gone and after its time
// limit when the peer does not answer; a peer that let a send run out is taken as hung until it is
// heard from again.
//
// No peer can take more than its share: input read and not handled yet, output not yet taken by the
// peer, posts waiting in this process's queue and connections are each limited per process and in all,
// and descriptors are kept in reserve. A peer past a limit loses the connection, its post or its send.

#include "platform/base/Types.h"
#include "platform/system/FileDescriptor.h"
#include "platform/system/FrameReader.h"
#include "platform/window/WindowDirectory.h"
#include "platform/window/WindowTypes.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <vector>

class CWindowSession;

class SessionLink {
public:
    explicit SessionLink(CWindowSession& session);
    ~SessionLink();
    SessionLink(const SessionLink&) = delete;
    SessionLink& operator=(const SessionLink&) = delete;

    // The process whose window `window` names (0 for none).
    static pid_t ProcessOf(HWND window);
    // Whether a message may cross with these parameters: not when one is an address of this process.
    static bool CanCross(UINT message, LPARAM lParam);
    // Whether a message from another process may reach `window` of this process.
    bool Takes(HWND window, UINT message, LPARAM lParam) const;

    // Starts listening once; false (with the reason on the error stream, once) when the session's
    // folder cannot be used, and the process's windows are then reachable from itself only.
    bool Listen();
    bool IsListening() const { return m_listener.IsOpen(); }
    const std::string& SocketPath() const { return m_socketPath; }

    // The answer, or nothing when the window is gone, the message cannot cross or no answer came in
    // time. `flags` are SMTO_ flags.
    std::optional<LRESULT> Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT flags,
                                DWORD timeoutMilliseconds);
    BOOL Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // This process's top-level windows as others see them.
    void Published(HWND window, const std::string& className, const std::string& title);
    void Retitled(HWND window, const std::string& title);
    void Withdrawn(HWND window);
    // The newest top-level window of another process of the session with this class and title.
    HWND Find(LPCTSTR className, LPCTSTR title);
    // A top-level window is looked up in the list; a child window's process is asked.
    bool IsWindow(HWND window, DWORD timeoutMilliseconds);

    // Answers what other processes sent; first waits up to `milliseconds` for something to arrive.
    void Pump(int milliseconds);
    // While a send of another process is being answered here: that process, as its connection's peer
    // credentials give it; 0 otherwise (a send within this process, a posted message).
    pid_t Sender() const { return m_sender; }

private:
    struct Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;
    using Deadline = std::chrono::steady_clock::time_point;
    struct Request;

    ConnectionPtr ConnectionTo(pid_t process);
    ConnectionPtr Adopt(FileDescriptor fd, pid_t process);
    // Sends the request and waits for its answer.
    std::optional<std::uint64_t> Ask(pid_t process, std::uint16_t type,
                                     const std::vector<std::uint8_t>& payload, std::uint32_t id, UINT flags,
                                     DWORD timeoutMilliseconds);
    std::optional<std::uint64_t> Await(const ConnectionPtr& connection, std::uint32_t id, Deadline deadline,
                                       bool block);
    // Waits up to `milliseconds` for input, reads it and handles the frames; while `block`, sends
    // to this process's windows wait in their connection.
    void PollOnce(int milliseconds, bool block);
    // True when a frame was handled.
    bool HandleFrames(const std::vector<ConnectionPtr>& connections, bool block);
    bool WaitsForTheBlock(const Connection& connection, bool block) const;
    void LimitInput();
    void CloseFullestOf(pid_t process);
    void AcceptWaiting();
    bool HasRoomFor(pid_t process) const;
    bool RefuseWithTheSpare();
    void Read(const ConnectionPtr& connection);
    void Handle(const ConnectionPtr& connection, const Frame& frame);
    void TakeAnswer(const ConnectionPtr& connection, const Frame& frame);
    // A send of the process this one waits for is answered even while the wait blocks: it may wait for us.
    bool AwaitsAnswerFrom(pid_t process) const;
    void Answer(const ConnectionPtr& connection, const Frame& frame);
    void AnswerIsWindow(const ConnectionPtr& connection, const Frame& frame);
    void Reply(const ConnectionPtr& connection, const std::vector<std::uint8_t>& payload);
    bool CanQueueOutput(const Connection& connection) const;
    void Write(const ConnectionPtr& connection, std::uint16_t type, const std::vector<std::uint8_t>& payload);
    void Flush(Connection& connection);
    void Close(Connection& connection);
    void ForgetClosed();
    std::uint32_t NextRequestId();
    std::string SocketPathOf(pid_t process) const;
    bool IsAlive(pid_t process) const;
    void RemoveSocketsOfEndedProcesses() const;
    // The process a "peer-<pid>" name in the session folder is of; nothing for any other name.
    static std::optional<pid_t> ProcessOfSocketName(const std::string& name);

    CWindowSession& m_session;
    pid_t m_process;
    std::string m_folder;
    std::string m_socketPath;
    FileDescriptor m_listener;
    // Kept open to be given up when every other descriptor is taken.
    FileDescriptor m_spare;
    bool m_listenFailed = false;
    std::optional<WindowDirectory> m_directory;
    std::vector<ConnectionPtr> m_connections;
    std::map<pid_t, ConnectionPtr> m_byProcess;
    // The questions waited for, each with the connection whose answer alone counts.
    std::map<std::uint32_t, const Connection*> m_awaited;
    std::map<std::uint32_t, std::uint64_t> m_answers;
    std::set<pid_t> m_hung;
    std::uint32_t m_nextRequestId = 0;
    pid_t m_sender = 0;
};
