#include "ReferenceRun.h"

#include "WinePrefix.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gdidiff {

const std::filesystem::path& referenceFolder() {
    static const std::filesystem::path folder = std::filesystem::path(VLT_BIN_DIR) / "gdi-reference";
    return folder;
}

namespace {

// Wine runs without a display in a prefix inside the build tree, which ctest makes once before
// the first run (WinePrefix.cmake).
bool drawReferences() {
#ifdef VLT_WINE
    if (!prepareWinePrefix()) return false;
    std::filesystem::remove_all(referenceFolder());
    std::filesystem::create_directories(referenceFolder());
    const std::string command = wineCommand(VLT_GDI_REFERENCE, "'" + referenceFolder().string() + "'");
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("gdi-reference under Wine: exit %d after %.1f s\n", status, seconds);
    return status == 0;
#else
    return false;
#endif
}

}  // namespace

bool referencesReady() {
    static const bool ready = drawReferences();
    return ready;
}

}  // namespace gdidiff
