#pragma once
// The offscreen platform says on the error output, each time, that it cannot raise a window, grab
// the keyboard or pass a window's size hints on: there is no screen to do it on, and the scripted
// session needs none of it. Those notices are dropped; every other message goes on as before.

class OffscreenNotices {
public:
    // Needs the Qt application; changes nothing on any other platform.
    static void Quiet();
};
