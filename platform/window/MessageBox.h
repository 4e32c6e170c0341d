#pragma once
// Message boxes, shown through the session's message-box handler.

#include "platform/base/Types.h"

inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
inline constexpr UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr UINT MB_YESNO = 0x00000004;
inline constexpr UINT MB_RETRYCANCEL = 0x00000005;
inline constexpr UINT MB_TYPEMASK = 0x0000000F;
inline constexpr UINT MB_ICONHAND = 0x00000010;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONASTERISK = 0x00000040;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_ICONMASK = 0x000000F0;
inline constexpr UINT MB_DEFBUTTON1 = 0x00000000;
inline constexpr UINT MB_DEFBUTTON2 = 0x00000100;
inline constexpr UINT MB_DEFBUTTON3 = 0x00000200;
inline constexpr UINT MB_DEFMASK = 0x00000F00;
inline constexpr UINT MB_APPLMODAL = 0x00000000;
inline constexpr UINT MB_SYSTEMMODAL = 0x00001000;
inline constexpr UINT MB_TASKMODAL = 0x00002000;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT flags);
// Captioned with the application's title, over the window the person works in (the top-level window
// of the focus, else the main window).
int AfxMessageBox(LPCTSTR text, UINT flags = MB_OK, UINT helpId = 0);
// The same, shown over the window it is about (`owner`, null for none).
int AfxMessageBoxOver(HWND owner, LPCTSTR text, UINT flags = MB_OK);
// The text of a string-table entry; an unknown id shows nothing and answers 0.
int AfxMessageBox(UINT stringId, UINT flags = MB_OK, UINT helpId = 0);

class MessageBoxButtons {
public:
    // The answer of the box's default button (MB_DEFBUTTONn of its button set).
    static int DefaultAnswer(UINT flags);
    // The answer that risks nothing: IDCANCEL when there is one, else IDNO, else IDOK.
    static int SafestAnswer(UINT flags);
    // TRUE when the box offers more than one button.
    static bool NeedsChoice(UINT flags);
    // TRUE when `answer` is one of the box's buttons.
    static bool Offers(UINT flags, int answer);
};
