/*
 * Keeps the messages windows receive and compares them with a table of expected rows. Record drops
 * those that only ask or paint, unless told to keep them, and appends the rest in order of
 * arrival. Matches walks the table and the log together through Fits and hands the first place
 * where they part to Differ, which prints both lists. Produces wraps this around an action, whose
 * messages must arrive before it returns.
 */
#include "platform/testing/MessageLog.h"

#include "platform/testing/MessageNames.h"
#include "platform/window/WindowMessages.h"
#include "platform/window/WindowTypes.h"

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <sstream>

namespace {

bool OnlyAsksOrPaints(UINT message) {
    switch (message) {
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_GETFONT:
    case WM_GETDLGCODE:
    case WM_PAINT:
    case WM_ERASEBKGND:
        return true;
    default:
        return IsControlColourMessage(message);
    }
}

// A parameter the row leaves out fits any value, so a row from Expect alone compares just the
// window and the message.
bool Fits(const ExpectedMessage& expected, const MessageLog::Received& received) {
    return expected.window == received.window && expected.message == received.message &&
           (!expected.wParam || *expected.wParam == received.wParam) &&
           (!expected.lParam || *expected.lParam == received.lParam) &&
           (!expected.notifyCode || *expected.notifyCode == received.notifyCode);
}

std::string Hex(std::uintptr_t value) {
    std::ostringstream text;
    text << "0x" << std::hex << std::uppercase << value;
    return text.str();
}

std::string Describe(const ExpectedMessage& row) {
    std::string text = row.window + " " + MessageNames::Of(row.message);
    if (row.wParam)
        text += " w=" + Hex(*row.wParam);
    if (row.lParam)
        text += " l=" + Hex(static_cast<std::uintptr_t>(*row.lParam));
    if (row.notifyCode)
        text += " code=" + Hex(*row.notifyCode);
    if (row.optional)
        text += " (optional)";
    return text;
}

std::string Describe(const MessageLog::Received& received) {
    std::string text = received.window + " " + MessageNames::Of(received.message) +
                       " w=" + Hex(received.wParam) +
                       " l=" + Hex(static_cast<std::uintptr_t>(received.lParam));
    if (received.message == WM_NOTIFY)
        text += " code=" + Hex(received.notifyCode);
    return text;
}

// Both lists side by side, the rows where they part marked.
::testing::AssertionResult Differ(const std::vector<ExpectedMessage>& expected,
                                  const std::vector<MessageLog::Received>& received, std::size_t expectedAt,
                                  std::size_t receivedAt) {
    std::ostringstream text;
    text << "the messages differ at expected row " << expectedAt << ", received message " << receivedAt
         << "\n";
    const std::size_t rows = std::max(expected.size(), received.size());
    text << "     " << std::left << std::setw(48) << "expected"
         << "received\n";
    // Runs over the longer list and leaves the shorter one's cells blank. An index equal to its
    // list's size means that list had run out, so its mark falls on a blank cell or past the last
    // row.
    for (std::size_t row = 0; row < rows; ++row) {
        text << (row == expectedAt ? "> " : "  ") << std::setw(3) << row << std::setw(48)
             << (row < expected.size() ? Describe(expected[row]) : "") << (row == receivedAt ? "> " : "  ")
             << (row < received.size() ? Describe(received[row]) : "") << "\n";
    }
    return ::testing::AssertionFailure() << text.str();
}

} // namespace

void MessageLog::Record(const std::string& window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A message dropped here can fit no row: a table that expects WM_PAINT needs KeepEveryMessage
    // before the action.
    if (!m_keepEveryMessage && OnlyAsksOrPaints(message))
        return;
    // The header behind lParam belongs to the sender and may be gone after the send, so its code
    // is copied out now; a null lParam gives 0.
    const bool notifies = message == WM_NOTIFY && lParam != 0;
    const UINT code = notifies ? reinterpret_cast<const NMHDR*>(lParam)->code : 0;
    m_received.push_back(Received{window, message, wParam, lParam, code});
}

::testing::AssertionResult MessageLog::Matches(const std::vector<ExpectedMessage>& expected) const {
    std::size_t next = 0;
    // Take the rows A, optional B, C and the messages A, C: A moves next to 1, B does not fit C
    // and is passed over, C moves next to 2, and the match succeeds. A message goes to the first
    // row that fits it and is not offered again.
    for (std::size_t row = 0; row < expected.size(); ++row) {
        if (next < m_received.size() && Fits(expected[row], m_received[next]))
            ++next;
        else if (!expected[row].optional)
            return Differ(expected, m_received, row, next);
    }
    if (next < m_received.size())
        return Differ(expected, m_received, expected.size(), next);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult MessageLog::Produces(const std::function<void()>& action,
                                                const std::vector<ExpectedMessage>& expected) {
    Clear();
    action();
    return Matches(expected);
}
