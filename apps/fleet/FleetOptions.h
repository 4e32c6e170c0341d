#pragma once
// corvan-fleet's command line:
//
//   corvan-fleet [--host ADDRESS] [--port N] [--prefix TOPICS] [--ca-file FILE] [--user NAME]
//                [--password-file FILE] [--session NAME] [--stale SECONDS] [--once [--wait SECONDS]]
//                [--feed FILE] [--screenshot FILE]
//
// --session NAME makes the broker keep the events that come while the view is away, under that name
// (letters, digits, '.', '_', '-'; at most 64), and hand them over when it is back.
// --once prints the table after waiting (default 3 s) and ends; --feed reads "topic payload" lines
// from FILE instead of a broker (for pictures and trials); --screenshot draws the window into FILE.

#include "apps/broker/BrokerSettings.h"

#include <optional>
#include <string>
#include <vector>

struct FleetOptions {
    enum ExitCode : int { Success = 0, Failure = 1, UsageError = 2, NoBroker = 3 };

    static constexpr const char* DefaultHost = "127.0.0.1";

    BrokerSettings broker = LocalBroker();
    std::string prefix = "corvan/lab";
    std::string sessionName;
    double staleSeconds = 5.0;
    bool once = false;
    double waitSeconds = 3.0;
    std::string feedFile;
    std::string screenshotFile;
    bool help = false;

    static constexpr std::size_t MaxSessionName = 64;
    static bool IsValidSessionName(const std::string& name);

    static std::optional<FleetOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::string Usage();

private:
    static BrokerSettings LocalBroker() {
        BrokerSettings local;
        local.address = DefaultHost;
        return local;
    }
};
