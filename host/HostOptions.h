// The command line of veltrand-host.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vlt::host {

struct HostOptions {
    std::vector<std::string> plugins;
    int level = 1000;
    int screenWidth = 240;
    int screenHeight = 320;
    int scale = 0;  // 0: the size from last time, else the largest that fits two thirds of the display
    std::optional<std::string> root;
    std::optional<std::string> registry;
    std::vector<std::pair<std::string, std::string>> cards;  // name, host path
    std::optional<SYSTEMTIME> startTime;
    COLORREF background = RGB(0x1E, 0x4D, 0x6B);
    bool headless = false;
    bool smoothText = false;
    std::optional<std::string> script;
    std::optional<std::string> snapshot;
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    HostOptions options;
    std::string error;  // empty when the command line was good
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string helpText();

// Values that scripts take too.
std::optional<SYSTEMTIME> parseDateTime(const std::string& text);  // YYYY-MM-DDTHH:MM[:SS]
std::optional<SYSTEMTIME> parseTimeOfDay(const std::string& text);  // HH:MM[:SS]
std::optional<int> parseInteger(const std::string& text);

}  // namespace vlt::host
