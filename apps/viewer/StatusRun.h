#pragma once
// The module started for a status window of the viewer and shut down after it, in the viewer's
// temporary session: the configuration the options give (gradient mode, micro dumper, whether the
// host has a mass spectrometer) and the record they give, published for the run. The registry is in
// memory and the host's settings file of the run lies in the session's folder, so no stored
// setting changes and the user's own settings file is not read.

#include "StatusFeed.h"
#include "ViewerOptions.h"

#include <string>

class StatusRun {
public:
    explicit StatusRun(const ViewerOptions& options);
    ~StatusRun();
    StatusRun(const StatusRun&) = delete;
    StatusRun& operator=(const StatusRun&) = delete;

    // FALSE, and `error` says why, when the configuration, the status or the module could not be made.
    BOOL Start(std::string& error);
    const StatusFeed& Feed() const { return m_feed; }

private:
    BOOL WriteHostSettings(std::string& error) const;
    void Configure() const;

    int m_gradientMode;
    bool m_microDumper;
    bool m_lcOnly;
    StatusFeed m_feed;
    bool m_moduleStarted = false;
};
