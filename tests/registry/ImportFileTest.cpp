// vlt-reg import reads the file it is given through the same regular-file check as every other
// named file: a FIFO or a device is refused at once, with its cause, and the registry is left as
// it was.
#include "support/HostRun.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

using vlt::test::CommandResult;
using vlt::test::HostRun;

TEST(RegToolImport, AnOddFileIsRefusedAtOnceAndTheRegistryKept) {
    struct Case {
        const char* name;
        std::string given;
        const char* cause;
    };
    HostRun scratch;  // for its fresh folder
    ASSERT_EQ(::mkfifo(scratch.path("pipe.reg").c_str(), 0600), 0);
    std::filesystem::create_directory(scratch.path("folder.reg"));
    const Case cases[] = {
        {"FIFO", "pipe.reg", "a pipe, not a regular file"},
        {"endless device", "/dev/zero", "a device, not a regular file"},
        {"folder", "folder.reg", "Is a directory"},
    };
    const std::string before = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Veltrand]\n\"A\"=\"1\"\n";
    std::ofstream(scratch.path("registry.reg")) << before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandResult r = vlt::test::runCommand(
            "timeout 10 '" VLT_BIN_DIR "/vlt-reg' --registry registry.reg import " + c.given, scratch.folder());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "vlt-reg: cannot read " + c.given + ": " + c.cause + "\n");
        EXPECT_EQ(vlt::test::readFile(scratch.path("registry.reg")), before);
    }
}

}  // namespace
