#include "WinePrefix.h"

#include <cstdlib>
#include <filesystem>

namespace gdidiff {

std::string winePrefix() { return std::string(VLT_BIN_DIR) + "/wineprefix"; }

// A crash ends the program at once instead of waiting in Wine's debugger.
std::string wineCommand(const std::string& program, const std::string& args) {
#ifdef VLT_WINE
    return "env -u DISPLAY WINEPREFIX='" + winePrefix() + "' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe=d' '" +
           VLT_WINE + "' '" + program + "' " + args;
#else
    return "false";
#endif
}

bool prepareWinePrefix() {
#ifdef VLT_WINE
    static const bool ready = [] {
        const std::string driver = wineCommand("reg", "add 'HKCU\\Software\\Wine\\Drivers' /v Graphics /d null /f");
        if (std::system((driver + " >/dev/null 2>&1").c_str()) != 0) return false;
        // Programs started by a server that was running before the change (wineboot's desktop,
        // say) keep the old driver and refuse windows: end them, so the next run starts afresh.
        const std::string endServer = "WINEPREFIX='" + winePrefix() + "' wineserver -k >/dev/null 2>&1";
        std::system(endServer.c_str());
        // Wine does not look in fonts-wine's folder by itself and would draw "System" in DejaVu.
        const std::filesystem::path prefixFonts = winePrefix() + "/drive_c/windows/Fonts";
        std::filesystem::create_directories(prefixFonts);
        for (const char* face : {"tahoma.ttf", "tahomabd.ttf"}) {
            std::filesystem::copy_file(std::filesystem::path(VLT_SYSTEM_FONT_DIR) / face, prefixFonts / face,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return true;
    }();
    return ready;
#else
    return false;
#endif
}

}  // namespace gdidiff
