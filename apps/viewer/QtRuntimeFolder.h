#pragma once
// Qt wants a runtime folder of the user's; without XDG_RUNTIME_DIR it warns and makes one under the
// temporary folder that outlives the run. When none is set, the viewer gives Qt (and its own session)
// a private folder of the run's (0700, made by mkdtemp) and removes it with everything in it at exit.

#include <string>

class QtRuntimeFolder {
public:
    QtRuntimeFolder();
    ~QtRuntimeFolder();
    QtRuntimeFolder(const QtRuntimeFolder&) = delete;
    QtRuntimeFolder& operator=(const QtRuntimeFolder&) = delete;

private:
    // Empty when the environment named a runtime folder already (or none could be made).
    std::string m_path;
};
