// The private broker started again in a folder an earlier run left behind.

#include "apps/broker/PrivateBroker.h"

#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that cannot be opened reads as an empty text, so the caller's search fails and no
// exception is thrown.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PrivateBrokerTest, StartedByRootItWritesItsLogThoughAnEarlierRunAsRootLeftOne) {
    if (::geteuid() != 0 || ::getpwnam("mosquitto") == nullptr)
        GTEST_SKIP() << "only root hands the broker's folder to the broker's own user";
    // Opened to 0755 below, so that the broker's own user can pass through it to the broker's
    // folder.
    TemporaryFolder folder;
    ::chmod(folder.Path().c_str(), 0755);
    const std::filesystem::path brokerFolder = folder.Path() / "broker";
    std::filesystem::create_directory(brokerFolder);
    const std::filesystem::path log = brokerFolder / "mosquitto.log";
    // Belongs to root and gets mode 0600, so another user could not write to it as it stands. Its
    // text lacks the word "starting", which must therefore come from the new run.
    std::ofstream(log) << "left by an earlier run\n";
    ::chmod(log.c_str(), 0600);

    PrivateBroker broker(brokerFolder);
    ASSERT_TRUE(broker.Start()) << broker.Log();
    broker.Stop();

    EXPECT_NE(Contents(log).find("starting"), std::string::npos) << Contents(log);
}

} // namespace
