/*
 * Runs a script one line per idle turn: a 10 ms thread timer calls OnIdle from whichever message
 * loop is pumping, and RunNext strips the comment, splits the words and hands them to Run.
 * Commands queue real input with SendInput, move the virtual clock and timers, or change cards,
 * then settle so the resulting messages are handled before the next line. An empty answer means
 * done, kNotYet retries the same line on a later turn, and any other text is printed with its line
 * number and stops with exit code 2.
 */
#include "Script.h"

#include "Cards.h"
#include "RegistryText.h"
#include "host/ControlCentre.h"
#include "host/KeyNames.h"
#include "host/ScriptWords.h"
#include "VirtualClock.h"
#include "VirtualTimers.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iomanip>
#include <map>
#include <sstream>

namespace win32host {
namespace {

bool wholeNumber(const std::string& text, int& value) {
    // An optional minus, then digits only: "-12" passes; "-", "" and "1.5" fail.
    const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (start == text.size() || text.find_first_not_of("0123456789", start) != std::string::npos) return false;
    value = std::stoi(text);
    return true;
}

std::wstring wide(const std::string& text) {
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0);
    std::wstring out(size_t(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), units);
    return out;
}

void sendKey(WORD vk, WORD unit, DWORD flags) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    // A zero unit takes the scan code from the virtual key; with KEYEVENTF_UNICODE the unit is the
    // UTF-16 character and vk is 0.
    input.ki.wScan = unit ? unit : WORD(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

// Every message the input left queued, paints included, handled before the next line.
void settle() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // Thread timers, the script's idle timer among them, are dropped undispatched, so settle
        // never starts a line.
        if (msg.message == WM_TIMER && msg.hwnd == nullptr) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace

Script* Script::instance_ = nullptr;

Script::Script(std::vector<std::string> lines, std::wstring outputFolder, Modules& modules, Screen& screen)
    : lines_(std::move(lines)), outputFolder_(std::move(outputFolder)), modules_(modules), screen_(screen) {
    instance_ = this;
}

// Having no window, the timer is dispatched by any loop on the thread, modal ones included.
void Script::Start() { timer_ = SetTimer(nullptr, 0, 10, &Script::OnIdle); }

void CALLBACK Script::OnIdle(HWND, UINT, UINT_PTR, DWORD) {
    // running_ stops a loop entered during a command from starting the next line inside it.
    if (instance_ && !instance_->running_) instance_->RunNext();
}

void Script::RunNext() {
    if (next_ >= lines_.size()) {
        Stop(exitCode_);
        return;
    }
    const size_t number = ++next_;
    const std::string code = lines_[number - 1].substr(0, lines_[number - 1].find('#'));
    std::vector<std::string> args = vlt::host::words(code);
    if (args.empty()) return;
    const std::string name = args.front();
    args.erase(args.begin());
    // Input is only queued here: the loop that is running, maybe a module's modal one, handles it
    // before this timer fires again.
    running_ = true;
    std::string error = Run(name, args, vlt::host::afterFirstWord(code));
    running_ = false;
    // A dialog that is closing still holds the focus until its modal loop has ended.
    if (error == kNotYet && ++waits_ < kMaxWaits) {
        // Retried on the next turn; at 10 ms a turn, kMaxWaits of 100 is about a second.
        --next_;
        return;
    }
    waits_ = 0;
    // Only tapitem answers kNotYet, so the first argument is its control ID.
    if (error == kNotYet) error = "no control " + args.front() + " in the focused window or its parents";
    if (error.empty()) return;
    fprintf(stderr, "script:%u: %s\n", unsigned(number), error.c_str());
    Stop(2);
}

std::string Script::Run(const std::string& name, const std::vector<std::string>& args, const std::string& rest) {
    if (name == "tap") {
        const std::string error = Pen(args, MOUSEEVENTF_LEFTDOWN);
        return error.empty() ? Pen(args, MOUSEEVENTF_LEFTUP) : error;
    }
    if (name == "tapitem") return TapItem(args);
    if (name == "down") return Pen(args, MOUSEEVENTF_LEFTDOWN);
    if (name == "move") return Pen(args, 0);
    if (name == "up") return Pen(args, MOUSEEVENTF_LEFTUP);
    if (name == "key") return Key(args);
    // type takes the raw text after the command word, spaces and quotes as written.
    if (name == "type") return Type(rest);
    if (name == "time") return Time(args);
    if (name == "advance") return Advance(args);
    if (name == "card") return Card(args);
    if (name == "snapshot") {
        if (args.size() != 1) return "expected a file name";
        return screen_.WriteBitmap(InStartFolder(args[0]).c_str()) ? "" : "cannot write " + args[0];
    }
    if (name == "registry") {
        if (args.size() > 1) return "expected at most one key";
        std::string text = RegistryText(wide(args.empty() ? "Software\\Veltrand" : args[0]));
        fputs(text.c_str(), stdout);
        fflush(stdout);
        return "";
    }
    if (name == "echo") {
        printf("%s\n", rest.c_str());
        fflush(stdout);
        return "";
    }
    if (name == "quit") {
        if (!args.empty()) return "expected no arguments";
        Stop(0);
        return "";
    }
    return "unknown command '" + name + "'";
}

// Screen pixels to the absolute units SendInput takes; the pen is the left button.
std::string Script::Pen(const std::vector<std::string>& args, DWORD buttons) {
    int x = 0;
    int y = 0;
    if (args.size() != 2 || !wholeNumber(args[0], x) || !wholeNumber(args[1], y)) return "expected X Y, two whole numbers";
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Absolute input spans 0..65535 and is rounded up so it maps back to the intended pixel: on a
    // 1920-pixel desktop x = 100 gives (6553600 + 1919) / 1920 = 3414, and 3414 × 1920 / 65536 =
    // 100.01. The host window sits at desktop (0, 26), so script coordinates are the screen's.
    input.mi.dx = LONG((x * 65536LL + width - 1) / width);
    input.mi.dy = LONG((y * 65536LL + height - 1) / height);
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | buttons;
    SendInput(1, &input, sizeof input);
    return "";
}

std::string Script::TapItem(const std::vector<std::string>& args) {
    int id = 0;
    if (args.size() != 1 || !wholeNumber(args[0], id)) return "expected a control ID";
    const std::optional<POINT> centre = vlt::host::controlCentre(id);
    // An empty answer is kNotYet, so RunNext retries the tap until a centre comes back or the
    // waits run out.
    if (!centre) return kNotYet;
    const std::vector<std::string> at = {std::to_string(centre->x), std::to_string(centre->y)};
    const std::string error = Pen(at, MOUSEEVENTF_LEFTDOWN);
    return error.empty() ? Pen(at, MOUSEEVENTF_LEFTUP) : error;
}

// A chord such as "alt+down" holds the keys before the last one while that one is pressed.
std::string Script::Key(const std::vector<std::string>& args) {
    if (args.size() != 1) return "expected a key name";
    std::vector<BYTE> chord;
    std::istringstream names(args[0]);
    // An unknown name rejects the whole chord before any key is sent.
    for (std::string name; std::getline(names, name, '+');) {
        const std::optional<BYTE> vk = vlt::host::virtualKeyNamed(name);
        if (!vk) return "unknown key '" + args[0] + "'";
        chord.push_back(*vk);
    }
    if (chord.empty()) return "expected a key name";
    // Keys go down in order and up in reverse: alt+down sends alt down, down down, down up, alt
    // up.
    for (BYTE vk : chord) sendKey(vk, 0, 0);
    for (auto vk = chord.rbegin(); vk != chord.rend(); ++vk) sendKey(*vk, 0, KEYEVENTF_KEYUP);
    return "";
}

std::string Script::Type(const std::string& text) {
    for (wchar_t unit : wide(text)) {
        // Each UTF-16 unit gets its own down and up, so a character outside the Basic Multilingual
        // Plane goes as two surrogates.
        sendKey(0, WORD(unit), KEYEVENTF_UNICODE);
        sendKey(0, WORD(unit), KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    }
    return "";
}

std::string Script::Time(const std::vector<std::string>& args) {
    int hour = -1;
    int minute = -1;
    int second = 0;
    // Seconds default to 0 when only HH:MM matches, so 7:05 sets 07:05:00; the date is kept.
    if (args.size() != 1 || (sscanf(args[0].c_str(), "%d:%d:%d", &hour, &minute, &second) < 2) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return "expected HH:MM or HH:MM:SS";
    }
    SYSTEMTIME time = VirtualTime();
    time.wHour = WORD(hour);
    time.wMinute = WORD(minute);
    time.wSecond = WORD(second);
    time.wMilliseconds = 0;
    SetVirtualTime(time);
    modules_.Tick(screen_.Window());
    settle();
    return "";
}

// A tick at each whole second the virtual clock passes.
std::string Script::Advance(const std::vector<std::string>& args) {
    if (args.size() != 1) return "expected a duration such as 500ms, 90s, 5m or 2h";
    const std::string& text = args[0];
    const size_t digits = text.find_first_not_of("0123456789");
    // At most nine digits keeps count below 10^9, so count × 3600000 fits a long long.
    if (digits == 0 || digits == std::string::npos || digits > 9) return "expected a duration such as 500ms, 90s, 5m or 2h";
    const long long count = std::stoll(text.substr(0, digits));
    const std::string unit = text.substr(digits);
    const long long scale = unit == "ms" ? 1 : unit == "s" ? 1000 : unit == "m" ? 60000 : unit == "h" ? 3600000 : 0;
    if (!scale) return "expected a duration such as 500ms, 90s, 5m or 2h";
    long long left = count * scale;
    // Steps end at whole seconds: from 12:00:00.700, 500ms steps 300 ms to 12:00:01.000 and ticks,
    // then 200 ms to .200, which ends short of a second and so stops without a tick.
    while (left > 0) {
        const long long toSecond = 1000 - VirtualTime().wMilliseconds;
        const long long step = std::min(left, toSecond);
        // Timers due in the step fire while the clock still shows its start; step is at most 1000,
        // so the int cast holds.
        PassTimerTime(step, settle);
        AdvanceVirtualMilliseconds(int(step));
        left -= step;
        if (step < toSecond) break;
        modules_.Tick(screen_.Window());
        settle();
    }
    return "";
}

// A relative path names a file in the folder the host started in, as veltrand-host's do in its
// current folder; the current folder here is the device root.
std::wstring Script::InStartFolder(const std::string& path) const {
    const std::wstring name = wide(path);
    // Relative means no colon and no leading slash or backslash: shots\a.bmp goes into
    // outputFolder_, while \a.bmp stays and resolves against the device root, the current folder.
    const bool relative = name.find(L':') == std::wstring::npos && name[0] != L'\\' && name[0] != L'/';
    return relative ? outputFolder_ + L"\\" + name : name;
}

std::string Script::Card(const std::vector<std::string>& args) {
    // insert takes NAME PATH with an optional TOTAL FREE pair, so 3 or 5 words; remove takes NAME
    // alone.
    const bool insert = (args.size() == 3 || args.size() == 5) && args[0] == "insert";
    if (!insert && !(args.size() == 2 && args[0] == "remove"))
        return "expected 'card insert NAME PATH [TOTAL FREE]' or 'card remove NAME'";
    if (!insert) {
        if (!RemoveCard(wide(args[1]))) return "no card named '" + args[1] + "'";
    } else {
        std::optional<CardSize> size;
        if (args.size() == 5) {
            const std::optional<vlt::host::CardSizeWords> words = vlt::host::cardSizeWords(args[3], args[4]);
            if (!words) return "expected TOTAL and FREE in bytes, FREE no more than TOTAL";
            size = CardSize{words->totalBytes, words->freeBytes};
        }
        if (!InsertCard(wide(args[1]), InStartFolder(args[2]), size))
            return "'" + args[1] + "' is not a name the device accepts";
    }
    modules_.Device(screen_.Window());
    settle();
    return "";
}

void Script::Stop(int exitCode) {
    // A nonzero code sticks: a later Stop(0) leaves it in place.
    if (exitCode) exitCode_ = exitCode;
    if (timer_) KillTimer(nullptr, timer_);
    timer_ = 0;
    next_ = lines_.size();
    PostQuitMessage(exitCode_);
}

}  // namespace win32host
