/*
 * Edits a string together with a selection held as two ends: m_anchor stays where a selection
 * began and m_caret moves, so either may be the larger. Both stay within 0 and Length(), and equal
 * ends mean nothing is selected. Typed characters and keys end in ReplaceSelection, DeleteAround
 * or MoveCaret. Nothing is sent from here: the Change or bool returned tells the caller what to
 * announce.
 */
#include "platform/controls/EditBuffer.h"

#include "platform/window/VirtualKeys.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr char kBackspace = '\b';
}

// The limit is not applied here; only ReplaceSelection cuts text to it.
void EditBuffer::SetText(std::string text) {
    m_text = std::move(text);
    m_anchor = 0;
    m_caret = 0;
}

int EditBuffer::SelectionStart() const {
    return std::min(m_anchor, m_caret);
}

int EditBuffer::SelectionEnd() const {
    return std::max(m_anchor, m_caret);
}

bool EditBuffer::SetSelection(int start, int end) {
    const int oldAnchor = m_anchor;
    const int oldCaret = m_caret;
    // A negative start drops the selection at the caret and ignores `end`. Otherwise start may
    // exceed end: (5, 2) in a text of 8 leaves the anchor at 5 and the caret at 2.
    if (start < 0) {
        m_anchor = m_caret;
    } else {
        const int last = end < 0 ? Length() : std::min(end, Length());
        m_anchor = std::min(start, Length());
        m_caret = last;
    }
    return oldAnchor != m_anchor || oldCaret != m_caret;
}

void EditBuffer::SetLimit(int limit) {
    m_limit = limit > 0 ? limit : kNoLimit;
}

EditBuffer::Change EditBuffer::ReplaceSelection(std::string_view text) {
    const int start = SelectionStart();
    const int kept = Length() - (SelectionEnd() - start);
    // The selected characters make room for the new ones. With limit 5, "abcd" and 1 to 3
    // selected, kept is 2 and room is 3, so "wxyz" goes in as "wxy" and full is set. If the text
    // is already over the limit, max keeps room at 0 instead of a huge unsigned value.
    const std::size_t room = static_cast<std::size_t>(std::max(0, m_limit - kept));
    const std::string_view inserted = text.substr(0, std::min(text.size(), room));
    Change change;
    change.full = inserted.size() < text.size();
    // With a selection, an empty insertion still goes on and deletes it; DeleteAround relies on
    // this.
    if (inserted.empty() && SelectionEnd() == start)
        return change;
    m_text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(SelectionEnd() - start),
                   inserted);
    m_anchor = m_caret = start + static_cast<int>(inserted.size());
    change.text = true;
    change.selection = true;
    return change;
}

EditBuffer::Change EditBuffer::Char(char ch, bool readOnly) {
    if (readOnly)
        return {};
    if (ch == kBackspace)
        return DeleteAround(false);
    if (static_cast<unsigned char>(ch) < ' ')
        return {};
    return ReplaceSelection(std::string_view(&ch, 1));
}

EditBuffer::Change EditBuffer::Key(UINT virtualKey, bool shift, bool readOnly) {
    Change change;
    switch (virtualKey) {
    case VK_LEFT:
        // Without shift, an arrow first collapses a selection to its edge: with 2 to 5 selected,
        // left goes to 2 and right to 5. A step beyond the text is clamped by MoveCaret, which
        // then reports no change.
        change.selection =
            MoveCaret(shift || SelectionStart() == SelectionEnd() ? m_caret - 1 : SelectionStart(), shift);
        break;
    case VK_RIGHT:
        change.selection =
            MoveCaret(shift || SelectionStart() == SelectionEnd() ? m_caret + 1 : SelectionEnd(), shift);
        break;
    case VK_HOME:
        change.selection = MoveCaret(0, shift);
        break;
    case VK_END:
        change.selection = MoveCaret(Length(), shift);
        break;
    case VK_DELETE:
        if (!readOnly)
            change = DeleteAround(true);
        break;
    default:
        break;
    }
    return change;
}

bool EditBuffer::PlaceCaret(int position) {
    return MoveCaret(position, false);
}

bool EditBuffer::ExtendSelection(int position) {
    return MoveCaret(position, true);
}

bool EditBuffer::SelectWordAt(int position) {
    int start = std::clamp(position, 0, Length());
    // At the end of a word (or of the text) the word before is meant.
    if (start > 0 && IsSpaceAt(start) && !IsSpaceAt(start - 1))
        --start;
    const bool inSpaces = IsSpaceAt(start);
    while (start > 0 && IsSpaceAt(start - 1) == inSpaces)
        --start;
    // In "ab cd" a position of 2 steps back to the word, giving start 0 and end 2, and the last
    // loop takes the space, so 0 to 3 is selected. Starting among spaces selects only that run of
    // spaces.
    int end = start;
    while (end < Length() && IsSpaceAt(end) == inSpaces)
        ++end;
    while (end < Length() && IsSpaceAt(end))
        ++end;
    return SetSelection(start, end);
}

EditBuffer::Change EditBuffer::DeleteAround(bool forward) {
    if (SelectionStart() != SelectionEnd())
        return ReplaceSelection({});
    // Backspace removes the character before the caret and delete the one after it. At the start
    // or end of the text respectively, `from` is out of range and nothing changes.
    const int from = forward ? m_caret : m_caret - 1;
    if (from < 0 || from >= Length())
        return {};
    m_text.erase(static_cast<std::size_t>(from), 1);
    m_anchor = m_caret = from;
    Change change;
    change.text = true;
    change.selection = true;
    return change;
}

bool EditBuffer::MoveCaret(int position, bool extend) {
    const int oldAnchor = m_anchor;
    const int oldCaret = m_caret;
    m_caret = std::clamp(position, 0, Length());
    if (!extend)
        m_anchor = m_caret;
    return oldAnchor != m_anchor || oldCaret != m_caret;
}

// Past the end counts as space: a word ends there.
bool EditBuffer::IsSpaceAt(int position) const {
    return position >= Length() ||
           std::isspace(static_cast<unsigned char>(m_text[static_cast<std::size_t>(position)])) != 0;
}
