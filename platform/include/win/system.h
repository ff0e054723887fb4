// Modules, errors, time, and the device's input and sound journal.
#pragma once

#include "types.h"

#ifndef RC_INVOKED

// ---- Modules ----
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

typedef BOOL (*DllMainProc)(HINSTANCE instance, DWORD reason, LPVOID reserved);
typedef void (*FARPROC)();

VLT_API HMODULE LoadLibraryW(LPCWSTR fileName);
VLT_API BOOL FreeLibrary(HMODULE module);
VLT_API FARPROC GetProcAddressW(HMODULE module, LPCWSTR procName);
VLT_API FARPROC GetProcAddress(HMODULE module, const char* procName);
VLT_API DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);

// Called from a module's load-time constructor (see module_glue/), never by hand.
VLT_API void VltRegisterModuleImage(const void* resBegin, const void* resEnd, DllMainProc dllMain);

// ---- Errors ----
#define ERROR_SUCCESS 0L
#define NO_ERROR 0L
#define ERROR_INVALID_FUNCTION 1L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_BAD_FORMAT 11L
#define ERROR_INVALID_DATA 13L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_NOT_READY 21L
#define ERROR_SHARING_VIOLATION 32L
#define ERROR_NOT_SUPPORTED 50L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_INVALID_NAME 123L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_DIR_NOT_EMPTY 145L
#define ERROR_BAD_PATHNAME 161L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_FILENAME_EXCED_RANGE 206L
#define ERROR_MORE_DATA 234L
#define ERROR_NO_MORE_ITEMS 259L
#define ERROR_NOACCESS 998L
#define ERROR_NO_MORE_FILES 18L
#define ERROR_DISK_FULL 112L
#define ERROR_BADDB 1009L
#define ERROR_BADKEY 1010L
#define ERROR_CANTREAD 1012L
#define ERROR_CANTWRITE 1013L
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L
#define ERROR_INVALID_WINDOW_HANDLE 1400L

VLT_API DWORD GetLastError();
VLT_API void SetLastError(DWORD error);

// ---- Time ----
VLT_API void GetLocalTime(LPSYSTEMTIME time);
VLT_API void GetSystemTime(LPSYSTEMTIME time);
VLT_API DWORD GetTickCount();
VLT_API void Sleep(DWORD milliseconds);

// ---- Input and sound ----
#define KEYEVENTF_EXTENDEDKEY 0x0001
#define KEYEVENTF_KEYUP 0x0002
#define MB_OK 0x00000000L
#define MB_ICONHAND 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONASTERISK 0x00000040L

VLT_API void keybd_event(BYTE vk, BYTE scan, DWORD flags, ULONG_PTR extraInfo);
VLT_API BOOL MessageBeep(UINT type);

#endif  // RC_INVOKED
