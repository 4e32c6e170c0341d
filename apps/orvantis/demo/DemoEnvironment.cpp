/*
 * Gives the scripted run a folder and surroundings of its own, then undoes the temporary part.
 * Prepare records the folder that Configure and Folder read, so it has to run first. What it sets
 * up reaches the rest of the process through environment variables and the installed registry, not
 * through return values.
 */
#include "apps/orvantis/demo/DemoEnvironment.h"

#include "apps/inletkernel/KernelOptions.h"
#include "apps/orvantis/demo/DemoSession.h"
#include "platform/system/Registry.h"
#include "platform/system/SqliteRegistryBackend.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// Only what an earlier session wrote goes, never anything else a person put there.
bool IsSessionResult(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    const std::string name = file.filename().string();
    // A prefix test: the saved method and its "-reopened" copy both go, whatever extension they
    // carry.
    return extension == ".png" || extension == ".log" || name == "registry.sqlite" ||
           name == "events.sqlite3" || name == "orvantis.ini" ||
           name.rfind(DemoSession::MethodFileName, 0) == 0;
}

} // namespace

bool DemoEnvironment::Prepare(const std::string& folder, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure || !std::filesystem::is_directory(folder)) {
        error = "the folder \"" + folder + "\" cannot be made";
        return false;
    }
    // The absolute form keeps the paths handed on below valid if the working directory changes.
    m_folder = std::filesystem::canonical(folder, failure).string();
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, failure))
        if (entry.is_regular_file() && IsSessionResult(entry.path()))
            std::filesystem::remove(entry.path(), failure);
    // Has to come before the session, whose folder is made inside the runtime folder.
    ProvideRuntimeFolder();
    m_session =
        std::make_unique<TemporarySession>("orvantis-demo", TemporarySession::MadeBase::RemoveIfEmpty);
    try {
        Registry::Install(std::make_unique<SqliteRegistryBackend>(m_folder + "/registry.sqlite"));
    } catch (const std::exception& problem) {
        error = std::string("the registry file cannot be made: ") + problem.what();
        return false;
    }
    setenv("ORVANTIS_INI", (m_folder + "/orvantis.ini").c_str(), 1);
    setenv("ORVANTIS_EVENT_LOG", (m_folder + "/events.sqlite3").c_str(), 1);
    return true;
}

DemoEnvironment::~DemoEnvironment() {
    // The session's folder goes with the session; the runtime folder, then empty, after it.
    m_session.reset();
    if (!m_madeRuntime.empty()) {
        std::error_code ignored;
        // Removes an empty directory only, so a folder something still uses stays, and the error
        // is ignored.
        std::filesystem::remove(m_madeRuntime, ignored);
    }
}

void DemoEnvironment::ProvideRuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A relative value counts as none, since the variable must hold an absolute path.
    if (runtime != nullptr && runtime[0] == '/')
        return;
    std::string pattern = (std::filesystem::temp_directory_path() / "orvantis-demo-runtime-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place. On failure m_madeRuntime stays empty
    // and the destructor removes nothing.
    if (mkdtemp(pattern.data()) == nullptr)
        return;
    m_madeRuntime = pattern;
    setenv("XDG_RUNTIME_DIR", m_madeRuntime.c_str(), 1);
}

void DemoEnvironment::Configure(KernelOptions& kernel, bool shortForm) const {
    if (kernel.logPath.empty())
        kernel.logPath = m_folder + "/kernel.log";
    if (shortForm)
        kernel.tickMilliseconds = ShortTickMilliseconds;
    // One fault given by the caller is enough to keep both scripted ones out.
    if (!kernel.faults.Faults().empty())
        return;
    std::string ignored;
    // The leak gets no text of its own; DemoSession::Recovery looks for the default one in the
    // event log.
    kernel.faults.Add({DemoSession::LeakAt, FaultScenario::Kind::Leak, DemoSession::LeakFor, {}}, ignored);
    kernel.faults.Add({DemoSession::CommunicationLossAt, FaultScenario::Kind::CommunicationLoss,
                       DemoSession::CommunicationLossFor, "no answer from the LC on the serial port"},
                      ignored);
}
