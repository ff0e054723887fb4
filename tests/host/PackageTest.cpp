// The Debian package as a user gets it: made by CPack from this build, unpacked with dpkg -x,
// and run from the unpacked tree with its own device root and registry.
#include "BuildInfo.h"
#include "LibrarySearchPath.h"
#include "support/PngImage.h"
#include "support/HostRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

using vlt::test::CommandResult;
using vlt::test::HostResult;
using vlt::test::HostRun;
using vlt::test::readPng;
using vlt::test::runCommand;
namespace fs = std::filesystem;

const std::string kPackageName = std::string("veltrand_") + VLT_VERSION + "_amd64.deb";

// One package for the whole suite: making it takes a while.
class Package : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch_ = new HostRun();
        made_ = runCommand("'" VLT_CPACK "' --config '" VLT_BUILD_DIR "/CPackConfig.cmake' -B '" + scratch_->folder() +
                               "' && dpkg -x " + kPackageName + " unpacked",
                           scratch_->folder());
    }
    static void TearDownTestSuite() {
        delete scratch_;
        scratch_ = nullptr;
    }
    void SetUp() override { ASSERT_EQ(made_.exitCode, 0) << made_.out << made_.err; }

    static std::string package() { return scratch_->path(kPackageName); }
    static std::string unpacked(const std::string& path) { return scratch_->path("unpacked/usr/" + path); }
    static CommandResult run(const std::string& command) { return runCommand(command, scratch_->folder()); }

    // The program's manual page as man renders it, words split at a line end joined again;
    // the page must render without a warning.
    static std::string manualPage(const std::string& program) {
        CommandResult page = run("MANWIDTH=100 man --warnings -l '" + unpacked("share/man/man1/") + program + ".1.gz'");
        EXPECT_EQ(page.exitCode, 0) << program;
        EXPECT_EQ(page.err, "") << program;
        return std::regex_replace(page.out, std::regex("‐\n *|-\n *"), "");
    }

    static std::set<std::string> unpackedFiles() {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(scratch_->path("unpacked")))
            if (!entry.is_directory()) files.insert(fs::relative(entry.path(), scratch_->path("unpacked")).string());
        return files;
    }

private:
    static inline HostRun* scratch_ = nullptr;
    static inline CommandResult made_;
};

TEST_F(Package, DependsOnTheLibrariesAndFontsItUses) {
    CommandResult depends = run("dpkg-deb -f '" + package() + "' Depends");
    ASSERT_EQ(depends.exitCode, 0) << depends.err;
    for (const char* needed : {"libsdl2-2.0-0", "libfreetype6", "libpng16-16", "fonts-dejavu-core", "fonts-wine"}) {
        const size_t first = depends.out.find(needed);
        EXPECT_NE(first, std::string::npos) << needed << " in " << depends.out;
        EXPECT_EQ(depends.out.find(needed, first + 1), std::string::npos) << needed << " twice in " << depends.out;
    }
    std::set<std::string> named;
    const std::regex package(R"((?:^|, *)([a-z0-9.+-]+))");
    for (auto it = std::sregex_iterator(depends.out.begin(), depends.out.end(), package); it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(named.insert((*it)[1]).second) << (*it)[1] << " twice in " << depends.out;
    EXPECT_GE(named.size(), 5u);
}

TEST_F(Package, HoldsTheProductAndNothingOfTheTests) {
    const std::set<std::string> files = unpackedFiles();
    for (const char* expected :
         {"usr/bin/veltrand-host", "usr/bin/vlt-reg", "usr/bin/vlt-art", "usr/lib/veltrand/libvltplatform.so",
          "usr/lib/veltrand/libvltwindow.so", "usr/lib/veltrand/modules/Leafturn.vlt",
          "usr/lib/veltrand/modules/Capameter.vlt", "usr/lib/veltrand/modules/Horlan.vlt",
          "usr/share/veltrand/samples/hours12.bmp", "usr/share/applications/veltrand.desktop",
          "usr/share/man/man1/veltrand-host.1.gz", "usr/share/man/man1/vlt-reg.1.gz", "usr/share/man/man1/vlt-art.1.gz",
          "usr/share/doc/veltrand/copyright", "usr/share/doc/veltrand/changelog.gz"})
        EXPECT_TRUE(files.count(expected)) << expected;
    // Our libraries are private: nothing of ours in the linker's public folders.
    for (const std::string& file : files)
        EXPECT_FALSE(std::regex_match(file, std::regex("usr/lib/[^/]*\\.so.*"))) << file;
    const std::regex testOnly("test|gallery|probe|bench|fuzz", std::regex::icase);
    for (const std::string& file : files) EXPECT_FALSE(std::regex_search(file, testOnly)) << file;
}

// Lintian's errors and warnings break Debian's rules; the few warnings the package cannot avoid
// are overridden in the package, each with why.
TEST_F(Package, LintianFindsNoErrorOrWarning) {
    CommandResult lintian = run("lintian --fail-on error,warning --tag-display-limit 0 '" + package() + "'");
    EXPECT_EQ(lintian.exitCode, 0) << lintian.out << lintian.err;
    EXPECT_EQ(lintian.out, "");
}

TEST_F(Package, ProgramsUseThePrivateLibrariesAndTellTheirVersion) {
    for (const char* program : {"veltrand-host", "vlt-reg", "vlt-art"}) {
        CommandResult version = run("'" + unpacked("bin/") + program + "' --version");
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_EQ(version.out, std::string(program) + " " + VLT_VERSION + "\n");
        CommandResult help = run("'" + unpacked("bin/") + program + "' --help");
        EXPECT_EQ(help.exitCode, 0) << program;
        EXPECT_NE(help.out.find("--version"), std::string::npos) << program << " --help on standard output";
    }
    for (const char* program : {"veltrand-host", "vlt-reg"}) {
        CommandResult libraries = run("ldd '" + unpacked("bin/") + program + "'");
        EXPECT_NE(libraries.out.find("libvltplatform.so => " + unpacked("bin/../lib/veltrand/libvltplatform.so")),
                  std::string::npos)
            << libraries.out;
    }
}

TEST_F(Package, NoProgramOrLibrarySearchesTheCurrentFolder) {
    const std::vector<std::string> elves = vlt::test::elfFilesUnder(unpacked(""));
    EXPECT_EQ(elves.size(), 8u) << "three programs, two libraries, three modules";
    for (const std::string& elf : elves) EXPECT_EQ(vlt::test::unsafeSearchEntries(elf), std::vector<std::string>{}) << elf;
}

// The clock moved by the unpacked vlt-reg, then drawn by the unpacked host with its modules
// and fonts: the same screen as the build tree's host draws from the same registry.
TEST_F(Package, UnpackedHostDrawsTheClockWhereTheRegistrySaysAndTheTaskbarText) {
    HostRun installed(unpacked("bin/veltrand-host")), built;
    const std::string setX = " add HKCU\\\\Software\\\\Veltrand\\\\Clock /v X /t REG_SZ /d 80 /f";
    const std::string setY = " add HKCU\\\\Software\\\\Veltrand\\\\Clock /v Y /t REG_SZ /d 100 /f";
    const std::string vltReg = "'" + unpacked("bin/vlt-reg") + "' --registry '" + installed.path("registry.reg") + "'";
    ASSERT_EQ(run(vltReg + setX + " && " + vltReg + setY).exitCode, 0);
    fs::copy_file(installed.path("registry.reg"), built.path("registry.reg"));

    const std::string args = "--time 2026-12-13T10:08 --script - --snapshot shot.png";
    HostResult fromPackage = installed.runHost(args, "advance 2s\nquit\n");
    ASSERT_EQ(fromPackage.exitCode, 0) << fromPackage.err;
    EXPECT_EQ(fromPackage.err, "");
    EXPECT_TRUE(fs::exists(installed.path("root/My Documents/hours12.bmp"))) << "samples from share/veltrand";
    ASSERT_EQ(built.runHost(args, "advance 2s\nquit\n").exitCode, 0);

    auto shot = readPng(installed.path("shot.png")), reference = readPng(built.path("shot.png"));
    ASSERT_TRUE(shot && reference);
    EXPECT_EQ(shot->pixels, reference->pixels) << "the package draws what the build tree draws";

    // The clock is 63 pixels square at (80, 100) in the work area, below the 26-pixel taskbar.
    const int left = 80, top = 126, size = 63;
    for (auto [x, y] : {std::pair{left, top}, {left + size - 1, top + size - 1}}) EXPECT_EQ(shot->at(x, y), 0u);
    int face = 0, hands = 0;
    for (int y = top + 4; y < top + size - 4; ++y) {
        for (int x = left + 4; x < left + size - 4; ++x) {
            face += shot->at(x, y) == 0xFFFFFF;
            hands += shot->at(x, y) == 0xFF0000 || shot->at(x, y) == 0x0000FF;
        }
    }
    EXPECT_GT(face, 55 * 55 / 2);
    EXPECT_GT(hands, 20);

    int textPixels = 0;
    for (int y = 2; y < 22; ++y)
        for (int x = 0; x < shot->width; ++x) textPixels += shot->at(x, y) != shot->at(0, 0);
    EXPECT_GT(textPixels, 40) << "the taskbar's time and page are drawn with the system font";
}

TEST_F(Package, MenuEntryValidatesAndItsIconComesInEverySize) {
    const std::string entry = unpacked("share/applications/veltrand.desktop");
    CommandResult validate = run("desktop-file-validate '" + entry + "'");
    EXPECT_EQ(validate.exitCode, 0);
    EXPECT_EQ(validate.out + validate.err, "");
    const std::string text = vlt::test::readFile(entry);
    for (const char* line : {"Name=Veltrand\n", "Exec=veltrand-host\n", "Icon=veltrand\n", "Categories=Utility;\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    for (int size : {16, 32, 48, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        auto icon = readPng(unpacked("share/icons/hicolor/" + folder + "/apps/veltrand.png"));
        ASSERT_TRUE(icon) << folder;
        EXPECT_EQ(icon->width, size);
        EXPECT_EQ(icon->height, size);
    }
}

// Docks and task bars match a window to its menu entry by the window's class: the unpacked
// host's window on an Xvfb server of its own has the class the entry names.
TEST_F(Package, MenuEntryNamesTheWindowsClass) {
    const std::string text = vlt::test::readFile(unpacked("share/applications/veltrand.desktop"));
    std::smatch named;
    ASSERT_TRUE(std::regex_search(text, named, std::regex("\nStartupWMClass=([^\n]*)\n")));
    HostRun session(unpacked("bin/veltrand-host"));
    const std::string script =
        "unset SDL_VIDEODRIVER; Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>display 2>/dev/null & server=$!; "
        "for i in $(seq 50); do [ -s display ] && break; sleep 0.1; done; export DISPLAY=:$(cat display); "
        "for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done; "
        "'" + unpacked("bin/veltrand-host") + "' --root root --registry registry.reg & host=$!; "
        "for i in $(seq 100); do id=$(xwininfo -root -tree | sed -n 's/^ *\\(0x[0-9a-f]*\\) \"Veltrand\".*/\\1/p' | head -1); "
        "[ -n \"$id\" ] && break; sleep 0.1; done; "
        "xprop -id \"$id\" WM_CLASS; kill $host; wait $host; kill $server";
    CommandResult wmClass = runCommand(script, session.folder());
    EXPECT_EQ(wmClass.out, "WM_CLASS(STRING) = \"" + named[1].str() + "\", \"" + named[1].str() + "\"\n") << wmClass.err;
}

std::set<std::string> longOptionsIn(const std::string& text) {
    const std::regex option("--[a-z]+");
    return {std::sregex_token_iterator(text.begin(), text.end(), option), std::sregex_token_iterator()};
}

// Each page renders without a warning and names every option the program's --help names; the
// host's and vlt-reg's say where the registry and the device root live.
TEST_F(Package, ManualPagesRenderAndSayWhatHelpSays) {
    for (const char* program : {"veltrand-host", "vlt-reg", "vlt-art"}) {
        const std::string text = manualPage(program);
        const std::string help = run("'" + unpacked("bin/") + program + "' --help").out;
        for (const std::string& option : longOptionsIn(help)) EXPECT_NE(text.find(option), std::string::npos) << program << " " << option;
        if (std::string(program) == "vlt-art") continue;
        for (const char* place : {"veltrand/registry.reg", "veltrand/root"})
            EXPECT_NE(text.find(place), std::string::npos) << program << " " << place;
    }
}

// Every value the modules keep, as a first run writes them with their defaults, is in the
// host's page under its key, with that default.
TEST_F(Package, HostPageListsEveryRegistryValueWithItsDefault) {
    HostRun firstRun(unpacked("bin/veltrand-host"));
    ASSERT_EQ(firstRun.runHost("--script -", "quit\n").exitCode, 0);
    const std::string registry = vlt::test::readFile(firstRun.path("registry.reg"));
    const std::string page = std::regex_replace(manualPage("veltrand-host"), std::regex("\u2212"), "-");
    const size_t valuesSection = page.find("REGISTRY VALUES");
    ASSERT_NE(valuesSection, std::string::npos);
    EXPECT_NE(page.find("Edit the clock's values with the host stopped"), std::string::npos);

    const std::regex section(R"(\[HKEY_CURRENT_USER\\(Software\\Veltrand\\\w+)\])"), value(R"re("(\w+)"="([^"]*)")re");
    std::string key;
    size_t keyStart = std::string::npos, keyEnd = std::string::npos;
    int values = 0;
    std::istringstream lines(registry);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, section)) {
            key = match[1];
            keyStart = page.find(key, valuesSection);
            keyEnd = page.find("\n   Software\\Veltrand\\", keyStart + 1);
            EXPECT_NE(keyStart, std::string::npos) << key;
        } else if (std::regex_match(line, match, value) && keyStart != std::string::npos) {
            const std::string data = match[2].str().empty() ? "empty" : match[2].str();
            const std::regex entry("\n *" + match[1].str() + R"( \([a-z]+, default )" + data + "[,)]");
            const std::string keyText = page.substr(keyStart, keyEnd == std::string::npos ? std::string::npos : keyEnd - keyStart);
            EXPECT_TRUE(std::regex_search(keyText, entry)) << key << " " << match[1] << " default " << data;
            ++values;
        }
    }
    EXPECT_EQ(values, 17) << registry;
}

}  // namespace
