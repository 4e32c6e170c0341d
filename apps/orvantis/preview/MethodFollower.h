#pragma once
// What follows the host's method file, such as its gradient preview: asked to show the method, and told
// whenever the file the method document is kept in is another one or has changed on disk. An empty path
// is a method not saved yet.

#include <string>

class MethodFollower {
public:
    virtual ~MethodFollower() = default;

    // Shows the method, its window's top left corner at (left, top) on the screen when it was not shown
    // and fits there.
    virtual void ShowMethod(const std::string& path, int left, int top) = 0;
    virtual void MethodChanged(const std::string& path) = 0;
};
