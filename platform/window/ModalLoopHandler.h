#pragma once
// Runs the modal loop of a window until CWnd::EndModalLoop, and gives the result it ended with.
// The presentation and applications use the session's blocking loop; tests use a scripted one.

class CWnd;

class ModalLoopHandler {
public:
    virtual ~ModalLoopHandler() = default;
    virtual int RunModalLoop(CWnd& window) = 0;
};
