// The entry points Horlan exports to the host.
#pragma once

#include "plugin_api.h"

// SetPlug reports the interface version. The On callbacks return 0, except the tap handlers, which
// return 1 for taps the clock takes.
VLT_PLUGIN_EXPORT int SetPlug();
VLT_PLUGIN_EXPORT int OnInit(int level);
VLT_PLUGIN_EXPORT int OnTerm();
VLT_PLUGIN_EXPORT int OnPaint(int unused, HDC dc, const HostRect* rect);
VLT_PLUGIN_EXPORT int OnTimer(HWND host, int flag);
VLT_PLUGIN_EXPORT int OnTapDown(HWND host, int x, int y);
VLT_PLUGIN_EXPORT int OnTapMove(HWND host, int x, int y, const HostRect* rect);
VLT_PLUGIN_EXPORT int OnTapUp(HWND host, int x, int y, const HostRect* rect);
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
