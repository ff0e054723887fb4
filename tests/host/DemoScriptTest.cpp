// The demo scripts a newcomer runs, played by the real host and modules: each must finish
// cleanly, write every snapshot it names and leave the device as it says it does.
#include "support/HostRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>

namespace {

using vlt::test::HostResult;
using vlt::test::HostRun;
using vlt::test::readFile;
namespace fs = std::filesystem;

// Collects NAME from each line that reads exactly "snapshot NAME", where NAME holds no white
// space. Multiline makes ^ and $ match at every line's ends, so an indented snapshot line, or one
// followed by more words, is not counted.
std::vector<std::string> snapshotsNamedIn(const std::string& script) {
    std::vector<std::string> names;
    std::regex snapshot(R"(^snapshot (\S+)$)", std::regex::multiline);
    for (std::sregex_iterator it(script.begin(), script.end(), snapshot), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

// One demo: the script file under demo/, a check run on the host's folder once the script has
// ended, and optionally a module from the build folder that is passed with --plugin ahead of the
// script.
struct Demo {
    const char* script;
    std::function<void(const HostRun&)> leaves;
    const char* extraModule = nullptr;  // a test module the demo needs beside the shipped ones
};

class DemoScript : public ::testing::TestWithParam<Demo> {};

// Every snapshot the script names must exist and exceed 1000 bytes. fs::file_size throws when the
// file is missing, and that fails the test.
TEST_P(DemoScript, RunsToTheEndAndWritesEverySnapshot) {
    HostRun host;
    std::string script = std::string(VLT_SOURCE_DIR) + "/demo/" + GetParam().script;
    std::string extra;
    if (GetParam().extraModule) extra = "--plugin '" + std::string(VLT_BIN_DIR) + "/" + GetParam().extraModule + "' ";
    HostResult r = host.runHost(extra + "--script '" + script + "'");
    // ASSERT stops here, so the snapshot and leaves checks never run on a host that failed.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const std::string& name : snapshotsNamedIn(readFile(script)))
        EXPECT_GT(fs::file_size(host.path(name)), 1000u) << name;
    GetParam().leaves(host);
}

// quickstart and gallery need only a clean run and their snapshots. settings also checks the
// registry file, and chooser checks both the registry file and the documents folder.
const Demo demos[] = {
    {"quickstart.script", [](const HostRun&) {}},
    {"settings.script",
     [](const HostRun& host) {
         std::string registry = readFile(host.path("registry.reg"));
         EXPECT_NE(registry.find("\"DrawNumber\"=\"0\""), std::string::npos) << registry;
         EXPECT_NE(registry.find("\"ColorLong\"=\"0x000000ff\""), std::string::npos) << registry;
     }},
    {"chooser.script",
     [](const HostRun& host) {
         fs::path documents = host.path("root/My Documents");
         EXPECT_TRUE(fs::is_directory(documents / "Skins"));
         EXPECT_FALSE(fs::exists(documents / "NewFolder"));
         EXPECT_FALSE(fs::exists(documents / "face96.bmp"));
         EXPECT_TRUE(fs::exists(documents / "hours12.bmp"));
         std::string registry = readFile(host.path("registry.reg"));
         EXPECT_NE(registry.find(R"("ClockBmp"="\\My Documents\\hours12.bmp")"), std::string::npos) << registry;
         EXPECT_NE(registry.find("\"AnimeType\"=\"1\""), std::string::npos) << registry;
     }},
    {"gallery.script", [](const HostRun&) {}, "Gallery.vlt"},
};

// Each test is named after its script up to the first dot, so "settings.script" becomes
// "settings".
INSTANTIATE_TEST_SUITE_P(Demos, DemoScript, ::testing::ValuesIn(demos), [](const auto& info) {
    std::string name = info.param.script;
    return name.substr(0, name.find('.'));
});

}  // namespace
