#pragma once
// Modal loops as nested Qt event loops: Qt keeps painting and taking input while the platform's
// messages and timers are pumped, until the window ends its modal loop, is destroyed, or the
// application quits.

#include "platform/window/ModalLoopHandler.h"

class CWindowSession;

class QtModalLoopHandler : public ModalLoopHandler {
public:
    explicit QtModalLoopHandler(CWindowSession& session);

    int RunModalLoop(CWnd& window) override;

private:
    CWindowSession& m_session;
};
