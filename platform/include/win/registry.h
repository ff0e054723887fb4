// The registry: HKEY_CURRENT_USER persists in a .reg-style text file.
#pragma once

#include "types.h"

#ifndef RC_INVOKED
#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)0x80000000)
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)0x80000001)
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)0x80000002)
#define HKEY_USERS ((HKEY)(ULONG_PTR)0x80000003)

#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4
#define REG_MULTI_SZ 7

#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_READ 0x20019
#define KEY_WRITE 0x20006
#define KEY_ALL_ACCESS 0xF003F

#define REG_OPTION_NON_VOLATILE 0x00000000
#define REG_OPTION_VOLATILE 0x00000001
// A handle whose key was deleted meanwhile, by this process or another.
#ifndef ERROR_KEY_DELETED
#define ERROR_KEY_DELETED 1018L
#endif

#define REG_CREATED_NEW_KEY 0x00000001
#define REG_OPENED_EXISTING_KEY 0x00000002

VLT_API LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, HKEY* result);
VLT_API LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                             REGSAM access, LPSECURITY_ATTRIBUTES security, HKEY* result, LPDWORD disposition);
VLT_API LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                              LPDWORD dataBytes);
VLT_API LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                            DWORD dataBytes);
VLT_API LONG RegDeleteValueW(HKEY key, LPCWSTR valueName);
VLT_API LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey);
VLT_API LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameUnits, LPDWORD reserved, LPWSTR keyClass,
                           LPDWORD classUnits, PFILETIME lastWrite);
VLT_API LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameUnits, LPDWORD reserved, LPDWORD type,
                           LPBYTE data, LPDWORD dataBytes);
VLT_API LONG RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD classUnits, LPDWORD reserved, LPDWORD subkeys,
                              LPDWORD longestSubkey, LPDWORD longestClass, LPDWORD values, LPDWORD longestValueName,
                              LPDWORD longestValueData, LPDWORD securityBytes, PFILETIME lastWrite);
VLT_API LONG RegFlushKey(HKEY key);
VLT_API LONG RegCloseKey(HKEY key);
#endif  // RC_INVOKED
