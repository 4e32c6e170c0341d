#pragma once
// Message boxes in tests: every box is recorded; answers come from the script, in order. A box
// that needs a choice (more than one button) with no scripted answer fails the test and gets the
// safest answer (IDCANCEL, else IDNO); OK-only boxes are answered IDOK.

#include "platform/window/MessageBox.h"
#include "platform/window/MessageBoxHandler.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

struct MessageBoxRecord {
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT flags = 0;
    int answer = 0;

    UINT Buttons() const { return flags & MB_TYPEMASK; }
    UINT Icon() const { return flags & MB_ICONMASK; }
};

class ScriptedMessageBoxes : public MessageBoxHandler {
public:
    // Fails the test for every scripted box that was never shown.
    ~ScriptedMessageBoxes() override;

    // The next box is answered `answer`, whatever it says.
    void AnswerNext(int answer);
    // The next box must say exactly `text` (the test fails otherwise) and is answered `answer`.
    void Expect(std::string text, int answer = IDOK);
    // The next box must say `text` and carry these button and icon flags.
    void Expect(std::string text, UINT flags, int answer);

    int Show(HWND owner, const std::string& text, const std::string& caption, UINT flags) override;

    const std::vector<MessageBoxRecord>& Shown() const { return m_shown; }
    const MessageBoxRecord* Last() const { return m_shown.empty() ? nullptr : &m_shown.back(); }
    std::size_t Count() const { return m_shown.size(); }
    std::size_t PendingAnswers() const { return m_script.size(); }
    void Clear() { m_shown.clear(); }

private:
    struct Scripted {
        std::optional<std::string> text;
        std::optional<UINT> flags;
        int answer = IDOK;
    };
    int Answer(const Scripted& scripted, const std::string& text, UINT flags);

    std::deque<Scripted> m_script;
    std::vector<MessageBoxRecord> m_shown;
};
