/*
 * Sets up the surroundings a status window needs and takes them down again. Start writes the
 * host's settings file, publishes the record, starts the module and then applies the
 * configuration, stopping at the first failure with its reason in the error text.
 */
#include "StatusRun.h"

#include "config/ConfigurationStore.h"
#include "host/inlet/HostRegistry.h"
#include "module/CorvanMirelModule.h"
#include "platform/base/SessionScope.h"
#include "platform/system/AtomicFileWriter.h"

#include <cstdlib>
#include <stdexcept>

namespace {

constexpr const char* kMicroDumperPath =
    "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\MicroDumper";
// The acquisition program that marks a host without a mass spectrometer.
constexpr const char* kLcOnlyProgram = "DummyMS";

} // namespace

StatusRun::StatusRun(const ViewerOptions& options)
    : m_gradientMode(options.gradientMode)
    , m_microDumper(options.microDumper)
    , m_lcOnly(options.lcOnly)
    , m_feed(options.record) {}

StatusRun::~StatusRun() {
    // This runs before the members are destroyed, so the feed and its status block outlive the
    // module that reads the block.
    if (m_moduleStarted)
        CorvanMirelModule::Shutdown();
}

BOOL StatusRun::Start(std::string& error) {
    if (!WriteHostSettings(error) || !m_feed.Publish(error))
        return FALSE;
    // The block is there before the module starts, so its reader finds it.
    CorvanMirelModule::Startup();
    // Set before the resource check, so that the destructor also shuts down a module whose start
    // failed.
    m_moduleStarted = true;
    if (CorvanMirelModule::Resources() == nullptr) {
        error = "the module's resources could not be made";
        return FALSE;
    }
    Configure();
    return TRUE;
}

BOOL StatusRun::WriteHostSettings(std::string& error) const {
    std::string path;
    try {
        // RuntimeDirectory reports failure by throwing; it is turned here into the FALSE and error
        // text that Start passes on.
        path = SessionScope::RuntimeDirectory() + "/orvantis.ini";
    } catch (const std::runtime_error& refused) {
        error = refused.what();
        return FALSE;
    }
    const std::string program = m_lcOnly ? kLcOnlyProgram : "Orvantis";
    if (!AtomicFileWriter::Write(path, "[Acquisition]\nExternalProgram=" + program + "\n", error))
        return FALSE;
    // Done before the module starts, and replaces a value the user's environment may hold. setenv
    // copies the string, so the local path may go.
    setenv("ORVANTIS_INI", path.c_str(), 1);
    return TRUE;
}

void StatusRun::Configure() const {
    if (m_gradientMode != 0)
        SetGradientMode(m_gradientMode);
    if (m_microDumper)
        WriteRegistryPath(kMicroDumperPath, 1);
}
