#pragma once
// A hidden top-level window that stands for a peer (the inlet kernel's main window, say): found by
// FindWindow through its class name and title, it records every message it receives, with a copy
// of the bytes of WM_COPYDATA, and answers each with a scripted result.

#include "platform/window/CWnd.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class RecordingWindow : public CWnd {
public:
    struct Received {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        // WM_COPYDATA only: the descriptor's dwData and a copy of its block.
        ULONG_PTR copyDataTag = 0;
        std::vector<BYTE> copyData;
    };
    using Handler = std::function<LRESULT(WPARAM, LPARAM)>;

    // A class made here takes from other processes the private messages `takesFromOtherProcesses` names.
    RecordingWindow(const std::string& className, const std::string& title,
                    std::function<bool(UINT)> takesFromOtherProcesses = {});
    ~RecordingWindow() override;

    // Unscripted messages get the default handling.
    void Answer(UINT message, LRESULT result);
    // The handler runs while the message is being handled (so it may read an atom or a block).
    void OnReceive(UINT message, Handler handler);

    const std::vector<Received>& Messages() const { return m_received; }
    std::vector<Received> MessagesOf(UINT message) const;
    const Received* Last(UINT message) const;
    int Count(UINT message) const;
    void Clear() { m_received.clear(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Record(UINT message, WPARAM wParam, LPARAM lParam);

    std::vector<Received> m_received;
    std::map<UINT, Handler> m_handlers;
    bool m_recording = false;
};
