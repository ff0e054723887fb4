// The device's file system: the device root and its storage-card folders.
#pragma once

#include "types.h"

#ifndef RC_INVOKED
// Attribute flags combine with OR, so test each one with &, because a directory may also be hidden
// or read-only.
#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define FILE_ATTRIBUTE_TEMPORARY 0x00000100
// All bits set: compare with == before testing any flag, since & of this value with any flag is
// never zero.
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)

#define ERROR_NOT_SAME_DEVICE 17L
#define ERROR_WRITE_PROTECT 19L
#define ERROR_DIRECTORY 267L

typedef struct _WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    // The size comes in two halves: (uint64_t(nFileSizeHigh) << 32) | nFileSizeLow, so high 1 and
    // low 0 mean 4,294,967,296 bytes.
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwOID;
    WCHAR cFileName[MAX_PATH];
} WIN32_FIND_DATAW, *LPWIN32_FIND_DATAW;

// Pass the handle from FindFirstFileW to FindNextFileW until that returns FALSE, then pass it to
// FindClose.
VLT_API HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data);
VLT_API BOOL FindNextFileW(HANDLE search, LPWIN32_FIND_DATAW data);
VLT_API BOOL FindClose(HANDLE search);
VLT_API DWORD GetFileAttributesW(LPCWSTR path);
VLT_API BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES security);
VLT_API BOOL RemoveDirectoryW(LPCWSTR path);
VLT_API BOOL DeleteFileW(LPCWSTR path);
VLT_API BOOL MoveFileW(LPCWSTR from, LPCWSTR to);
VLT_API BOOL GetDiskFreeSpaceExW(LPCWSTR path, PULARGE_INTEGER availableToCaller,
                                 PULARGE_INTEGER totalBytes, PULARGE_INTEGER totalFree);
VLT_API BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localTime);
VLT_API BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime);
VLT_API BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime);
// The device's folder for temporary files, "\Temp\" (it may not exist yet).
VLT_API DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer);
#endif  // RC_INVOKED
