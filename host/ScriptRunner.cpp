#include "host/ScriptRunner.h"

#include "display/Display.h"
#include "host/Console.h"
#include "host/ControlCentre.h"
#include "host/HostOptions.h"
#include "host/KeyNames.h"
#include "host/LiveCounters.h"
#include "host/ScriptWords.h"
#include "registry/RegFileWriter.h"
#include "registry/RegistryStore.h"
#include "runtime/Utf.h"
#include "system/ClockSource.h"
#include "user/WindowSystem.h"

#include <iomanip>
#include <sstream>

namespace vlt::host {
namespace {

using display::DeviceEvent;

std::optional<uint64_t> parseDuration(const std::string& text) {
    size_t digits = text.find_first_not_of("0123456789");
    if (digits == 0 || digits == std::string::npos || digits > 9) return std::nullopt;
    uint64_t count = std::stoull(text.substr(0, digits));
    std::string unit = text.substr(digits);
    if (unit == "ms") return count;
    if (unit == "s") return count * 1000;
    if (unit == "m") return count * 60'000;
    if (unit == "h") return count * 3'600'000;
    return std::nullopt;
}

// A name as a message can show it: control characters (NUL among them) as '?'.
std::string printable(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return text;
}

std::string expectCount(const std::vector<std::string>& args, size_t count, const char* usage) {
    return args.size() == count ? "" : std::string("expected ") + usage;
}

void inject(DeviceEvent event) { display::backend().inject(event); }

}  // namespace

ScriptRunner::ScriptRunner(std::string name, ScriptLines lines, CardWatcher& cards, Effects& effects)
    : name_(std::move(name)), lines_(std::move(lines)), cards_(cards), effects_(effects), commands_(commands()) {}

std::map<std::string, ScriptRunner::Command> ScriptRunner::commands() {
    using K = DeviceEvent::Kind;
    return {
        {"tap", [this](const Args& a, const std::string&) {
             std::string error = pen(a, K::PenDown);
             return error.empty() ? pen(a, K::PenUp) : error;
         }},
        {"tapitem", [this](const Args& a, const std::string&) { return tapItem(a); }},
        {"down", [this](const Args& a, const std::string&) { return pen(a, K::PenDown); }},
        {"move", [this](const Args& a, const std::string&) { return pen(a, K::PenMove); }},
        {"up", [this](const Args& a, const std::string&) { return pen(a, K::PenUp); }},
        {"key", [this](const Args& a, const std::string&) { return key(a); }},
        {"type", [this](const Args&, const std::string& rest) { return type(rest); }},
        {"time", [this](const Args& a, const std::string&) { return time(a); }},
        {"advance", [this](const Args& a, const std::string&) { return advance(a); }},
        {"card", [this](const Args& a, const std::string&) { return card(a); }},
        {"snapshot", [this](const Args& a, const std::string&) { return snapshot(a); }},
        {"windows", [](const Args& a, const std::string&) {
             std::string error = expectCount(a, 0, "no arguments");
             if (error.empty()) {
                 std::string tree = user::windowTreeText();
                 if (!tree.empty()) tree.pop_back();
                 say(tree);
             }
             return error;
         }},
        {"registry", [this](const Args& a, const std::string&) { return registry(a); }},
        {"counters", [](const Args& a, const std::string&) {
             std::string error = expectCount(a, 0, "no arguments");
             if (error.empty()) say(liveCountersText());
             return error;
         }},
        {"echo", [](const Args&, const std::string& rest) { say(rest); return std::string(); }},
        {"quit", [this](const Args& a, const std::string&) {
             std::string error = expectCount(a, 0, "no arguments");
             if (error.empty()) stop(0);
             return error;
         }},
    };
}

void ScriptRunner::runNext() {
    std::optional<std::string> line = lines_.nextLine();
    if (!line) {
        if (lines_.finished()) stop(0);
        return;
    }
    ++lineNumber_;
    run(*line);
}

void ScriptRunner::run(const std::string& line) {
    std::string code = line.substr(0, line.find('#'));
    std::vector<std::string> args = words(code);
    if (args.empty()) return;
    std::string name = args.front();
    args.erase(args.begin());
    auto it = commands_.find(name);
    std::string error = it == commands_.end() ? "unknown command '" + name + "'" : it->second(args, afterFirstWord(code));
    if (error.empty()) return;
    complain(name_ + ":" + std::to_string(lineNumber_) + ": " + error);
    stop(2);
}

void ScriptRunner::stop(int exitCode) {
    done_ = true;
    effects_.finish(exitCode);
}

std::string ScriptRunner::pen(const Args& args, DeviceEvent::Kind kind) {
    std::optional<int> x = args.size() == 2 ? parseInteger(args[0]) : std::nullopt;
    std::optional<int> y = args.size() == 2 ? parseInteger(args[1]) : std::nullopt;
    if (!x || !y) return "expected X Y, two whole numbers";
    DeviceEvent event;
    event.kind = kind;
    event.x = *x;
    event.y = *y;
    inject(event);
    return "";
}

std::string ScriptRunner::tapItem(const Args& args) {
    std::optional<int> id = args.size() == 1 ? parseInteger(args[0]) : std::nullopt;
    if (!id) return "expected a control ID";
    std::optional<POINT> centre = controlCentre(*id);
    if (!centre) return "no control " + args[0] + " in the focused window or its parents";
    const Args at = {std::to_string(centre->x), std::to_string(centre->y)};
    std::string error = pen(at, DeviceEvent::Kind::PenDown);
    return error.empty() ? pen(at, DeviceEvent::Kind::PenUp) : error;
}

// A chord such as "alt+down" holds the keys before the last one while that one is pressed.
std::string ScriptRunner::key(const Args& args) {
    if (args.size() != 1) return "expected a key name";
    std::vector<BYTE> chord;
    std::istringstream names(args[0]);
    for (std::string name; std::getline(names, name, '+');) {
        std::optional<BYTE> vk = virtualKeyNamed(name);
        if (!vk) return "unknown key '" + args[0] + "'";
        chord.push_back(*vk);
    }
    if (chord.empty()) return "expected a key name";
    auto send = [](DeviceEvent::Kind kind, BYTE vk) {
        DeviceEvent event;
        event.kind = kind;
        event.virtualKey = vk;
        inject(event);
    };
    for (BYTE vk : chord) send(DeviceEvent::Kind::KeyDown, vk);
    for (auto vk = chord.rbegin(); vk != chord.rend(); ++vk) send(DeviceEvent::Kind::KeyUp, *vk);
    return "";
}

std::string ScriptRunner::type(const std::string& text) {
    for (char16_t unit : toUtf16(text)) {
        DeviceEvent event;
        event.kind = DeviceEvent::Kind::Char;
        event.unit = unit;
        inject(event);
    }
    return "";
}

std::string ScriptRunner::time(const Args& args) {
    std::optional<SYSTEMTIME> time = args.size() == 1 ? parseTimeOfDay(args[0]) : std::nullopt;
    if (!time) return "expected HH:MM or HH:MM:SS";
    if (!clock::isVirtual()) clock::startVirtual(clock::localTime());
    clock::setLocalTime(*time);
    effects_.clockWasSet();
    return "";
}

std::string ScriptRunner::advance(const Args& args) {
    std::optional<uint64_t> ms = args.size() == 1 ? parseDuration(args[0]) : std::nullopt;
    if (!ms) return "expected a duration such as 500ms, 90s, 5m or 2h";
    user::letTimePass(*ms);
    return "";
}

std::string ScriptRunner::card(const Args& args) {
    std::optional<files::DiskSpace> size;
    if (args.size() == 5 && args[0] == "insert") {
        const std::optional<CardSizeWords> words = cardSizeWords(args[3], args[4]);
        if (!words) return "expected TOTAL and FREE in bytes, FREE no more than TOTAL";
        size = files::DiskSpace{words->freeBytes, words->totalBytes, words->freeBytes};
    }
    if ((args.size() == 3 || args.size() == 5) && args[0] == "insert")
        return cards_.insert(args[1], args[2], size) ? "" : "'" + printable(args[1]) + "' is not a name the device accepts";
    if (args.size() == 2 && args[0] == "remove")
        return cards_.remove(args[1]) ? "" : "no card named '" + args[1] + "'";
    return "expected 'card insert NAME PATH [TOTAL FREE]' or 'card remove NAME'";
}

std::string ScriptRunner::snapshot(const Args& args) {
    if (args.size() != 1) return "expected a file name";
    std::string error;
    return effects_.snapshot(args[0], error) ? "" : "cannot write " + args[0] + ": " + error;
}

std::string ScriptRunner::registry(const Args& args) {
    if (args.size() > 1) return "expected at most one key";
    std::u16string path = u"HKEY_CURRENT_USER\\" + toUtf16(args.empty() ? "Software\\Veltrand" : args[0]);
    std::string text;
    registry::RegistryStore::instance().read(
        [&](const registry::RegistryTree& tree) { text = registry::RegFileWriter::write(tree, path); });
    while (!text.empty() && text.back() == '\n') text.pop_back();
    say(text);
    return "";
}

}  // namespace vlt::host
