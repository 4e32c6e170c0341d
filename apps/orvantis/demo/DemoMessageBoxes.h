#pragma once
// Message boxes of the scripted session: each expected box is named by the beginning of its text and
// answered as scripted; its picture is written as the presentation would show it. A box nobody
// expected fails the session and gets the safest answer.

#include "platform/window/MessageBoxHandler.h"

#include <deque>
#include <string>

class DemoPictures;
class DemoReport;

class DemoMessageBoxes : public MessageBoxHandler {
public:
    DemoMessageBoxes(DemoPictures& pictures, DemoReport& report);

    void Expect(std::string textBeginning, int answer, std::string pictureName);
    std::size_t Pending() const { return m_expected.size(); }
    // Forgets what was not shown, failing the session for each.
    void FailPending();

    int Show(HWND owner, const std::string& text, const std::string& caption, UINT flags) override;

private:
    struct Expected {
        std::string textBeginning;
        int answer;
        std::string pictureName;
    };

    DemoPictures& m_pictures;
    DemoReport& m_report;
    std::deque<Expected> m_expected;
};
