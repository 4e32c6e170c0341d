#pragma once
// Modal windows in tests: the test states, for each coming modal window in order, a script that
// drives it (types, clicks OK); the loop runs the script when the modal loop starts. A modal
// window with no script fails the test at once and ends with IDCANCEL; so does one still open
// after its script has run. Nothing ever waits for a person.

#include "platform/window/ModalLoopHandler.h"

#include <deque>
#include <functional>
#include <string>

class CWnd;

class ScriptedModalLoop : public ModalLoopHandler {
public:
    using Script = std::function<void(CWnd& modalWindow)>;

    // Fails the test for every script that no modal window used.
    ~ScriptedModalLoop() override;

    void Expect(Script script);
    int RunModalLoop(CWnd& window) override;

    std::size_t PendingScripts() const { return m_scripts.size(); }
    int ModalCount() const { return m_modalCount; }

private:
    static std::string Describe(CWnd& window);
    static int EndWithCancel(CWnd& window);

    std::deque<Script> m_scripts;
    int m_modalCount = 0;
};
