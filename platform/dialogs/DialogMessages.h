#pragma once
// Messages a dialog answers itself, with their classic values.

#include "platform/base/Types.h"
#include "platform/window/WindowMessages.h"

// The default push button: DM_GETDEFID answers MAKELONG(id, DC_HASDEFID), DM_SETDEFID takes the id.
inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;
