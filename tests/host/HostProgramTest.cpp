/*
 * Runs the real host binary through HostRun with the probe module, then checks three things: the
 * calls the probe records (probeCalls), what the host prints, and its exit code. Most tests fix
 * the clock with --time and pass a script file through runScript. A few start a live host and send
 * it commands while it runs, so another process can act on the host in between. The checks rely on
 * one behaviour throughout: while a card is in, the host ticks every second, and without one it
 * ticks every minute.
 */
#include "support/HostRun.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <filesystem>
#include <fstream>

namespace {

using vlt::test::HostResult;
using vlt::test::HostRun;

// True when some recorded call equals call exactly.
bool has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Counts the calls that start with prefix. rfind(prefix, 0) can only match at position 0, so
// "OnTimer 1" also counts every "OnTimer 1 at ..." call.
long countOf(const std::vector<std::string>& calls, const std::string& prefix) {
    return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

class HostProgram : public ::testing::Test {
protected:
    HostRun host;
    // The clock starts at 10:00 on a fixed day, so tick times can be predicted. Extra options come
    // after the script.
    HostResult runScript(const std::string& script, const std::string& extra = "") {
        return host.run("--time 2024-05-01T10:00 --script '" + host.writeScript(script) + "' " + extra);
    }
    // A storage card shown from the start, which makes the host tick every second.
    std::string withCard() {
        // The card folder must exist before the host is given it.
        std::filesystem::create_directories(host.path("card"));
        return "--card Card=" + host.path("card");
    }
};

TEST_F(HostProgram, ModuleLifecycleRunsInOrderAndEndsCleanly) {
    // With a card in, the host ticks each second, so three seconds give exactly three OnTimer
    // calls.
    HostResult r = runScript("advance 3s\n", withCard());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_FALSE(r.probeCalls.empty());
    // OnInit carries the level, which is 1000 when no --level is given.
    EXPECT_EQ(r.probeCalls.front(), "OnInit 1000");
    EXPECT_EQ(r.probeCalls.back(), "OnTerm");
    // A 240x320 screen less the 26-pixel taskbar leaves a height of 294.
    EXPECT_TRUE(has(r.probeCalls, "OnPaint 0,0,240,294")) << "the host rectangle lies below the taskbar";
    EXPECT_EQ(countOf(r.probeCalls, "OnTimer 1"), 3) << "one tick a second";
}

TEST_F(HostProgram, SettingTheTimeTicksAtOnce) {
    // Without a card, ticks come once a minute, so the single tick here comes from setting the
    // time.
    HostResult r = runScript("time 09:30\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(countOf(r.probeCalls, "OnTimer 1"), 1) << "the modules see the new time without waiting a second";
}

// Keeps the time part of "OnTimer 1 at HH:MM:SS.mmm". 13 is the length of "OnTimer 1 at ".
std::vector<std::string> tickTimes(const std::vector<std::string>& calls) {
    std::vector<std::string> times;
    for (const std::string& call : calls)
        if (call.rfind("OnTimer 1 at ", 0) == 0) times.push_back(call.substr(13));
    return times;
}

// The ticks and the device notices, in order, with the times they came at.
std::vector<std::string> ticksAndCards(const std::vector<std::string>& calls) {
    std::vector<std::string> seen;
    for (const std::string& call : calls)
        if (call.rfind("OnTimer ", 0) == 0 || call.rfind("OnDevice", 0) == 0) seen.push_back(call);
    return seen;
}

TEST_F(HostProgram, TicksLandOnTheWallClockSecondAndFindItAgainWhenTheClockIsSet) {
    // Trace: from 10:00:00 the ticks fall at :01 and :02. At 2.4 s the clock jumps to 10:00:30,
    // which ticks at once, then at :31 and :32 within the next 2.5 s. Going back to 09:59:10 ticks
    // at once, and 1.5 s later at 09:59:11, always on whole seconds.
    HostResult r = runScript("advance 2400ms\n"
                             "time 10:00:30\n"  // forward, 600 ms into the tick's old period
                             "advance 2500ms\n"
                             "time 09:59:10\n"  // back
                             "advance 1500ms\n",
                             withCard());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(tickTimes(r.probeCalls), (std::vector<std::string>{"10:00:01.000", "10:00:02.000", "10:00:30.000",
                                                                "10:00:31.000", "10:00:32.000", "09:59:10.000",
                                                                "09:59:11.000"}));
}

TEST_F(HostProgram, WithoutACardTicksLandOnTheWallClockMinuteAndFindItAgainWhenTheClockIsSet) {
    // Trace: 150 s from 10:00 gives ticks at 10:01 and 10:02. Setting 10:30:45 ticks at once, and
    // the next 80 s reach 10:32:05 with ticks at 10:31 and 10:32. Setting 09:59:50 ticks at once,
    // and 15 s later it ticks at 10:00:00.
    HostResult r = runScript("advance 150s\n"
                             "time 10:30:45\n"  // forward, 30 s into the tick's old period
                             "advance 80s\n"
                             "time 09:59:50\n"  // back
                             "advance 15s\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(tickTimes(r.probeCalls),
              (std::vector<std::string>{"10:01:00.000", "10:02:00.000", "10:30:45.000", "10:31:00.000", "10:32:00.000",
                                        "09:59:50.000", "10:00:00.000"}));
}

TEST_F(HostProgram, TicksComeEachMinuteWithoutACardAndEachSecondWhileOneIsIn) {
    std::filesystem::create_directories(host.path("card"));
    // Trace: 181.5 s gives minute ticks up to 10:03:00. The insert at 10:03:01.500 gives OnDevice,
    // then ticks each second at :02, :03 and :04. The removal at 10:03:04.500 gives OnDevice and a
    // return to minute ticks at 10:04 and 10:05.
    HostResult r = runScript("advance 181500ms\n"
                             "card insert Card " + host.path("card") + "\n"
                             "advance 3s\n"
                             "card remove Card\n"
                             "advance 2m\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ticksAndCards(r.probeCalls),
              (std::vector<std::string>{"OnTimer 1 at 10:01:00.000", "OnTimer 1 at 10:02:00.000",
                                        "OnTimer 1 at 10:03:00.000", "OnDevice at 10:03:01.500",
                                        "OnTimer 1 at 10:03:02.000", "OnTimer 1 at 10:03:03.000",
                                        "OnTimer 1 at 10:03:04.000", "OnDevice at 10:03:04.500",
                                        "OnTimer 1 at 10:04:00.000", "OnTimer 1 at 10:05:00.000"}));
}

TEST_F(HostProgram, StrokeGoesToTheModuleThatTookTheDownAndHoldsCapture) {
    // Screen y is host y + 26: (20, 46) is inside the probe's square.
    HostResult r = runScript("down 20 46\nmove 150 226\nup 160 236\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.probeCalls, "OnTapDown 20 20 capture=1"));
    EXPECT_TRUE(has(r.probeCalls, "OnTapMove 150 200 capture=1"));
    EXPECT_TRUE(has(r.probeCalls, "OnTapUp 160 210"));
}

TEST_F(HostProgram, StrokeNoModuleTookIsOfferedAsTapUpOnly) {
    // At host point (200, 200) the down is still reported with capture=1, but no move reaches the
    // probe, and the up does.
    HostResult r = runScript("down 200 226\nmove 201 227\nup 200 226\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.probeCalls, "OnTapDown 200 200 capture=1"));
    EXPECT_EQ(countOf(r.probeCalls, "OnTapMove"), 0);
    EXPECT_TRUE(has(r.probeCalls, "OnTapUp 200 200"));
}

TEST_F(HostProgram, LeafturnKeysTurnPagesAndArePrinted) {
    // Two taps at one point send Tab, turning to page 1 and then 2. A tap at another point sends
    // '0', which sets page 0. Each key prints down, beep and up, and then the page.
    HostResult r = runScript("tap 131 50\ntap 131 50\ntap 131 34\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The journal prints keys in hex: 0x09 is VK_TAB and 0x30 is '0'.
    EXPECT_NE(r.out.find("key 0x09 down\nbeep 0x0\nkey 0x09 up\npage 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("page 2\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("key 0x30 down\nbeep 0x0\nkey 0x30 up\npage 0\n"), std::string::npos) << r.out;
    std::vector<std::string> pages;
    for (const auto& c : r.probeCalls)
        if (c.rfind("SetPage", 0) == 0) pages.push_back(c);
    // SetPage reaches the probe once for each page turn, in order.
    EXPECT_EQ(pages, (std::vector<std::string>{"SetPage 1", "SetPage 2", "SetPage 0"}));
}

// Another process edits the registry file while the host waits for its next command: the host
// hears of it at once, whether or not a card makes it tick each second.
TEST_F(HostProgram, RegistryEditOnDiskRepaintsTheWholeScreenOnce) {
    int edits = 0;
    // Starts a live host and waits up to 10 s (200 waits of 50 ms) for its first tick, so the host
    // is idle between commands. It then edits the registry file through vlt-reg if asked, finishes
    // the host, and counts repaints of the whole host area.
    auto wholePaints = [&](bool edit, const std::string& extra) {
        auto live = host.start("--time 2024-05-01T10:00 " + extra);
        live->send("advance 1m\n");
        bool ticked = false;
        for (int wait = 0; wait < 200 && !(ticked = countOf(host.probeCalls(), "OnTimer 1 at ") > 0); ++wait)
            usleep(50'000);
        EXPECT_TRUE(ticked) << "the host did not tick within 10 s";
        if (edit) {
            // Each edit writes a new value, so the file's content really changes from one run to
            // the next.
            std::string tool = std::string(VLT_BIN_DIR) + "/vlt-reg --registry '" + host.path("registry.reg") +
                               "' add 'HKCU\\Software\\Elsewhere' /v Edited /f /d " + std::to_string(++edits) +
                               " >/dev/null";
            EXPECT_EQ(std::system(tool.c_str()), 0);
        }
        live->send("advance 2s\nquit\n");
        HostResult r = host.finish(*live);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return countOf(r.probeCalls, "PaintClip 0,0,240,294");
    };
    // Run once without a card and once with one, because a card changes how often the host wakes.
    for (const std::string& extra : {std::string(), withCard()}) {
        long unedited = wholePaints(false, extra);
        // The edit must add exactly one whole-area repaint to the count of the unedited run.
        EXPECT_EQ(wholePaints(true, extra), unedited + 1) << extra;
    }
}

TEST_F(HostProgram, CardChangesReachOnDevice) {
    std::filesystem::create_directories(host.path("card"));
    // The card name is quoted because it holds a space. The insert and the removal give one
    // OnDevice each.
    HostResult r = runScript("card insert \"Storage Card\" " + host.path("card") + "\ncard remove \"Storage Card\"\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(countOf(r.probeCalls, "OnDevice"), 2);
}

TEST_F(HostProgram, ScriptErrorsNameFileLineAndReasonAfterACleanShutdown) {
    struct Case {
        std::string line;
        std::string reason;
    };
    for (const Case& c : {Case{"jump 1 2", "unknown command 'jump'"}, Case{"tap 1", "expected X Y"},
                          Case{"key Hyper", "unknown key 'Hyper'"}, Case{"advance 5 parsecs", "expected a duration"},
                          Case{"time 25:00", "expected HH:MM"}, Case{"card remove Nope", "no card named 'Nope'"}}) {
        HostResult r = runScript("echo first\n# a comment\n" + c.line + "\necho never\n");
        EXPECT_EQ(r.exitCode, 2) << c.line;
        EXPECT_NE(r.err.find("test.script:3: " + c.reason), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("never"), std::string::npos) << c.line;
        ASSERT_FALSE(r.probeCalls.empty());
        EXPECT_EQ(r.probeCalls.back(), "OnTerm") << c.line;
    }
}

TEST_F(HostProgram, RefusesModulesThatDoNotLoadOrAnswerWrongAndRunsTheRest) {
    // A text file named .vlt that cannot load, beside a probe whose SetPlug answers 99 instead of
    // 100. Both are refused with their reasons, and the default probe still starts.
    std::ofstream(host.path("Fake.vlt")) << "not a module";
    HostResult r = runScript("echo running\n", "--plugin '" + vlt::test::probeModule("WrongPlugProbe.vlt") + "' --plugin '" +
                                                   host.path("Fake.vlt") + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("refused plugin " + vlt::test::probeModule("WrongPlugProbe.vlt") + ": SetPlug answered 99, not 100"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("refused plugin " + host.path("Fake.vlt") + ": not a loadable module"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("running"), std::string::npos);
    EXPECT_EQ(r.probeCalls.front(), "OnInit 1000");
}

TEST_F(HostProgram, SnapshotsAreWrittenAsPng) {
    // One snapshot comes from the script while it runs, and one from --snapshot at the end.
    HostResult r = runScript("snapshot " + host.path("mid.png") + "\n", "--snapshot '" + host.path("end.png") + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* name : {"mid.png", "end.png"}) {
        std::ifstream png(host.path(name), std::ios::binary);
        unsigned char header[24] = {};
        png.read(reinterpret_cast<char*>(header), sizeof header);
        // The PNG signature holds "PNG" in bytes 1 to 3. The IHDR width and height are big-endian
        // in bytes 16 to 19 and 20 to 23, so 240 fits in byte 19 and 320 needs bytes 22 and 23.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(header + 1), 3), "PNG") << name;
        EXPECT_EQ(header[19], 240) << "width";
        EXPECT_EQ((header[22] << 8) | header[23], 320) << "height";
    }
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(HostProgram, SettingTheClockToAnotherHourAtTheSameMinuteShowsIt) {
    // Going from 10:00 to 21:00 keeps the minute at :00, so the taskbar must redraw for an
    // hour-only change. The snapshot must match that of a host started at 21:00.
    HostResult set = runScript("time 21:00\nsnapshot " + host.path("set.png") + "\n");
    ASSERT_EQ(set.exitCode, 0) << set.err;
    HostResult fresh = host.run("--time 2024-05-01T21:00 --script '" +
                                host.writeScript("snapshot " + host.path("fresh.png") + "\n") + "'");
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    EXPECT_EQ(fileBytes(host.path("set.png")), fileBytes(host.path("fresh.png")))
        << "the taskbar still shows 10:00";
}

TEST_F(HostProgram, CommandsFromStandardInputAndTheTreeDump) {
    // "--script -" reads commands from standard input. "windows" dumps the window tree between the
    // two echoes: the taskbar follows "one", and the host window comes just before "two".
    HostResult r = host.run("--script -", "echo one\nwindows\necho two\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("one\nclass=\"VeltrandTaskbar\" id=0 text=\"Taskbar\" rect=0,0,240,26"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("class=\"VeltrandHost\" id=0 text=\"Veltrand\" rect=0,26,240,320 style=0x90000000 visible=1\ntwo"),
              std::string::npos)
        << r.out;
}

TEST_F(HostProgram, FirstRunMakesMyDocuments) {
    // Even a run that only quits makes root/My Documents.
    HostResult r = runScript("quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::is_directory(host.path("root/My Documents")));
}

// Where no session bus runs but a display is named, libdbus would start a bus with
// dbus-launch and wait for it; the offscreen driver ignores the display.
TEST_F(HostProgram, WindowStartsNoSessionBus) {
    namespace fs = std::filesystem;
    // A fake dbus-launch placed first on PATH; it leaves a marker file beside itself when run,
    // then fails.
    const std::string bin = host.path("bin"), launcher = bin + "/dbus-launch";
    fs::create_directories(bin);
    std::ofstream(launcher) << "#!/bin/sh\ntouch \"$0.ran\"\nexit 1\n";
    fs::permissions(launcher, fs::perms::owner_all);
    // With no session bus address and a display named that does not exist, libdbus would launch a
    // bus. The offscreen SDL driver lets the window open anyway.
    vlt::test::CommandResult r = vlt::test::runCommand(
        "env -u DBUS_SESSION_BUS_ADDRESS DISPLAY=:9999 PATH='" + bin + "':\"$PATH\" SDL_VIDEODRIVER=offscreen '" +
            vlt::test::hostBinary() + "' --root '" + host.path("root") + "' --registry '" + host.path("registry.reg") +
            "' --script '" + host.writeScript("echo shown\n") + "'",
        host.folder());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "shown\n");
    // No marker file means dbus-launch never ran.
    EXPECT_FALSE(fs::exists(launcher + ".ran"));
}

// SDL would fall back to a driver that shows nothing and run out of sight for ever.
TEST_F(HostProgram, WithoutADisplayTheWindowIsRefusedAtOnce) {
    struct Case {
        std::string environment;
        std::string why;
    };
    // The two cases are no display variable at all, and a display that cannot be reached. env -i
    // clears every other variable, so nothing else points at a display.
    for (const Case& c : {Case{"", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
                          Case{"DISPLAY=:9999", "cannot connect to the display \":9999\""}}) {
        auto started = std::chrono::steady_clock::now();
        // timeout 20 bounds a hang, but the test still demands a refusal in under 3 s.
        vlt::test::CommandResult r = vlt::test::runCommand(
            "env -i PATH=/usr/bin:/bin HOME='" + host.folder() + "' " + c.environment + " timeout 20 '" +
                vlt::test::hostBinary() + "' --root '" + host.path("root") + "' --registry '" + host.path("registry.reg") + "'",
            host.folder());
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        printf("[ figure ] refused a window (%s) in %.3f s\n", c.environment.empty() ? "no display" : c.environment.c_str(),
               seconds);
        EXPECT_EQ(r.exitCode, 1) << c.environment;
        // rfind(..., 0) == 0 checks that the refusal begins the error output.
        EXPECT_EQ(r.err.rfind("veltrand-host: cannot open a window: " + c.why, 0), 0u) << r.err;
        EXPECT_NE(r.err.find("; --headless runs without one\n"), std::string::npos) << r.err;
        EXPECT_LT(seconds, 3.0) << c.environment;
    }
}

// A kill -9 leaves the lock file behind but no lock: the kernel holds it for the process.
TEST_F(HostProgram, ASecondHostOnTheSameRegistryIsRefusedUntilTheFirstDies) {
    // The first host uses the default registry in the host folder. The loop waits up to 10 s for
    // its OnInit, so that it holds the lock before the second host starts.
    auto first = host.start("");
    first->send("echo up\n");
    for (int wait = 0; wait < 200 && !has(host.probeCalls(), "OnInit 1000"); ++wait) usleep(50'000);
    // A symlink gives the second host a different path to the same file, yet the refusal must name
    // the canonical path.
    std::filesystem::create_symlink(host.path("registry.reg"), host.path("link.reg"));
    const std::string before = vlt::test::readFile(host.path("registry.reg"));
    HostResult second = host.run("--registry '" + host.path("link.reg") + "' --script -", "quit\n");
    EXPECT_EQ(second.exitCode, 1);
    std::smatch found;
    const std::regex refusal("veltrand-host: already running on (.*) \\(process ([0-9]+)\\); use --registry and --root "
                             "for another device\n");
    ASSERT_TRUE(std::regex_match(second.err, found, refusal)) << second.err;
    EXPECT_EQ(found[1].str(), std::filesystem::canonical(host.path("registry.reg")).string());
    // The refused host must load no module and leave the registry file byte for byte as it was.
    EXPECT_TRUE(second.probeCalls.empty()) << "the second ran no module";
    EXPECT_EQ(vlt::test::readFile(host.path("registry.reg")), before);

    // The refusal printed the first host's process id. SIGKILL gives that host no chance to clean
    // up, yet the third run must still start and end with OnTerm.
    kill(pid_t(std::stoi(found[2].str())), SIGKILL);
    host.finish(*first);
    HostResult third = runScript("quit\n");
    EXPECT_EQ(third.exitCode, 0) << third.err;
    EXPECT_EQ(third.probeCalls.back(), "OnTerm");
}

// Relative base folders are invalid: the files go under HOME, never into the current folder.
TEST_F(HostProgram, RelativeXdgFoldersAreIgnored) {
    namespace fs = std::filesystem;
    // The host runs inside "here" with relative XDG folders. It must ignore them, leave "here"
    // empty and put its files under HOME's .local/share and .config.
    fs::create_directories(host.path("here"));
    vlt::test::CommandResult r = vlt::test::runCommand(
        "cd here && env -i PATH=/usr/bin:/bin HOME='" + host.path("home") +
            "' XDG_CONFIG_HOME=config XDG_DATA_HOME=data XDG_STATE_HOME=state '" + vlt::test::hostBinary() +
            "' --headless --plugin '" + vlt::test::probeModule() + "' --script '" + host.writeScript("quit\n") + "'",
        host.folder());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::is_empty(host.path("here"))) << "made files in the current folder";
    EXPECT_TRUE(fs::is_directory(host.path("home/.local/share/veltrand/root/My Documents")));
    EXPECT_TRUE(fs::exists(host.path("home/.config/veltrand/registry.reg")));
}

TEST_F(HostProgram, HelpNamesEveryOptionAndBadOptionsFail) {
    // --help exits 0, names every option and loads no module.
    HostResult help = host.run("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--plugin", "--level", "--screen", "--scale", "--root", "--registry", "--card", "--time",
                               "--background", "--headless", "--script", "--snapshot", "--help", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    EXPECT_TRUE(help.probeCalls.empty()) << "help runs nothing";
    // Each bad value, missing value or unknown option exits with 2 and a message on standard
    // error.
    for (const char* bad : {"--level", "--screen 10", "--scale 0", "--time tomorrow", "--bogus", "--card X"}) {
        HostResult r = host.run(bad);
        EXPECT_EQ(r.exitCode, 2) << bad;
        EXPECT_FALSE(r.err.empty()) << bad;
    }
}

TEST_F(HostProgram, LevelAndScreenReachTheModules) {
    // The level reaches OnInit. A 320x240 screen leaves a host area of 320 by 214 below the
    // 26-pixel taskbar.
    HostResult r = runScript("quit\n", "--level 1200 --screen 320x240");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.probeCalls.front(), "OnInit 1200");
    EXPECT_TRUE(has(r.probeCalls, "OnPaint 0,0,320,214"));
}

}  // namespace
