// The same scripts run through veltrand-host with the .vlt modules and, under Wine, through
// win32-host with the same sources built as Win32 DLLs. After each script the registry under
// Software\Veltrand, the files under the device root, the pages the hosts turned to and every
// screen taken with no dialog open must be equal: the modules draw only with GDI, and our GDI
// matches Wine's for what they draw. The taskbar rows are veltrand-host's own and are left out,
// and so are Leafturn's icons (see kLeafturnIcons). Dialogs take each system's own look, so
// what they do is compared instead: the notifications their procedures receive, as the clock's
// dialog trace writes them, must be the same lines in the same order.
#include "WinePrefix.h"
#include "clock/resource.h"
#include "support/HostRun.h"
#include "support/PngImage.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ModuleCase {
    const char* name;
    const char* startTime;
    int level;
    std::string script;             // ends by printing the registry; `snapshot` names below
    std::vector<const char*> screens;
};

std::string id(int controlId) { return std::to_string(controlId); }

// The settings sheet opens at a tap on the clock's settings corner; on its first page the focus
// is in the picture file's field. Controls inside dialogs are tapped by ID: the two window
// systems place them differently.
const std::string kOpenSettings = "tap 3 156\n";
const std::string kSheetOk = "tapitem " + id(IDOK) + "\n";
const std::string kSheetCancel = "tapitem " + id(IDCANCEL) + "\n";
const std::string kEnd = "registry\nquit\n";
const std::string kColourPage = kOpenSettings + "key shift+tab\nkey right\n";
const std::string kBrowseFace = kOpenSettings + "type \\My Documents\\face96.bmp\ntapitem " + id(IDC_OPTION_BROWSE) + "\n";

// Stylus points are screen pixels: the host window starts below the 26-row taskbar. The clock
// starts at (0, 127) in the host window, its settings corner at its top left; the page keys'
// icons at (124, 0) and (124, 16). The card folders cardA to cardC are in the folder the host
// starts in.
const ModuleCase kCases[] = {
    {"clock_ten_past_ten", "2026-03-01T10:10:00", 1000, "snapshot a\nadvance 61s\nsnapshot b\n" + kEnd, {"a", "b"}},
    {"clock_over_midnight", "2026-03-01T23:59:30", 1000, "advance 45s\nsnapshot a\n" + kEnd, {"a"}},
    {"clock_set_time", "2026-03-01T08:00:00", 1000, "time 16:47\nsnapshot a\ntime 03:05\nsnapshot b\n" + kEnd,
     {"a", "b"}},
    {"clock_dragged", "2026-03-01T10:10:00", 1000,
     "down 30 185\nmove 60 200\nmove 120 230\nup 120 230\nsnapshot a\n" + kEnd, {"a"}},
    {"clock_dragged_off_the_edge", "2026-03-01T10:10:00", 1000, "down 30 185\nmove 239 319\nup 239 319\nsnapshot a\n" + kEnd,
     {"a"}},
    // Megabytes, thousands of them, a full card and an empty one; then one card leaves.
    {"gauge_cards_of_several_sizes", "2026-03-01T10:10:00", 1000,
     "card insert \"Storage Card\" cardA 64000000 20000000\ncard insert CF2 cardB 8000000000 2500000000\nsnapshot a\n"
     "card insert SD3 cardC 1000000 0\nsnapshot b\ncard remove CF2\nadvance 1s\nsnapshot c\n" + kEnd,
     {"a", "b", "c"}},
    {"gauge_level_999", "2026-03-01T10:10:00", 999, "card insert \"Storage Card\" cardA 512000000 128000000\nsnapshot a\n" + kEnd,
     {"a"}},
    // Each level's icons, tapped: Tab turns the page, 0 goes back to the first.
    {"page_keys_level_0", "2026-03-01T10:10:00", 0, "snapshot a\ntap 140 50\nsnapshot b\n" + kEnd, {"a", "b"}},
    {"page_keys_level_329", "2026-03-01T10:10:00", 329, "tap 130 32\ntap 130 48\nsnapshot a\n" + kEnd, {"a"}},
    {"page_keys_level_330", "2026-03-01T10:10:00", 330, "tap 130 48\ntap 130 48\ntap 130 32\nsnapshot a\n" + kEnd, {"a"}},
    {"page_keys_level_1000", "2026-03-01T10:10:00", 1000, "tap 140 50\ntap 140 50\nsnapshot a\n" + kEnd, {"a"}},
    {"page_keys_level_1199", "2026-03-01T10:10:00", 1199, "tap 130 48\ntap 130 32\nsnapshot a\n" + kEnd, {"a"}},
    {"page_keys_level_1200", "2026-03-01T10:10:00", 1200, "tap 130 32\ntap 130 32\ntap 130 48\nsnapshot a\n" + kEnd, {"a"}},
    {"settings_cancelled_by_key", "2026-03-01T10:10:00", 1000, kOpenSettings + "key escape\nsnapshot a\n" + kEnd, {"a"}},
    {"settings_confirmed_by_key", "2026-03-01T10:10:00", 1000, kOpenSettings + "key enter\nsnapshot a\n" + kEnd, {"a"}},
    {"settings_cancelled_by_tap", "2026-03-01T10:10:00", 1000,
     kOpenSettings + "tapitem " + id(IDC_OPTION_SCALE) + "\n" + kSheetCancel + "snapshot a\n" + kEnd, {"a"}},
    {"settings_confirmed_by_tap", "2026-03-01T10:10:00", 1000,
     kOpenSettings + "tapitem " + id(IDC_OPTION_SCALE) + "\ntapitem " + id(IDC_OPTION_TRANSMISSION) + "\n" + kSheetOk +
         "snapshot a\n" + kEnd,
     {"a"}},
    // From the field: the browse button, then the check boxes, one toggled by the space bar.
    {"settings_checked_by_keys", "2026-03-01T10:10:00", 1000,
     kOpenSettings + "key tab\nkey tab\nkey space\nkey tab\nkey space\nkey enter\nsnapshot a\n" + kEnd, {"a"}},
    // The option page's first field is the picture file; the files are the host's samples.
    {"picture_face", "2026-03-01T10:10:00", 1000,
     kOpenSettings + "type \\My Documents\\face96.bmp\nkey enter\nsnapshot a\nadvance 60s\nsnapshot b\n" + kEnd,
     {"a", "b"}},
    {"picture_hour_strip", "2026-03-01T07:42:00", 1000,
     kOpenSettings + "type \\My Documents\\hours12.bmp\nkey enter\nsnapshot a\n" + kEnd, {"a"}},
    {"picture_minute_strip", "2026-03-01T07:42:00", 1000,
     kOpenSettings + "type \\My Documents\\minutes60.bmp\nkey enter\nsnapshot a\n" + kEnd, {"a"}},
    {"picture_cancelled", "2026-03-01T10:10:00", 1000,
     kOpenSettings + "type \\My Documents\\face96.bmp\nkey escape\nsnapshot a\n" + kEnd, {"a"}},
    // Shift+Tab goes back to the tab strip, Right turns to the colour page; the long hand's
    // picker takes a red typed over its field.
    {"colour_picker_confirmed", "2026-03-01T10:10:00", 1000,
     kColourPage + "tapitem " + id(IDC_COLOR_LONG_PICK) + "\nkey tab\nkey tab\ntype 200\ntapitem " +
         id(IDOK) + "\n" + kSheetOk + "snapshot a\n" + kEnd,
     {"a"}},
    {"colour_picker_cancelled", "2026-03-01T10:10:00", 1000,
     kColourPage + "tapitem " + id(IDC_COLOR_SHORT_PICK) + "\nkey tab\nkey tab\ntype 10\nkey escape\n" +
         kSheetOk + "snapshot a\n" + kEnd,
     {"a"}},
    {"chooser_picks_picture", "2026-03-01T10:10:00", 1000,
     kBrowseFace + "tapitem " + id(IDOK) + "\n" + kSheetOk + "snapshot a\n" + kEnd, {"a"}},
    {"chooser_cancelled", "2026-03-01T10:10:00", 1000, kBrowseFace + "key escape\n" + kSheetOk + "snapshot a\n" + kEnd, {"a"}},
    // The list holds the focus; its first entry is deleted once the question is answered yes.
    {"chooser_deletes_file", "2026-03-01T10:10:00", 1000,
     kBrowseFace + "key home\nkey delete\nkey enter\ntapitem " + id(IDCANCEL) + "\n" + kSheetCancel + kEnd,
     {}},
    // The second tap comes at once: a double tap, which the owner-drawn button reports as such.
    {"chooser_makes_folder", "2026-03-01T10:10:00", 1000,
     kBrowseFace + "tapitem " + id(IDC_CHOOSER_NEW_FOLDER) + "\ntapitem " + id(IDC_CHOOSER_NEW_FOLDER) + "\ntapitem " +
         id(IDCANCEL) + "\n" + kSheetCancel + kEnd,
     {}},
};

constexpr int kTaskbarRows = 26;

// Where Leafturn draws its two 16x16 icons (x 124, host top, one below the other). Desktop
// LoadIconW stretches an icon to SM_CXICON (32 under Wine), so the Win32 build draws them at
// twice the size, the second overlapping the first; the device draws them as stored, as the
// module's 16-pixel tap boxes expect, and so do we. This area alone is left out.
constexpr RECT kLeafturnIcons = {124, kTaskbarRows, 124 + 32, kTaskbarRows + 16 + 32};

bool inLeafturnIcons(int x, int y) {
    return x >= kLeafturnIcons.left && x < kLeafturnIcons.right && y >= kLeafturnIcons.top && y < kLeafturnIcons.bottom;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The device root both hosts start from: "\My Documents" with the sample pictures.
void prepareRoot(const fs::path& root) {
    fs::create_directories(root / "My Documents");
    for (const auto& entry : fs::directory_iterator(fs::path(VLT_BIN_DIR) / "samples"))
        fs::copy_file(entry.path(), root / "My Documents" / entry.path().filename());
}

// Each file's bytes and each folder, by path under the root.
std::map<std::string, std::string> treeOf(const fs::path& root) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).generic_string();
        tree[name] = entry.is_directory() ? "<folder>" : readAll(entry.path());
    }
    return tree;
}

// The sections and value lines of the printed registry, order aside.
std::map<std::string, std::set<std::string>> registryOf(const std::string& printed) {
    std::map<std::string, std::set<std::string>> sections;
    std::istringstream lines(printed);
    std::string section;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') section = line;
        else if (!section.empty() && !line.empty()) sections[section].insert(line);
    }
    return sections;
}

// The paths whose bytes or kind differ, or that one tree lacks.
std::string treeDifferences(const std::map<std::string, std::string>& ours, const std::map<std::string, std::string>& theirs) {
    std::string text;
    for (const auto& [path, bytes] : ours) {
        auto other = theirs.find(path);
        if (other == theirs.end()) text += "  only ours: " + path + "\n";
        else if (other->second != bytes) text += "  differs: " + path + "\n";
    }
    for (const auto& entry : theirs)
        if (!ours.count(entry.first)) text += "  only Win32: " + entry.first + "\n";
    return text;
}

// The one notification residue. The chooser places itself with SetWindowPos during
// WM_INITDIALOG, without SWP_NOACTIVATE; desktop Windows activates the hidden dialog there and
// gives the focus for a moment to its first control as it stood before the module's layout
// raised each control in turn (the path field), then, once WM_INITDIALOG returns, to the first
// tab stop as it stands after the layout (the list). Our window system activates a dialog when it
// is shown, so the list takes the focus directly. The path field's passing focus is left out of
// Win32's trace; everything before and after it must match.
std::vector<std::string> withoutPassingFocus(std::vector<std::string> trace) {
    const std::vector<std::string> passing = {"FileChooser WM_COMMAND 1087 256", "FileChooser WM_COMMAND 1087 512",
                                              "FileChooser WM_NOTIFY 1089 -7"};
    for (auto at = std::search(trace.begin(), trace.end(), passing.begin(), passing.end()); at != trace.end();
         at = std::search(at, trace.end(), passing.begin(), passing.end()))
        at = trace.erase(at, at + 2) + 1;
    return trace;
}

// Where two traces part: the lines from a little before the first difference, side by side.
std::string whereTracesPart(const std::vector<std::string>& ours, const std::vector<std::string>& theirs) {
    size_t first = 0;
    while (first < ours.size() && first < theirs.size() && ours[first] == theirs[first]) ++first;
    std::ostringstream text;
    text << "first difference at line " << first + 1 << " (ours | Win32):\n";
    for (size_t i = first > 3 ? first - 3 : 0; i < first + 8 && (i < ours.size() || i < theirs.size()); ++i)
        text << "  " << (i < ours.size() ? ours[i] : "-") << " | " << (i < theirs.size() ? theirs[i] : "-") << "\n";
    return text.str();
}

std::vector<uint32_t> bmpPixels(const fs::path& path) {
    const std::string bytes = readAll(path);
    constexpr size_t kHeader = 54;
    std::vector<uint32_t> pixels(240 * 320);
    if (bytes.size() != kHeader + pixels.size() * 4) return {};
    std::memcpy(pixels.data(), bytes.data() + kHeader, pixels.size() * 4);
    return pixels;
}

int differingPixels(const vlt::test::PngImage& ours, const std::vector<uint32_t>& theirs) {
    int differing = 0;
    for (int y = kTaskbarRows; y < ours.height; ++y)
        for (int x = 0; x < ours.width; ++x)
            differing += !inLeafturnIcons(x, y) && (ours.at(x, y) & 0xFFFFFF) != (theirs[size_t(y) * 240 + size_t(x)] & 0xFFFFFF);
    return differing;
}

// The card folders a script may insert, in the folder the host starts in.
void prepareCards(const fs::path& folder) {
    for (const char* card : {"cardA", "cardB", "cardC"}) fs::create_directories(folder / card);
}

struct HostOutcome {
    std::string printed;
    fs::path folder;  // snapshots and the dialog trace
    fs::path root;
};

constexpr char kDialogTrace[] = "dialogs.txt";

std::vector<std::string> linesOf(const std::string& text, const std::string& prefix = "") {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    }
    return lines;
}

HostOutcome runOurs(const vlt::test::HostRun& host, const ModuleCase& c) {
    prepareRoot(host.path("root"));
    prepareCards(host.folder());
    const std::string script = host.writeScript(c.script);
    setenv("VLT_DIALOG_TRACE", host.path(kDialogTrace).c_str(), 1);
    const vlt::test::HostResult result = host.runHost("--time " + std::string(c.startTime) + " --level " +
                                                      std::to_string(c.level) + " --script '" + script + "'");
    unsetenv("VLT_DIALOG_TRACE");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return {result.out, host.folder(), host.path("root")};
}

std::string windowsPath(const fs::path& path) {
    std::string text = "Z:" + path.string();
    for (char& ch : text)
        if (ch == '/') ch = '\\';
    return text;
}

#ifdef VLT_WIN32_HOST
// The root is drive V: of the prefix, so "\My Documents" is the same folder name on both sides.
HostOutcome runWin32(const fs::path& folder, const ModuleCase& c) {
    const fs::path root = folder / "root";
    prepareRoot(root);
    prepareCards(folder);
    std::ofstream(folder / "script.txt") << c.script;
    const fs::path drive = fs::path(gdidiff::winePrefix()) / "dosdevices" / "v:";
    fs::remove(drive);
    fs::create_directory_symlink(root, drive);
    std::string modules;
    for (const char* name : {"Leafturn.dll", "Capameter.dll", "Horlan.dll"})
        modules += " '" + windowsPath(fs::path(VLT_WIN32_MODULE_DIR) / name) + "'";
    const std::string args = "--root 'V:\\' --script script.txt --time " + std::string(c.startTime) + " --level " +
                             std::to_string(c.level) + modules;
    const std::string trace = "VLT_DIALOG_TRACE='" + windowsPath(folder / kDialogTrace) + "' ";
    const vlt::test::CommandResult result =
        vlt::test::runCommand(trace + gdidiff::wineCommand(VLT_WIN32_HOST, args), folder.string());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return {result.out, folder, root};
}
#endif

class ModuleDifferential : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(ModuleDifferential, SameRegistryFilesAndScreensAsRealWin32) {
#ifndef VLT_WIN32_HOST
    GTEST_SKIP() << "mingw-w64 or Wine was not found at configure time";
#else
    ASSERT_TRUE(gdidiff::prepareWinePrefix());
    const ModuleCase& c = GetParam();
    const vlt::test::HostRun ourHost;
    const vlt::test::HostRun win32Folder;
    const HostOutcome ours = runOurs(ourHost, c);
    const HostOutcome theirs = runWin32(fs::path(win32Folder.folder()) / "win32", c);

    EXPECT_FALSE(registryOf(theirs.printed).empty()) << theirs.printed;
    EXPECT_EQ(registryOf(ours.printed), registryOf(theirs.printed)) << "ours:\n" << ours.printed << "\nWin32:\n"
                                                                    << theirs.printed;
    const auto ourTree = treeOf(ours.root);
    const auto theirTree = treeOf(theirs.root);
    EXPECT_TRUE(ourTree == theirTree) << "files under the device root differ:\n" << treeDifferences(ourTree, theirTree);
    EXPECT_EQ(linesOf(ours.printed, "page "), linesOf(theirs.printed, "page "));
    const std::vector<std::string> ourTrace = linesOf(vlt::test::readFile((ours.folder / kDialogTrace).string()));
    const std::vector<std::string> theirTrace =
        withoutPassingFocus(linesOf(vlt::test::readFile((theirs.folder / kDialogTrace).string())));
    EXPECT_TRUE(ourTrace == theirTrace) << whereTracesPart(ourTrace, theirTrace);
    for (const char* screen : c.screens) {
        const auto ourScreen = vlt::test::readPng((ours.folder / screen).string());
        const std::vector<uint32_t> theirScreen = bmpPixels(theirs.folder / screen);
        ASSERT_TRUE(ourScreen && ourScreen->width == 240 && ourScreen->height == 320) << screen;
        ASSERT_FALSE(theirScreen.empty()) << screen;
        const int differing = differingPixels(*ourScreen, theirScreen);
        std::printf("%-28s screen %s: %d differing pixels\n", c.name, screen, differing);
        EXPECT_EQ(differing, 0) << c.name << " screen " << screen;
    }
#endif
}

std::string caseName(const ::testing::TestParamInfo<ModuleCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Scripts, ModuleDifferential, ::testing::ValuesIn(kCases), caseName);

}  // namespace
