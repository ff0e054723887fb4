// Linked into every module: tells the platform, while the module loads, where the module's
// resource image is and which function receives its attach and detach notices.
#include <windows.h>

extern "C" {
extern const unsigned char vlt_module_resources_begin[];
extern const unsigned char vlt_module_resources_end[];
BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
}

namespace {
struct ModuleImageAnnouncer {
    ModuleImageAnnouncer() {
        VltRegisterModuleImage(vlt_module_resources_begin, vlt_module_resources_end, &DllMain);
    }
};
const ModuleImageAnnouncer announcer;
}  // namespace
