// The device shell's calls (SHLoadDIBitmap); this platform declares them with the rest of Win32.
#pragma once

#include <windows.h>
