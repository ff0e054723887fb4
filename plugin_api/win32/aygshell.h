// The device shell's calls that desktop Windows lacks, for the modules built as Win32 DLLs.
// DeviceShell.cpp implements them over desktop calls and is linked into every such DLL.
#pragma once

#include <windows.h>

// A DIB section from a .bmp file, or null.
extern "C" HBITMAP SHLoadDIBitmap(LPCWSTR fileName);
