#pragma once
// The scripted session's pictures: a window as the presentation shows it, or a message box drawn as
// the presentation would show it, each written as a PNG into the session's folder.

#include "platform/base/Types.h"

#include <string>
#include <vector>

class QtPresentation;

class DemoPictures {
public:
    DemoPictures(QtPresentation& presentation, std::string folder);

    // False when the picture could not be written.
    bool TakeWindow(HWND window, const std::string& name);
    // A shown window of the host's own (not a platform window), found by its title.
    bool TakeHostWindow(const std::string& title, const std::string& name);
    bool TakeMessageBox(const std::string& text, const std::string& caption, UINT flags,
                        const std::string& name);
    const std::vector<std::string>& Written() const { return m_written; }

private:
    void BringUpToDate();
    std::string PathOf(const std::string& name) const { return m_folder + "/" + name; }

    QtPresentation& m_presentation;
    std::string m_folder;
    std::vector<std::string> m_written;
};
