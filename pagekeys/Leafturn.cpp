#include <windows.h>
#include "plugin_api.h"
extern "C" BOOL DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
VLT_PLUGIN_EXPORT int SetPlug() { return kPluginInterfaceVersion; }
