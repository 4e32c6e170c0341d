/*
 * Reads the command line in one pass, then checks what depends on the whole of it: the prefix, the
 * password file and the broker settings. A failure leaves a text in the error argument and returns
 * no options, so a caller never gets half of them. --once, --help and -h stand alone; every other
 * option takes the argument after it as its value.
 */
#include "apps/fleet/FleetOptions.h"

#include "apps/broker/SecretFile.h"
#include "apps/broker/TopicNames.h"

#include <charconv>

namespace {

// The whole text must be a number, so "5s" fails. The range test is written as a negation because
// from_chars accepts "nan", which fails every comparison and would slip past a plain test for too
// low or too high. On failure `out` is left as it was.
bool ParseNumber(const std::string& text, double low, double high, double& out) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high))
        return false;
    out = value;
    return true;
}

} // namespace

std::optional<FleetOptions> FleetOptions::Parse(const std::vector<std::string>& arguments,
                                                std::string& error) {
    FleetOptions options;
    std::string passwordFile;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--once") {
            options.once = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        // The options without a value are dealt with above, so whatever is left needs one more
        // argument. A final "--port" is told it needs a value, a final "lab" that it is unknown.
        if (index + 1 >= arguments.size()) {
            error = argument.starts_with("--") ? argument + " needs a value"
                                               : "unknown argument \"" + argument + "\"";
            return std::nullopt;
        }
        // The value is taken whatever it looks like: after "--host", even "--once" is read as the
        // address.
        const std::string& value = arguments[++index];
        double number = 0;
        if (argument == "--host")
            options.broker.address = value;
        else if (argument == "--port" && ParseNumber(value, 1, 65535, number))
            options.broker.port = static_cast<int>(number);
        else if (argument == "--prefix")
            options.prefix = value;
        else if (argument == "--ca-file")
            options.broker.caFile = value;
        else if (argument == "--user")
            options.broker.user = value;
        else if (argument == "--session" && IsValidSessionName(value))
            options.sessionName = value;
        else if (argument == "--password-file")
            passwordFile = value;
        else if (argument == "--stale" && ParseNumber(value, 1, 3600, number))
            options.staleSeconds = number;
        else if (argument == "--wait" && ParseNumber(value, 0.1, 600, number))
            options.waitSeconds = number;
        else if (argument == "--feed")
            options.feedFile = value;
        else if (argument == "--screenshot")
            options.screenshotFile = value;
        else {
            // A known option with a bad value ends here too, because its check is part of its
            // condition: "--port 70000" matches no branch above.
            error = "unknown argument or bad value: " + argument + " " + value;
            return std::nullopt;
        }
    }
    // Checked after the loop, so that only the last --prefix given counts.
    if (!TopicNames::IsValidPrefix(options.prefix)) {
        error = "--prefix must be topic levels without '+', '#' or empty levels";
        return std::nullopt;
    }
    // Only the file's path is accepted as an argument, which keeps the password itself out of the
    // process list.
    if (!passwordFile.empty()) {
        std::optional<std::string> password = SecretFile::ReadFirstLine(passwordFile, error);
        if (!password)
            return std::nullopt;
        options.broker.password = std::move(*password);
    }
    // With a feed file no broker is contacted, so its settings need not hold. The check comes
    // after the password is filled in and so sees the complete settings.
    if (options.feedFile.empty() && !options.broker.Check(error))
        return std::nullopt;
    return options;
}

// Letters are compared as ASCII ranges, so the locale has no say. An empty name is refused here,
// because an empty sessionName already means that no session was asked for.
bool FleetOptions::IsValidSessionName(const std::string& name) {
    if (name.empty() || name.size() > MaxSessionName)
        return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '_' || c == '-';
        if (!plain)
            return false;
    }
    return true;
}

// The defaults named in this text are written by hand and have to follow waitSeconds and
// staleSeconds in the header.
std::string FleetOptions::Usage() {
    return "usage: corvan-fleet [--host ADDRESS] [--port N] [--prefix TOPICS]\n"
           "                    [--ca-file FILE] [--user NAME] [--password-file FILE]\n"
           "                    [--session NAME] [--stale SECONDS] [--once [--wait SECONDS]]\n"
           "                    [--feed FILE] [--screenshot FILE]\n"
           "  --once              print one row per instrument after waiting, then end\n"
           "  --wait SECONDS      how long --once listens (default 3)\n"
           "  --session NAME      the broker keeps the events for NAME while the view is away\n"
           "  --stale SECONDS     an instrument silent this long is marked stale (default 5)\n"
           "  --feed FILE         \"topic payload\" lines instead of a broker\n"
           "  --screenshot FILE   draw the window into FILE (PNG) and end\n";
}
