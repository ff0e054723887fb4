// veltrand-host's script language for what a Win32 host can do: tap, tapitem, down, move, up, key,
// type, time, advance, card, snapshot, registry, echo, quit. One line runs each time the thread's
// message loop, the outer one or a module's modal one, has nothing else to do.
#pragma once

#include "Modules.h"
#include "Screen.h"

#include <string>
#include <vector>

namespace win32host {

class Script {
public:
    // Snapshots named by a relative path land in `outputFolder`, not on the device.
    Script(std::vector<std::string> lines, std::wstring outputFolder, Modules& modules, Screen& screen);
    void Start();
    // 0 after quit or the last line, 2 after a bad line.
    int ExitCode() const { return exitCode_; }

private:
    static void CALLBACK OnIdle(HWND, UINT, UINT_PTR, DWORD);
    void RunNext();
    std::string Run(const std::string& name, const std::vector<std::string>& args, const std::string& rest);
    std::string Pen(const std::vector<std::string>& args, DWORD buttons);
    std::string TapItem(const std::vector<std::string>& args);
    std::string Key(const std::vector<std::string>& args);
    std::string Type(const std::string& text);
    std::string Time(const std::vector<std::string>& args);
    std::string Advance(const std::vector<std::string>& args);
    std::string Card(const std::vector<std::string>& args);
    std::wstring InStartFolder(const std::string& path) const;
    void Stop(int exitCode);

    static constexpr const char* kNotYet = "not yet";
    static constexpr int kMaxWaits = 100;  // idle turns, about a second

    static Script* instance_;
    std::vector<std::string> lines_;
    std::wstring outputFolder_;
    size_t next_ = 0;
    Modules& modules_;
    Screen& screen_;
    UINT_PTR timer_ = 0;
    bool running_ = false;
    int exitCode_ = 0;
    int waits_ = 0;
};

}  // namespace win32host
