/*
 * Reads the broker section and settles on one of three outcomes. Load works from the file to the
 * broker's settings to the topic names and stops at the first problem, so a refusal carries a
 * single reason. Nothing to connect to means Off without a reason, while something given but
 * unusable means Refused. The options are complete only when the outcome is On.
 */
#include "apps/orvantis/publisher/PublisherSettings.h"

#include "apps/broker/SecretFile.h"
#include "apps/broker/TopicNames.h"
#include "host/utility/IniFile.h"

#include <charconv>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Value(const IniFile& file, const char* key) {
    return file.Find(PublisherSettings::Section, key).value_or(std::string());
}

// Starts from a fresh Loaded, so half-filled options, which may already hold a password, do not
// leave with the refusal.
PublisherSettings::Loaded Refuse(std::string reason) {
    PublisherSettings::Loaded loaded;
    loaded.outcome = PublisherSettings::Outcome::Refused;
    loaded.reason = "the broker settings are not used: " + std::move(reason);
    return loaded;
}

// An empty text leaves the port as it was, at the default of the broker settings. Otherwise the
// whole text must be a number: "1883x" stops at the x, so end falls short and it fails.
bool ParsePort(const std::string& text, int& port) {
    if (text.empty())
        return true;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

PublisherSettings::Loaded PublisherSettings::Load(const std::string& path) {
    struct stat info {};
    // A path that cannot be looked up counts as no settings; a file that is there but does not
    // load is refused below.
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return {};
    std::string reason;
    std::optional<IniFile> file = IniFile::Load(path, reason);
    if (!file)
        return Refuse(reason);
    Loaded loaded;
    InstrumentPublisher::Options& options = loaded.options;
    options.broker.address = Value(*file, "Address");
    // Asked before the other keys are judged, so a section without an address is Off even when its
    // port is wrong.
    if (options.broker.address.empty())
        return {};
    if (!ParsePort(Value(*file, "Port"), options.broker.port))
        return Refuse("Port is not a number");
    options.broker.caFile = Value(*file, "CaFile");
    options.broker.user = Value(*file, "User");
    if (!ReadPassword(path, *file, options.broker, reason))
        return Refuse(reason);
    if (!options.broker.Check(reason))
        return Refuse(reason);
    // The default steps in only when Find gives nothing; a value it does give is checked as it
    // stands.
    options.prefix = file->Find(Section, "TopicPrefix").value_or(DefaultPrefix);
    if (!TopicNames::IsValidPrefix(options.prefix))
        return Refuse("TopicPrefix must be topic levels without '+', '#' or empty levels");
    options.instrument = file->Find(Section, "Instrument").value_or(MachineName());
    if (!TopicNames::IsValidInstrument(options.instrument))
        return Refuse("Instrument must be one topic level of at most 64 characters, without '/', '+' or '#'");
    loaded.outcome = Outcome::On;
    return loaded;
}

bool PublisherSettings::ReadPassword(const std::string& path, const IniFile& file, BrokerSettings& broker,
                                     std::string& reason) {
    const std::optional<std::string> m_inline = file.Find(Section, "Password");
    const std::string passwordFile = Value(file, "PasswordFile");
    if (m_inline && !passwordFile.empty()) {
        reason = "give either Password or PasswordFile, not both";
        return false;
    }
    if (m_inline) {
        // The secret is in the settings file itself here, so that file must be private. With
        // PasswordFile this check is not made on the settings file.
        if (!SecretFile::IsPrivate(path, reason))
            return false;
        broker.password = *m_inline;
        return true;
    }
    // No password at all is allowed and leaves the broker settings as they are.
    if (passwordFile.empty())
        return true;
    std::optional<std::string> password = SecretFile::ReadFirstLine(passwordFile, reason);
    if (!password)
        return false;
    broker.password = std::move(*password);
    return true;
}

std::string PublisherSettings::MachineName() {
    // gethostname may cut a long name without ending it. The zeroed buffer and the one byte held
    // back keep the text terminated.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "instrument";
    std::string text = name;
    // A dotted name is one level all the same; only the first label is kept, as people say it.
    return text.substr(0, text.find('.'));
}
