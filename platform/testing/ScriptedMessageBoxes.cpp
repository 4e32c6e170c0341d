/*
 * Stands in for message boxes in tests, taking answers from a queue and recording the boxes shown.
 * Show pops the front script and lets Answer check it against the actual text and flags.
 * Mismatches are reported as non-fatal test failures, so the code under test still gets an answer
 * and runs on.
 */
#include "platform/testing/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    for (const Scripted& scripted : m_script)
        ADD_FAILURE() << "a scripted message box was never shown"
                      << (scripted.text ? ": \"" + *scripted.text + "\"" : "");
}

void ScriptedMessageBoxes::AnswerNext(int answer) {
    // An empty optional means that this part of the box is not checked.
    m_script.push_back(Scripted{std::nullopt, std::nullopt, answer});
}

void ScriptedMessageBoxes::Expect(std::string text, int answer) {
    m_script.push_back(Scripted{std::move(text), std::nullopt, answer});
}

void ScriptedMessageBoxes::Expect(std::string text, UINT flags, int answer) {
    m_script.push_back(Scripted{std::move(text), flags, answer});
}

int ScriptedMessageBoxes::Answer(const Scripted& scripted, const std::string& text, UINT flags) {
    if (scripted.text && *scripted.text != text)
        ADD_FAILURE() << "message box \"" << text << "\" shown where \"" << *scripted.text
                      << "\" was expected";
    // Only the button and icon bits count: a box with MB_YESNO | MB_DEFBUTTON2 satisfies an
    // expected MB_YESNO.
    if (scripted.flags &&
        (*scripted.flags & (MB_TYPEMASK | MB_ICONMASK)) != (flags & (MB_TYPEMASK | MB_ICONMASK)))
        ADD_FAILURE() << "message box \"" << text << "\" has flags 0x" << std::hex << flags << " where 0x"
                      << *scripted.flags << " were expected";
    // An answer the box has no button for, such as IDYES for an MB_OK box, is never returned,
    // because the caller could not get it from a real box.
    if (!MessageBoxButtons::Offers(flags, scripted.answer)) {
        ADD_FAILURE() << "message box \"" << text << "\" has no button for the scripted answer "
                      << scripted.answer;
        return MessageBoxButtons::SafestAnswer(flags);
    }
    return scripted.answer;
}

int ScriptedMessageBoxes::Show(HWND owner, const std::string& text, const std::string& caption, UINT flags) {
    int answer = IDOK;
    if (!m_script.empty()) {
        // Copied, because pop_front destroys the queued element.
        const Scripted scripted = m_script.front();
        m_script.pop_front();
        answer = Answer(scripted, text, flags);
    } else if (MessageBoxButtons::NeedsChoice(flags)) {
        ADD_FAILURE() << "message box \"" << text << "\" needs a choice and no answer was scripted";
        answer = MessageBoxButtons::SafestAnswer(flags);
    }
    // The record holds the answer actually returned, which may differ from the scripted one.
    m_shown.push_back(MessageBoxRecord{owner, text, caption, flags, answer});
    return answer;
}
