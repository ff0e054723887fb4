// Module resources: templates, strings, bitmaps, icons; and bitmap files.
#pragma once

#include "types.h"

#define RT_CURSOR MAKEINTRESOURCEW(1)
#define RT_BITMAP MAKEINTRESOURCEW(2)
#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_MENU MAKEINTRESOURCEW(4)
#define RT_DIALOG MAKEINTRESOURCEW(5)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_RCDATA MAKEINTRESOURCEW(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCEW(12)
#define RT_GROUP_ICON MAKEINTRESOURCEW(14)
#define RT_VERSION MAKEINTRESOURCEW(16)

#ifndef RC_INVOKED
#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2
#define LR_DEFAULTCOLOR 0x0000
#define LR_LOADFROMFILE 0x0010
#define LR_DEFAULTSIZE 0x0040
#define LR_CREATEDIBSECTION 0x2000
#define LR_SHARED 0x8000

VLT_API HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
VLT_API HGLOBAL LoadResource(HMODULE module, HRSRC resource);
VLT_API LPVOID LockResource(HGLOBAL data);
VLT_API DWORD SizeofResource(HMODULE module, HRSRC resource);
VLT_API int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax);
VLT_API HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name);
VLT_API HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
VLT_API HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags);
// The shell's file-to-bitmap loader: a DIB section from a .bmp file on the device, or null.
VLT_API HBITMAP SHLoadDIBitmap(LPCWSTR fileName);
#endif  // RC_INVOKED
