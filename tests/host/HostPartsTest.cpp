/*
 * Tests the host's pieces one at a time: option parsing, time-of-day parsing, key names and the
 * journal reactor are called directly. Only the text-smoothing check starts the real host, and it
 * counts the colours of the taskbar in the snapshot. The reactor test drives it with real key and
 * beep calls and with callbacks that record what it does.
 */
#include "host/HostOptions.h"
#include "host/JournalReactor.h"
#include "host/KeyNames.h"
#include "host/Taskbar.h"
#include "support/HostRun.h"
#include "support/PngImage.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

using namespace vlt::host;

// One command line sets every option. The plugins keep their order, --screen splits WxH into width
// and height, --time fills startTime (a leap day is checked), and --background turns #RRGGBB into
// an RGB value.
TEST(HostOptions, ValuesAreParsedAndChecked) {
    ParsedOptions p = parseOptions({"--plugin", "a.vlt", "--plugin", "b.vlt", "--level", "330", "--screen", "480x640",
                                    "--scale", "2", "--card", "SD=/tmp/sd", "--time", "2024-02-29T23:59:30",
                                    "--background", "#102030", "--headless", "--smooth-text"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.plugins, (std::vector<std::string>{"a.vlt", "b.vlt"}));
    EXPECT_EQ(p.options.level, 330);
    EXPECT_EQ(p.options.screenWidth, 480);
    EXPECT_EQ(p.options.screenHeight, 640);
    EXPECT_EQ(p.options.scale, 2);
    ASSERT_EQ(p.options.cards.size(), 1u);
    // Only the folder half of the card pair is checked here.
    EXPECT_EQ(p.options.cards[0].second, "/tmp/sd");
    ASSERT_TRUE(p.options.startTime);
    EXPECT_EQ(p.options.startTime->wDay, 29);
    EXPECT_EQ(p.options.startTime->wSecond, 30);
    EXPECT_EQ(p.options.background, RGB(0x10, 0x20, 0x30));
    EXPECT_TRUE(p.options.headless);
    EXPECT_TRUE(p.options.smoothText);
}

// How many colours the taskbar shows, its clock and page number drawn on a plain bar, in the
// host's snapshot when started with `args`.
size_t taskbarColours(const std::string& args) {
    vlt::test::HostRun host;
    // A fixed time gives the taskbar clock the same text on every run. The script only quits, so
    // the snapshot written at the end shows the screen as first drawn.
    vlt::test::HostResult r = host.runHost("--time 2026-12-13T10:08 --script - --snapshot shot.png " + args, "quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::optional<vlt::test::PngImage> shot = vlt::test::readPng(host.path("shot.png"));
    // An unreadable snapshot returns 0, which fails both counts in the caller.
    if (!shot) return 0;
    std::set<uint32_t> colours;
    // Only rows 0 to Taskbar::kHeight - 1 are counted, the taskbar, across the whole width of the
    // snapshot.
    for (int y = 0; y < Taskbar::kHeight; ++y)
        for (int x = 0; x < shot->width; ++x) colours.insert(shot->at(x, y));
    return colours.size();
}

TEST(HostOptions, TextIsUnsmoothedUnlessAsked) {
    EXPECT_FALSE(parseOptions({}).options.smoothText);
    EXPECT_TRUE(parseOptions({"--smooth-text"}).options.smoothText);
    EXPECT_NE(helpText().find("--smooth-text"), std::string::npos);
    // Unsmoothed text gives exactly two colours. Smoothing adds blended shades, so more than two
    // appear.
    EXPECT_EQ(taskbarColours(""), 2u) << "text and bar, nothing between";
    EXPECT_GT(taskbarColours("--smooth-text"), 2u) << "shades between text and bar";
}

TEST(HostOptions, BadValuesAreRefusedWithTheOptionNamed) {
    // The first element of each case is the option, and the error must name it. "--script" on its
    // own tests a missing value.
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"--level", "ten"}, {"--screen", "240"}, {"--screen", "0x320"}, {"--scale", "9"}, {"--card", "=x"},
             {"--time", "2024-13-01T10:00"}, {"--time", "2024-01-01T10:60"}, {"--background", "blue"}, {"--script"}}) {
        ParsedOptions p = parseOptions(args);
        EXPECT_NE(p.error.find(args[0]), std::string::npos) << args[0] << " " << p.error;
    }
}

TEST(HostOptions, TimesOfDay) {
    EXPECT_TRUE(parseTimeOfDay("00:00"));
    EXPECT_EQ(parseTimeOfDay("23:59:59")->wSecond, 59);
    // Hours stop at 23 and seconds at 59. A trailing colon, a non-digit or a missing minute part
    // fails.
    for (const char* bad : {"24:00", "12", "12:5x", "12:30:", "-1:00", "12:30:60"}) EXPECT_FALSE(parseTimeOfDay(bad)) << bad;
}

TEST(KeyNames, NamesLettersAndDigits) {
    EXPECT_EQ(virtualKeyNamed("Tab"), BYTE(VK_TAB));
    EXPECT_EQ(virtualKeyNamed("ENTER"), BYTE(VK_RETURN));
    // Letters and digits map to their uppercase character codes.
    EXPECT_EQ(virtualKeyNamed("q"), BYTE('Q'));
    EXPECT_EQ(virtualKeyNamed("0"), BYTE('0'));
    EXPECT_FALSE(virtualKeyNamed("Hyper"));
    EXPECT_FALSE(virtualKeyNamed("?"));
}

TEST(JournalReactor, PrintsKeysAndBeepsAndTurnsPagesAfterPrinting) {
    std::vector<std::string> log;
    int page = 3;
    int wakes = 0;
    // The hooks: the first field is false, then a wake-up counter, a page getter, a page setter
    // that logs "page", and a beep logger that logs "beep".
    JournalReactor reactor({false, [&] { ++wakes; }, [&] { return page; }, [&](int p) { page = p; log.push_back("page"); },
                            [&] { log.push_back("beep"); }});
    keybd_event(VK_TAB, 0, 0, 0);
    keybd_event(VK_TAB, 0, KEYEVENTF_KEYUP, 0);
    MessageBeep(0);
    // Key down, key up and a beep give a single wake-up, not one per event.
    EXPECT_EQ(wakes, 1) << "one wake-up for a burst";
    reactor.react();
    // Tab turns page 3 to 4. The '0' key below sets page 0.
    EXPECT_EQ(page, 4);
    keybd_event('0', 0, 0, 0);
    reactor.react();
    EXPECT_EQ(page, 0);
    // The log follows the events in the order they came: the Tab page turn, the beep, then the '0'
    // page turn.
    EXPECT_EQ(log, (std::vector<std::string>{"page", "beep", "page"}));
    vlt::input::InputEvent beep;
    beep.kind = vlt::input::InputEvent::Kind::Beep;
    beep.beepType = MB_ICONASTERISK;
    // describe prints the beep type in hex, and MB_ICONASTERISK is 0x40.
    EXPECT_EQ(JournalReactor::describe(beep), "beep 0x40");
}

}  // namespace
