#pragma once
// The helper program the tests start as another process (see ChildProgramMain.cpp).

#include <string>

inline std::string ChildProgramPath() {
    return TEST_CHILD_PROGRAM;
}
