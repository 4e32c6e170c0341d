#pragma once
// The behaviour of the "Edit" window class, one line: text typed through WM_CHAR (backspace, the
// selection replaced, ES_NUMBER digits only, ES_UPPERCASE/ES_LOWERCASE, a length limit), caret
// keys, a selection made with shift and the caret keys, Ctrl+A, a drag or a double-click on a word, read-only
// (ES_READONLY, EM_SETREADONLY), and EN_UPDATE/EN_CHANGE after every change of the text,
// EN_SETFOCUS/EN_KILLFOCUS. The alignment is the presentation's (ES_LEFT/CENTER/RIGHT).

#include "platform/controls/CEdit.h"
#include "platform/controls/EditBuffer.h"
#include "platform/controls/StandardControl.h"

#include <functional>
#include <optional>

class EditControl : public StandardControl<CEdit> {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    const EditBuffer& Buffer() const { return m_buffer; }
    bool IsReadOnly() const { return HasStyle(ES_READONLY); }
    bool IsModified() const { return m_modified; }
    // The character position a click at the client point falls on: where the presentation drew the
    // characters when it tells, else at the classic face's base unit per character.
    int PositionAt(CPoint point) const;

    // The presentation's answer to where a client point of an edit falls in its text; nothing when it
    // draws no such edit.
    using CharacterLocator = std::function<std::optional<int>(HWND edit, CPoint client)>;
    // Installs the locator for every edit and answers the one installed before.
    static CharacterLocator SetCharacterLocator(CharacterLocator locator);

private:
    int OnCreate(LPCREATESTRUCT create);
    UINT OnGetDlgCode();
    LRESULT OnSetText(WPARAM, LPARAM text);
    LRESULT OnGetSel(WPARAM start, LPARAM end);
    LRESULT OnSetSel(WPARAM start, LPARAM end);
    LRESULT OnLimitText(WPARAM limit, LPARAM);
    LRESULT OnGetLimitText(WPARAM, LPARAM);
    LRESULT OnSetReadOnly(WPARAM readOnly, LPARAM);
    LRESULT OnReplaceSel(WPARAM, LPARAM text);
    LRESULT OnGetModify(WPARAM, LPARAM);
    LRESULT OnSetModify(WPARAM modified, LPARAM);
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnSetFocus(CWnd* previous);
    void OnKillFocus(CWnd* next);

    // Tells what an edit changed: the text to the window and the parent, the caret to observers.
    void Apply(const EditBuffer::Change& change, bool byPerson);
    void ShowSelectionChange(bool changed);
    void EndDragSelection();
    int EstimatedPositionAt(int x) const;
    bool Accepts(char ch) const;
    char Converted(char ch) const;

    EditBuffer m_buffer;
    bool m_modified = false;
};
