// The host program itself, twice, as two instruments of a lab: each reads its broker settings from
// its own settings file, runs its own simulated LC in a session of its own, and publishes; the fleet
// view's text mode shows both with their values, the one with a leak as faulted.

#include "Words.h"
#include "apps/broker/ChildProcess.h"
#include "apps/broker/PrivateBroker.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr const char* kPrefix = "corvan/hosts";

class HostProcessesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_folder.Path() / "broker");
        m_broker = std::make_unique<PrivateBroker>(m_folder.Path() / "broker");
        ASSERT_TRUE(m_broker->Start()) << m_broker->Log();
    }
    // A host in a home, runtime folder and session of its own, publishing as `name`.
    void StartHost(ChildProcess& host, const std::string& name, std::vector<std::string> kernelOptions) {
        const std::filesystem::path root = m_folder.Path() / name;
        std::filesystem::create_directories(root / "home");
        std::filesystem::create_directories(root / "runtime");
        ::chmod((root / "runtime").c_str(), 0700);
        const std::string settings = (root / "orvantis.ini").string();
        std::ofstream(settings) << "[Broker]\nAddress = 127.0.0.1\nPort = " << m_broker->Port()
                                << "\nTopicPrefix = " << kPrefix << "\nInstrument = " << name << "\n";
        std::vector<std::string> environment =
            ProgramRun::IsolatedEnvironment(root / "home", root / "runtime");
        environment.push_back("ORVANTIS_INI=" + settings);
        environment.push_back("ORVANTIS_SESSION=mqtt-" + name);
        environment.push_back("QT_QPA_PLATFORM=offscreen");
        ASSERT_TRUE(host.Start(ORVANTIS_PATH, std::move(kernelOptions), std::move(environment)));
    }
    std::map<std::string, std::vector<std::string>> FleetRows() {
        const std::filesystem::path root = m_folder.Path();
        const ProgramRun run = ProgramRun::Run(
            FLEET_PATH,
            {"--once", "--wait", "2", "--port", std::to_string(m_broker->Port()), "--prefix", kPrefix},
            ProgramRun::IsolatedEnvironment(root, {}), root / "fleet.err", root / "fleet.out");
        EXPECT_EQ(run.exitCode, 0) << run.errorOutput;
        std::ifstream output(root / "fleet.out");
        std::map<std::string, std::vector<std::string>> rows;
        for (std::string line; std::getline(output, line);)
            if (line.starts_with("LC-"))
                rows[Words(line).front()] = Words(line);
        return rows;
    }

    TemporaryFolder m_folder;
    std::unique_ptr<PrivateBroker> m_broker;
};

TEST_F(HostProcessesTest, TwoHostsAppearInTheFleetWithTheirValues) {
    ChildProcess quiet;
    ChildProcess leaking;
    StartHost(quiet, "LC-A", {});
    StartHost(leaking, "LC-B", {"--fault", "0.5 leak"});
    std::map<std::string, std::vector<std::string>> rows;
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end && quiet.Running() && leaking.Running()) {
        rows = FleetRows();
        if (rows.size() == 2 && rows["LC-B"].size() > 1 && rows["LC-B"][1] == "fault")
            break;
    }
    ASSERT_TRUE(quiet.Running() && leaking.Running()) << "a host ended early";
    ASSERT_EQ(rows.size(), 2u);
    const std::vector<std::string> a = rows["LC-A"];
    const std::vector<std::string> b = rows["LC-B"];
    // INSTRUMENT STATE RUN PRESSURE LAST-FAULT STALE
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[1], "ready");
    EXPECT_EQ(a[2], "0.00");
    EXPECT_EQ(a[3], "0.0");
    EXPECT_EQ(a[4], "-");
    EXPECT_EQ(a[5], "-");
    ASSERT_GE(b.size(), 6u);
    EXPECT_EQ(b[1], "fault");
    EXPECT_EQ(b[4], "Leak") << "the kernel's leak text";
    EXPECT_EQ(b.back(), "-");
}

} // namespace
