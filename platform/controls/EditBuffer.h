#pragma once
// The text of a one-line edit field with its caret and selection, and the edits a person makes
// with keys: shared by the edit control and the edit field of a drop-down combo box.

#include "platform/base/Types.h"

#include <string>
#include <string_view>

class EditBuffer {
public:
    // What an edit did.
    struct Change {
        bool text = false;
        bool selection = false;
        // A typed character did not fit under the limit.
        bool full = false;
    };

    static constexpr int kNoLimit = 0x7FFFFFFE;

    const std::string& Text() const { return m_text; }
    int Length() const { return static_cast<int>(m_text.size()); }
    // The new text with the caret at its start, as setting a field's text leaves it.
    void SetText(std::string text);

    int SelectionStart() const;
    int SelectionEnd() const;
    // The classic EM_SETSEL: end -1 means the end of the text, start -1 removes the selection.
    bool SetSelection(int start, int end);

    int Limit() const { return m_limit; }
    // 0 or less restores the largest limit.
    void SetLimit(int limit);

    // Replaces the selection, cutting `text` to what fits under the limit.
    Change ReplaceSelection(std::string_view text);
    // A character typed (backspace included); readOnly refuses every change of the text.
    Change Char(char ch, bool readOnly);
    // Caret keys (left, right, home, end; shift extends the selection) and delete.
    Change Key(UINT virtualKey, bool shift, bool readOnly);
    // The caret placed at `position` (a click), removing the selection.
    bool PlaceCaret(int position);
    // The caret moved to `position` keeping the anchor (a drag).
    bool ExtendSelection(int position);
    // The word at `position` and the spaces after it (a double-click).
    bool SelectWordAt(int position);

private:
    Change DeleteAround(bool forward);
    bool MoveCaret(int position, bool extend);
    bool IsSpaceAt(int position) const;

    std::string m_text;
    int m_anchor = 0;
    int m_caret = 0;
    int m_limit = kNoLimit;
};
