#pragma once
// The numbered status items (OrvStatusItems) for the process: reads through one reader, writes through
// one writer, both of the current session and made on first use. Each call answers nonzero on success;
// a failed read gives 0, 0.0 or the empty text (a buffer of size > 0 is always terminated).

#include "platform/base/Types.h"

BOOL OrvStatusGetInt(int item, int* value);
BOOL OrvStatusGetFloat(int item, float* value);
BOOL OrvStatusGetString(int item, char* buffer, int size);

BOOL OrvStatusSetInt(int item, int value);
BOOL OrvStatusSetFloat(int item, float value);
// A text longer than 255 characters is cut.
BOOL OrvStatusSetString(int item, LPCTSTR text);
