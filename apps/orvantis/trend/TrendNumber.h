#pragma once
// Numbers as the trend's files write them: the shortest text that reads back as the same value, with a
// point whatever the locale.

#include <string>

class TrendNumber {
public:
    static std::string Text(float value);
    static std::string Text(double value);
};
