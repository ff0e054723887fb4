#include "host/HostOptions.h"

#include "BuildInfo.h"

#include <cstdio>
#include <functional>
#include <map>

namespace vlt::host {
namespace {

bool parseHexColor(std::string text, COLORREF& color) {
    if (!text.empty() && text[0] == '#') text.erase(0, 1);
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    unsigned long rgb = std::stoul(text, nullptr, 16);
    color = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    return true;
}

bool parseScreen(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    std::optional<int> w = parseInteger(text.substr(0, x)), h = parseInteger(text.substr(x + 1));
    if (!w || !h || *w < 64 || *h < 64 || *w > 4096 || *h > 4096) return false;
    width = *w;
    height = *h;
    return true;
}

bool parseCard(const std::string& text, std::vector<std::pair<std::string, std::string>>& cards) {
    size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == text.size()) return false;
    cards.emplace_back(text.substr(0, eq), text.substr(eq + 1));
    return true;
}

bool inRange(std::optional<int> value, int low, int high) { return value && *value >= low && *value <= high; }

// Each option with a value: the parser returns false when the value is bad.
using ValueParser = std::function<bool(HostOptions&, const std::string&)>;

const std::map<std::string, ValueParser>& valueOptions() {
    static const std::map<std::string, ValueParser> table = {
        {"--plugin", [](HostOptions& o, const std::string& v) { o.plugins.push_back(v); return true; }},
        {"--level", [](HostOptions& o, const std::string& v) { auto n = parseInteger(v); if (n) o.level = *n; return n.has_value(); }},
        {"--screen", [](HostOptions& o, const std::string& v) { return parseScreen(v, o.screenWidth, o.screenHeight); }},
        {"--scale", [](HostOptions& o, const std::string& v) { auto n = parseInteger(v); if (inRange(n, 1, 8)) o.scale = *n; return inRange(n, 1, 8); }},
        {"--root", [](HostOptions& o, const std::string& v) { o.root = v; return !v.empty(); }},
        {"--registry", [](HostOptions& o, const std::string& v) { o.registry = v; return !v.empty(); }},
        {"--card", [](HostOptions& o, const std::string& v) { return parseCard(v, o.cards); }},
        {"--time", [](HostOptions& o, const std::string& v) { o.startTime = parseDateTime(v); return o.startTime.has_value(); }},
        {"--background", [](HostOptions& o, const std::string& v) { return parseHexColor(v, o.background); }},
        {"--script", [](HostOptions& o, const std::string& v) { o.script = v; return !v.empty(); }},
        {"--snapshot", [](HostOptions& o, const std::string& v) { o.snapshot = v; return !v.empty(); }},
    };
    return table;
}

}  // namespace

std::optional<int> parseInteger(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    size_t start = text[0] == '-' ? 1 : 0;
    if (start == text.size() || text.find_first_not_of("0123456789", start) != std::string::npos) return std::nullopt;
    return std::stoi(text);
}

std::optional<SYSTEMTIME> parseTimeOfDay(const std::string& text) {
    int hour = 0, minute = 0, second = 0, used = 0;
    int fields = sscanf(text.c_str(), "%2d:%2d%n:%2d%n", &hour, &minute, &used, &second, &used);
    if (fields < 2 || size_t(used) != text.size() || hour > 23 || minute > 59 || second > 59 || hour < 0 ||
        minute < 0 || second < 0)
        return std::nullopt;
    SYSTEMTIME time{};
    time.wHour = WORD(hour);
    time.wMinute = WORD(minute);
    time.wSecond = WORD(second);
    return time;
}

std::optional<SYSTEMTIME> parseDateTime(const std::string& text) {
    int year = 0, month = 0, day = 0, used = 0;
    if (sscanf(text.c_str(), "%4d-%2d-%2dT%n", &year, &month, &day, &used) != 3 || used == 0) return std::nullopt;
    if (year < 1601 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    std::optional<SYSTEMTIME> time = parseTimeOfDay(text.substr(size_t(used)));
    if (!time) return std::nullopt;
    time->wYear = WORD(year);
    time->wMonth = WORD(month);
    time->wDay = WORD(day);
    return time;
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.options.help = true;
        } else if (arg == "--version") {
            parsed.options.version = true;
        } else if (arg == "--headless") {
            parsed.options.headless = true;
        } else if (arg == "--smooth-text") {
            parsed.options.smoothText = true;
        } else if (auto it = valueOptions().find(arg); it != valueOptions().end()) {
            if (i + 1 == args.size()) return {parsed.options, arg + " needs a value"};
            if (!it->second(parsed.options, args[++i])) return {parsed.options, "bad value for " + arg + ": " + args[i]};
        } else {
            return {parsed.options, "unknown option " + arg};
        }
    }
    return parsed;
}

std::string helpText() {
    return "Usage: veltrand-host [OPTION]...\n"
           "Runs the Veltrand home screen with its plug-in modules, in a window or headless.\n"
           "\n"
           "  --plugin PATH          load this module too (repeatable); Leafturn.vlt, Capameter.vlt and\n"
           "                         Horlan.vlt are loaded when present, from the host's folder or\n"
           "                         else from " VLT_MODULES_FROM_BIN " beside it\n"
           "  --level N              host level number passed to OnInit (default 1000)\n"
           "  --screen WxH           screen size in pixels (default 240x320)\n"
           "  --scale N              window pixels per screen pixel, 1 to 8 (default: the window's\n"
           "                         size from last time, else the largest scale at which it fits\n"
           "                         two thirds of the display's height)\n"
           "  --root DIR             host folder of the device root \"\\\" (made on first run)\n"
           "  --registry FILE        registry file\n"
           "  --card NAME=PATH       show host folder PATH as storage card \"\\NAME\" (repeatable)\n"
           "  --time YYYY-MM-DDTHH:MM[:SS]  run on a virtual clock starting at this local time\n"
           "  --background COLOR     background colour as RRGGBB or #RRGGBB (default #1E4D6B)\n"
           "  --headless             no window: a memory screen\n"
           "  --smooth-text          draw text anti-aliased (default: unsmoothed, as the device does)\n"
           "  --script FILE          run the commands in FILE (\"-\": read them from standard input)\n"
           "  --snapshot FILE        write the final screen to FILE as PNG\n"
           "  --help                 show this help\n"
           "  --version              show the version\n"
           "\n"
           "Script commands, one a line, # starts a comment; coordinates are screen pixels:\n"
           "  tap X Y | down X Y | move X Y | up X Y   stylus\n"
           "  tapitem ID              tap the focused dialog's control with that ID\n"
           "  key NAME                Tab, Enter, Escape, Delete, Backspace, Space, Left, Right, Up,\n"
           "                          Down, Home, End, PageUp, PageDown, F2, F4, Shift, Alt, a letter\n"
           "                          or a digit; a chord joins names with +, e.g. alt+down\n"
           "  type TEXT               type the text\n"
           "  time HH:MM[:SS]         set the time of day (starts the virtual clock)\n"
           "  advance DURATION        let time pass, e.g. 500ms, 90s, 5m, 2h\n"
           "  card insert NAME PATH [TOTAL FREE] | card remove NAME   (sizes in bytes; quote a NAME with\n"
           "    spaces: \"Storage Card\")\n"
           "  snapshot FILE           write the screen as PNG once everything is painted\n"
           "  windows                 print the window tree\n"
           "  registry [KEY]          print the values under HKEY_CURRENT_USER\\KEY\n"
           "                          (default Software\\Veltrand)\n"
           "  counters                print the live GDI objects, icons, windows, image lists, find\n"
           "                          handles, registry keys and file descriptors on one line\n"
           "  echo TEXT | quit\n";
}

}  // namespace vlt::host
