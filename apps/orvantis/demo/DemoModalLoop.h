#pragma once
// Modal windows of the scripted session: each expected one gets its picture written, then its script
// (the clicks a person would make). A modal window nobody expected, or one still open after its
// script, fails the session and is cancelled.

#include "platform/window/ModalLoopHandler.h"

#include <deque>
#include <functional>
#include <string>

class CWnd;
class DemoPictures;
class DemoReport;

class DemoModalLoop : public ModalLoopHandler {
public:
    using Script = std::function<void(CWnd& window)>;

    DemoModalLoop(DemoPictures& pictures, DemoReport& report);

    void Expect(std::string what, std::string pictureName, Script script);
    std::size_t Pending() const { return m_expected.size(); }
    void FailPending();

    int RunModalLoop(CWnd& window) override;

private:
    struct Expected {
        std::string what;
        std::string pictureName;
        Script script;
    };

    DemoPictures& m_pictures;
    DemoReport& m_report;
    std::deque<Expected> m_expected;
};
