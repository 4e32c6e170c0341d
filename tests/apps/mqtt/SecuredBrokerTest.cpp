// A broker that wants TLS and a password, as a lab's should: the publisher and the fleet view come
// in with the lab's CA and the right password, and stay out with a wrong password, without TLS, or
// when the broker's certificate is not from the CA they were given.

#include "WaitFor.h"
#include "apps/broker/PrivateBroker.h"
#include "apps/fleet/FleetSubscriber.h"
#include "apps/orvantis/publisher/InstrumentPublisher.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A real mosquitto broker is started for each test with certificates and a password file made on
// the spot, and real clients try to join it. The fixture makes two authorities, but only the first
// signs the broker's certificate, so the second serves as the wrong one to trust. Clients get
// their settings from one helper, and the tests vary only the password and the CA file. Joining is
// waited for and seen in the clients' own counters, while staying out is shown by no connection
// within a time limit.
constexpr const char* kUser = "lc1";
constexpr const char* kPassword = "s3cret-pw";

class SecuredBrokerTest : public ::testing::Test {
protected:
    // The order matters: the authority must exist before it can sign the server's request, and all
    // files must be there before the broker starts. A failed step ends the set-up, and GoogleTest
    // then skips the test body.
    void SetUp() override {
        const std::string ec = "ec_paramgen_curve:prime256v1";
        ASSERT_TRUE(Run("/usr/bin/openssl",
                        {"req", "-x509", "-newkey", "ec", "-pkeyopt", ec, "-nodes", "-keyout", File("ca.key"),
                         "-out", File("ca.pem"), "-days", "2", "-subj", "/CN=Lab test CA"}));
        // This authority signs nothing the broker uses. Its certificate is there to be handed to a
        // client as the wrong CA.
        ASSERT_TRUE(Run("/usr/bin/openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", ec, "-nodes",
                                             "-keyout", File("other.key"), "-out", File("other.pem"), "-days",
                                             "2", "-subj", "/CN=Another CA"}));
        ASSERT_TRUE(Run("/usr/bin/openssl",
                        {"req", "-newkey", "ec", "-pkeyopt", ec, "-nodes", "-keyout", File("server.key"),
                         "-out", File("server.csr"), "-subj", "/CN=127.0.0.1"}));
        // The clients connect to an IP address, so the certificate needs that address as an IP
        // entry among its alternative names. It is given when signing, because openssl x509 does
        // not by default take extensions over from the request.
        std::ofstream(File("server.ext")) << "subjectAltName=IP:127.0.0.1\n";
        ASSERT_TRUE(
            Run("/usr/bin/openssl", {"x509", "-req", "-in", File("server.csr"), "-CA", File("ca.pem"),
                                     "-CAkey", File("ca.key"), "-CAcreateserial", "-out", File("server.pem"),
                                     "-days", "2", "-extfile", File("server.ext")}));
        ASSERT_TRUE(Run("/usr/bin/mosquitto_passwd", {"-b", "-c", File("passwd"), kUser, kPassword}));
        std::filesystem::create_directories(m_folder.Path() / "broker");
        // Anonymous clients are turned away, so both the password and TLS stand between a client
        // and the broker.
        m_broker = std::make_unique<PrivateBroker>(
            m_folder.Path() / "broker", "allow_anonymous false\npassword_file " + File("passwd") +
                                            "\ncafile " + File("ca.pem") + "\ncertfile " +
                                            File("server.pem") + "\nkeyfile " + File("server.key") + "\n");
        ASSERT_TRUE(m_broker->Start()) << m_broker->Log();
    }
    std::string File(const std::string& name) const { return m_folder.File(name); }
    // Reports a failed tool with its error output and also returns the result, so that the
    // caller's ASSERT can stop the set-up. An assertion that is fatal in here would only leave
    // this helper.
    bool Run(const std::string& program, std::vector<std::string> arguments) {
        const ProgramRun run = ProgramRun::Run(program, std::move(arguments),
                                               ProgramRun::IsolatedEnvironment(m_folder.Path(), {}),
                                               m_folder.Path() / "tool.err", m_folder.Path() / "tool.out");
        EXPECT_EQ(run.exitCode, 0) << program << ": " << run.errorOutput;
        return run.exitCode == 0;
    }
    // Usable only once the broker exists, as the port is asked from it. An empty caFile gives a
    // client without TLS.
    BrokerSettings Settings(const std::string& password, const std::string& caFile) const {
        BrokerSettings settings;
        settings.address = "127.0.0.1";
        settings.port = m_broker->Port();
        settings.user = kUser;
        settings.password = password;
        settings.caFile = caFile;
        return settings;
    }

    TemporaryFolder m_folder;
    // Created in SetUp because its configuration names files made there. Declared after the
    // folder, so it is destroyed before the folder its files are in.
    std::unique_ptr<PrivateBroker> m_broker;
};

TEST_F(SecuredBrokerTest, WithTheLabsCaAndTheRightPasswordBothComeIn) {
    InstrumentPublisher::Options options;
    options.broker = Settings(kPassword, File("ca.pem"));
    options.prefix = "corvan/test";
    options.instrument = "LC-1";
    InstrumentPublisher publisher(options);
    std::string error;
    ASSERT_TRUE(publisher.Start(error)) << error;
    // Gives the publisher something to send, since the wait below wants a status sent as well as a
    // connection.
    publisher.Offer(InstrumentSnapshot{});
    FleetSubscriber fleet(Settings(kPassword, File("ca.pem")), options.prefix);
    ASSERT_TRUE(fleet.Start(error)) << error;
    EXPECT_TRUE(
        WaitFor([&] { return publisher.Count().connected && publisher.Count().statusSent > 0; }, 5000ms));
    EXPECT_TRUE(WaitFor([&] { return fleet.EverConnected(); }, 5000ms));
    fleet.Stop();
}

TEST_F(SecuredBrokerTest, AWrongPasswordNoTlsOrAnotherCaStayOut) {
    struct Case {
        const char* why;
        std::string password;
        std::string caFile;
    };
    // Each row spoils one thing and keeps the rest right, so a client that gets in points to the
    // check that did not hold.
    for (const Case& c : {Case{"wrong password", "guess", File("ca.pem")}, Case{"no TLS", kPassword, ""},
                          Case{"broker's certificate from another CA", kPassword, File("other.pem")}}) {
        SCOPED_TRACE(c.why);
        FleetSubscriber fleet(Settings(c.password, c.caFile), "corvan/test");
        std::string error;
        // Start succeeds even with settings the broker will refuse: the refusal comes later, while
        // connecting.
        ASSERT_TRUE(fleet.Start(error)) << error;
        // Asks whether there was ever a connection, so one that came and went between two polls
        // would count too. A passing row waits the full 1.5 s, about 4.5 s for the three.
        EXPECT_FALSE(WaitFor([&] { return fleet.EverConnected(); }, 1500ms));
        fleet.Stop();
    }
}

} // namespace
