// Where the host looks for its modules and samples, in a build tree and in an installed tree.
#include "LibrarySearchPath.h"
#include "support/HostRun.h"
#include "host/InstallLayout.h"
#include "host/PluginSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using namespace vlt::host;
namespace fs = std::filesystem;

class InstallTree : public ::testing::Test {
protected:
    void place(const std::string& path) {
        fs::create_directories(fs::path(scratch.path(path)).parent_path());
        std::ofstream(scratch.path(path)) << "";
    }
    vlt::test::HostRun scratch;  // for its fresh folder
};

TEST_F(InstallTree, EachModuleComesFromBesideTheHostFirstThenFromTheInstalledFolder) {
    place("bin/Horlan.vlt");
    place("lib/veltrand/modules/Horlan.vlt");
    place("lib/veltrand/modules/Leafturn.vlt");
    const InstallLayout layout = layoutAround(scratch.path("bin"));
    EXPECT_EQ(defaultPluginPaths(layout.moduleFolders),
              (std::vector<std::string>{scratch.path("lib/veltrand/modules/Leafturn.vlt"), scratch.path("bin/Horlan.vlt")}));
}

TEST_F(InstallTree, SamplesBesideTheHostWinOverTheInstalledOnes) {
    place("share/veltrand/samples/face96.bmp");
    EXPECT_EQ(layoutAround(scratch.path("bin")).samplesFolder, scratch.path("share/veltrand/samples"));
    place("bin/samples/face96.bmp");
    EXPECT_EQ(layoutAround(scratch.path("bin")).samplesFolder, scratch.path("bin/samples"));
}

// An empty or relative RPATH entry is read against the current folder, where anyone may have put
// a library of the same name as ours.
TEST(BuildTree, NoProgramOrLibrarySearchesTheCurrentFolder) {
    const std::vector<std::string> elves = vlt::test::elfFilesUnder(VLT_BIN_DIR);
    for (const char* name : {"/veltrand-host", "/vlt-reg", "/vlt-art", "/libvltplatform.so", "/libvltwindow.so", "/Horlan.vlt"})
        EXPECT_TRUE(std::any_of(elves.begin(), elves.end(), [&](const std::string& f) { return f.ends_with(name); })) << name;
    for (const std::string& elf : elves) EXPECT_EQ(vlt::test::unsafeSearchEntries(elf), std::vector<std::string>{}) << elf;
}

}  // namespace
