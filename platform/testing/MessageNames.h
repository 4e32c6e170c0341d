#pragma once
// The names of the window messages, for reading a test's failure; a number the table does not know
// is written in hexadecimal.

#include "platform/base/Types.h"

#include <string>

class MessageNames {
public:
    static std::string Of(UINT message);
};
