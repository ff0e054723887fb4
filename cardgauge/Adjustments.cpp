#include "Adjustments.h"

namespace {

constexpr WCHAR kMemslotKey[] = u"Software\\Veltrand\\Memslot";
constexpr WCHAR kAdjustX[] = u"Adjust_X";
constexpr WCHAR kAdjustY[] = u"Adjust_Y";
constexpr DWORD kValueLimitBytes = 519;

void ReadNumber(HKEY key, LPCWSTR name, int32_t& number) {
    WCHAR text[kValueLimitBytes / sizeof(WCHAR) + 1] = {};
    DWORD bytes = kValueLimitBytes;
    if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &bytes) != ERROR_SUCCESS) {
        return;
    }
    // Data need not carry its own terminator; an odd last byte is no whole unit.
    text[bytes / sizeof(WCHAR)] = 0;
    number = int32_t(_wtol(text));
}

void WriteNumber(HKEY key, LPCWSTR name, int32_t number) {
    WCHAR text[16];
    const int units = wsprintfW(text, u"%d", number);
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), DWORD(units + 1) * sizeof(WCHAR));
}

}  // namespace

void LoadAdjustments(Adjustments& adjustments) {
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kMemslotKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return;
    ReadNumber(key, kAdjustX, adjustments.x);
    ReadNumber(key, kAdjustY, adjustments.y);
    RegCloseKey(key);
}

void SaveAdjustments(const Adjustments& adjustments) {
    HKEY key;
    WCHAR noClass[] = u"";
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kMemslotKey, 0, noClass, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return;
    }
    WriteNumber(key, kAdjustX, adjustments.x);
    WriteNumber(key, kAdjustY, adjustments.y);
    RegCloseKey(key);
}
