// Script errors a person could make stop the host with FILE:LINE: reason and exit code 2: a card
// the device could never show, and a script that is a folder.
#include "support/HostRun.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vlt::test {
namespace {

TEST(ScriptErrors, CardNamesTheDeviceRefuses) {
    const std::string names[] = {"..", ".", "a/b", "a\\\\b", "\"\"", std::string("\"a\0b\"", 5), "star*", "dot."};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        HostRun host;
        std::filesystem::create_directories(host.path("card"));
        HostResult r = host.run("--script " + host.writeScript("echo first\ncard insert " + name + " card\necho never\n"));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("test.script:2: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("is not a name the device accepts"), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("never"), std::string::npos);
    }
}

TEST(ScriptErrors, ScriptThatIsAFolder) {
    HostRun host;
    HostResult r = host.run("--script '" + host.folder() + "'");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(host.folder() + ": cannot read the script: Is a directory"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace vlt::test
