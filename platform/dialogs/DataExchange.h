#pragma once
// Moving values between controls and members (DDX_). Towards the controls when
// exchange->m_bSaveAndValidate is FALSE, back into the members (with the parse checks) when TRUE.
// A control the window lacks leaves the member as it is.

#include "platform/base/CString.h"
#include "platform/dialogs/CDataExchange.h"

class CWnd;

// Edit texts. Reals are shown in the general form with at most 6 (float) or 15 (double) significant
// digits. A text that is no integer or number shows its message and fails the exchange.
void DDX_Text(CDataExchange* exchange, int id, int& value);
void DDX_Text(CDataExchange* exchange, int id, UINT& value);
void DDX_Text(CDataExchange* exchange, int id, long& value);
void DDX_Text(CDataExchange* exchange, int id, float& value);
void DDX_Text(CDataExchange* exchange, int id, double& value);
void DDX_Text(CDataExchange* exchange, int id, CString& value);

// A check box's state (BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE).
void DDX_Check(CDataExchange* exchange, int id, int& value);
// The index of the marked radio button in the group that starts at `id`; -1 when none is marked.
void DDX_Radio(CDataExchange* exchange, int id, int& value);

// Combo boxes: the selected index (-1 for none); the text, selected by case-insensitive prefix
// (CBString) or exactly (CBStringExact) towards the control, or written into the edit field of a
// drop-down when no item matches; back, the edit field's text (a drop-list: the selected item's).
void DDX_CBIndex(CDataExchange* exchange, int id, int& index);
void DDX_CBString(CDataExchange* exchange, int id, CString& value);
void DDX_CBStringExact(CDataExchange* exchange, int id, CString& value);

// Binds the C++ wrapper to the control with that id, the first time only (it subclasses it).
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
