// The C runtime and string helpers, on UTF-16 text.
#pragma once

#include "types.h"

#ifndef RC_INVOKED
#include <cstdarg>
#include <cstdio>

VLT_API int lstrlenW(LPCWSTR text);
VLT_API LPWSTR lstrcpyW(LPWSTR dest, LPCWSTR src);
VLT_API LPWSTR lstrcpynW(LPWSTR dest, LPCWSTR src, int maxUnits);
VLT_API LPWSTR lstrcatW(LPWSTR dest, LPCWSTR src);
VLT_API int lstrcmpW(LPCWSTR a, LPCWSTR b);
VLT_API int lstrcmpiW(LPCWSTR a, LPCWSTR b);

// C runtime names get C++ linkage: as C symbols they would replace libc's wchar_t versions
// for the whole process.
#define VLT_CRT_API __attribute__((visibility("default")))

VLT_CRT_API size_t wcslen(const WCHAR* text);
VLT_CRT_API WCHAR* wcscpy(WCHAR* dest, const WCHAR* src);
VLT_CRT_API WCHAR* wcsncpy(WCHAR* dest, const WCHAR* src, size_t count);
VLT_CRT_API WCHAR* wcscat(WCHAR* dest, const WCHAR* src);
VLT_CRT_API int wcscmp(const WCHAR* a, const WCHAR* b);
VLT_CRT_API int wcsncmp(const WCHAR* a, const WCHAR* b, size_t count);
VLT_CRT_API int _wcsicmp(const WCHAR* a, const WCHAR* b);
VLT_CRT_API int _wcsnicmp(const WCHAR* a, const WCHAR* b, size_t count);
VLT_CRT_API WCHAR* wcschr(const WCHAR* text, WCHAR c);
VLT_CRT_API WCHAR* wcsrchr(const WCHAR* text, WCHAR c);
VLT_CRT_API WCHAR* wcsstr(const WCHAR* text, const WCHAR* part);
VLT_CRT_API WCHAR towupper(WCHAR c);
VLT_CRT_API WCHAR towlower(WCHAR c);

// wsprintfW: %d %i %u %c %s %x %X %%, flags '0' and '-', widths, precision on %s; %c takes one
// UTF-16 unit; the output is cut at 1024 units (NUL included), as Win32 does.
VLT_API int wsprintfW(LPWSTR out, LPCWSTR format, ...);
VLT_API int wvsprintfW(LPWSTR out, LPCWSTR format, va_list args);
// swscanf with %d, %i, %u, %x (optional 0x), %s, %c and literal text, under scanf rules.
VLT_CRT_API int swscanf(const WCHAR* text, const WCHAR* format, ...);
VLT_CRT_API long _wtol(const WCHAR* text);
// A device file as a C stream (modes r, w, a, with + and b); only regular files open.
VLT_CRT_API FILE* _wfopen(const WCHAR* path, const WCHAR* mode);
VLT_CRT_API int _wtoi(const WCHAR* text);
#endif  // RC_INVOKED
