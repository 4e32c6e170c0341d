#pragma once
// The reason the last system call failed (errno) after what was being done, as errors are reported:
// "cannot map: No such file or directory", "cannot open '/x/y': Permission denied".

#include <string>

std::string SystemError(const std::string& what);
std::string SystemError(const std::string& what, const std::string& path);
