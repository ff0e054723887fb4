// The placement pair (Adjust_X, Adjust_Y) that the gauge and the page keys each keep under a
// key of their own, as "%d" texts read by the _wtol rule.
#pragma once

#include <windows.h>

#include <cstdint>

namespace adjustment_values {

constexpr DWORD kValueLimitBytes = 519;

// A value that is missing or over the limit leaves `number` as it is.
inline void ReadNumber(HKEY key, LPCWSTR name, int32_t& number) {
    WCHAR text[kValueLimitBytes / sizeof(WCHAR) + 1] = {};
    DWORD bytes = kValueLimitBytes;
    if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &bytes) != ERROR_SUCCESS) return;
    // The stored text need not end in a NUL, and an odd last byte is no whole unit.
    text[bytes / sizeof(WCHAR)] = 0;
    number = int32_t(_wtol(text));
}

inline void WriteNumber(HKEY key, LPCWSTR name, int32_t number) {
    WCHAR text[16];
    const int units = wsprintfW(text, TEXT("%d"), number);
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), DWORD(units + 1) * sizeof(WCHAR));
}

// Reads both values of `keyPath` under HKEY_CURRENT_USER; an unopenable key changes nothing.
inline void Load(LPCWSTR keyPath, int32_t& x, int32_t& y) {
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return;
    ReadNumber(key, TEXT("Adjust_X"), x);
    ReadNumber(key, TEXT("Adjust_Y"), y);
    RegCloseKey(key);
}

// Creates or opens `keyPath` and writes both values; failures are silent.
inline void Save(LPCWSTR keyPath, int32_t x, int32_t y) {
    HKEY key;
    WCHAR noClass[] = TEXT("");
    if (RegCreateKeyExW(HKEY_CURRENT_USER, keyPath, 0, noClass, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr) != ERROR_SUCCESS) {
        return;
    }
    WriteNumber(key, TEXT("Adjust_X"), x);
    WriteNumber(key, TEXT("Adjust_Y"), y);
    RegCloseKey(key);
}

}  // namespace adjustment_values
