#pragma once
// What the session peer program (SessionPeerMain.cpp) and the tests that start it agree on.

#include "platform/window/WindowMessages.h"

namespace PeerMessages {

inline constexpr const char* peerClass = "SessionPeer";
inline constexpr const char* hostClass = "SessionHost";
inline constexpr const char* sharedMessageName = "Session.Peer.Shared";
inline constexpr ULONG_PTR recordTag = 0xC0DA;
inline constexpr std::size_t recordSize = 3200;

// To the peer's window.
inline constexpr UINT Add = WM_USER + 1;  // answers wParam + lParam
inline constexpr UINT Hang = WM_USER + 2; // never answers
inline constexpr UINT CallBack =
    WM_USER + 3;                          // sends copy-data to window wParam first; answers 100 + its answer
inline constexpr UINT Quit = WM_USER + 4; // ends the peer
inline constexpr UINT RegisteredNumber = WM_USER + 5; // answers its number of sharedMessageName
inline constexpr UINT ChildWindow = WM_USER + 6;      // answers the handle of its window's child
// sends Add (2, 3) with SMTO_BLOCK to window wParam first; answers 100 + its answer
inline constexpr UINT BlockingCallBack = WM_USER + 7;
// the same with a limit of a minute: posted, it keeps the peer in a blocked send until the host answers
inline constexpr UINT WaitForTheHost = WM_USER + 8;
// To the host's window, from a peer.
inline constexpr UINT AtomDuringCall = WM_USER + 10; // lParam: an atom the peer holds
inline constexpr UINT AtomAfterCall = WM_USER + 11;  // lParam: the same atom, deleted by now

// The private messages the windows of either side take from the other process: those above.
inline bool IsPeerMessage(UINT message) {
    return message > WM_USER && message < WM_USER + 100;
}
// Taken from this process alone, as their lParam is the address of a number: answer that number.
inline constexpr UINT ReadsAddress = WM_USER + 100;
inline constexpr const char* readsAddressName = "Session.Peer.ReadsAddress";

// The record a peer sends: byte i is (i * 7 + 3) mod 256.
inline std::vector<BYTE> Record() {
    std::vector<BYTE> record(recordSize);
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<BYTE>(i * 7 + 3);
    return record;
}

} // namespace PeerMessages
