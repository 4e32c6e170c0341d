#pragma once
// A method file read for showing or printing it: only a regular file of a sane size that holds a whole
// method is taken; anything else gives the reason, naming the file.

#include "host/method/CorvanMirelMethod.h"

#include <optional>
#include <string>

class MethodFileReader {
public:
    static std::optional<CorvanMirelMethod> Read(const std::string& path, std::string& error);
};
