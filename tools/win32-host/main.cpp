// win32-host: veltrand-host's module calls and script language as a desktop Win32 program, so
// the modules built as Win32 DLLs can run under real Win32 (or Wine) and be compared with ours.
//
//   win32-host --root DIR --script FILE [--time YYYY-MM-DDTHH:MM[:SS]] [--level N] DLL...
//
// DIR is the device root "\": the current directory's drive root is what "\My Documents\..."
// resolves against, so DIR should be a drive of its own. The registry under
// HKEY_CURRENT_USER\Software\Veltrand starts empty, as on a fresh device. Snapshots are 32-bit
// BMP files of the whole 240x320 screen, relative names in the folder the host started in.
#include "Modules.h"
#include "RegistryText.h"
#include "Screen.h"
#include "Script.h"
#include "VirtualClock.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace win32host;

struct Options {
    std::wstring root;
    std::string script;
    int level = 1000;
    std::vector<std::wstring> modules;
};

bool parseTime(const std::wstring& text) {
    SYSTEMTIME time = {};
    int year, month, day, hour, minute, second = 0;
    if (swscanf(text.c_str(), L"%d-%d-%dT%d:%d:%d", &year, &month, &day, &hour, &minute, &second) < 5) return false;
    time.wYear = WORD(year);
    time.wMonth = WORD(month);
    time.wDay = WORD(day);
    time.wHour = WORD(hour);
    time.wMinute = WORD(minute);
    time.wSecond = WORD(second);
    SetVirtualTime(time);
    return true;
}

bool parseOptions(int argc, wchar_t** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == L"--root" && hasValue) options.root = argv[++i];
        else if (arg == L"--script" && hasValue) {
            char path[MAX_PATH * 3];
            WideCharToMultiByte(CP_UTF8, 0, argv[++i], -1, path, sizeof path, nullptr, nullptr);
            options.script = path;
        } else if (arg == L"--time" && hasValue) {
            if (!parseTime(argv[++i])) return false;
        } else if (arg == L"--level" && hasValue) options.level = _wtoi(argv[++i]);
        else if (arg.rfind(L"--", 0) == 0) return false;
        else options.modules.push_back(arg);
    }
    return !options.root.empty() && !options.script.empty();
}

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

int run(const Options& options) {
    std::vector<std::string> lines = readLines(options.script);
    wchar_t startFolder[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, startFolder);
    if (!SetCurrentDirectoryW(options.root.c_str())) {
        fprintf(stderr, "win32-host: cannot enter %ls\n", options.root.c_str());
        return 1;
    }
    ClearRegistry(L"Software\\Veltrand");
    Modules modules;
    modules.Load(options.modules);
    modules.Init(options.level);
    int exitCode = 0;
    {
        Screen screen(modules, RGB(0x1E, 0x4D, 0x6B));
        for (const Module& module : modules.All()) screen.RouteWindowDC(module.handle);
        Script script(std::move(lines), startFolder, modules, screen);
        script.Start();
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        exitCode = script.ExitCode();
    }
    modules.Term();
    return exitCode;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        fprintf(stderr, "usage: win32-host --root DIR --script FILE [--time YYYY-MM-DDTHH:MM[:SS]] [--level N] DLL...\n");
        return 2;
    }
    return run(options);
}
