// A kernel program told of the host that started it ends with that host; one told of a host that is not
// its parent (gone already) or of no process at all does not start.

#include "apps/inletkernel/KernelOptions.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(KernelChildProcess, AKernelToldOfAHostThatIsNotItsParentDoesNotStart) {
    const TemporaryFolder folder;
    const struct {
        std::string host;
        const char* said;
    } cases[] = {
        {std::to_string(getppid()), "has gone"},
        {"1", "is no process id"},
        {"0", "is no process id"},
        {"-42", "is no process id"},
        {"12x", "is no process id"},
        {"", "is no process id"},
        {"99999999999999999999", "is no process id"},
    };
    for (const auto& row : cases) {
        std::vector<std::string> environment = ProgramRun::IsolatedEnvironment(folder.Path(), folder.Path());
        environment.push_back(std::string(KernelOptions::HostProcessVariable) + "=" + row.host);
        const ProgramRun run = ProgramRun::Run(KERNEL_PROGRAM_PATH, {}, environment, folder.Path() / "err");
        EXPECT_EQ(run.exitCode, 1) << row.host;
        EXPECT_NE(run.errorOutput.find(row.said), std::string::npos) << row.host << ": " << run.errorOutput;
    }
}

} // namespace
