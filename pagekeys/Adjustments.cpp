#include "Leafturn.h"

namespace {

constexpr WCHAR kLeafturnKey[] = u"Software\\Veltrand\\Leafturn";
constexpr WCHAR kAdjustX[] = u"Adjust_X";
constexpr WCHAR kAdjustY[] = u"Adjust_Y";
constexpr DWORD kValueLimitBytes = 519;

void ReadNumber(HKEY key, LPCWSTR name, int32_t& number) {
    WCHAR text[kValueLimitBytes / sizeof(WCHAR) + 1] = {};
    DWORD bytes = kValueLimitBytes;
    if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &bytes) != ERROR_SUCCESS) {
        return;
    }
    // The stored text need not end in a NUL; the spare unit makes sure it does here.
    text[bytes / sizeof(WCHAR)] = 0;
    number = int32_t(_wtol(text));
}

void WriteNumber(HKEY key, LPCWSTR name, int32_t number) {
    WCHAR text[16];
    const int units = wsprintfW(text, u"%d", number);
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), DWORD(units + 1) * sizeof(WCHAR));
}

}  // namespace

void LoadAdjustments() {
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kLeafturnKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return;
    ReadNumber(key, kAdjustX, gLeafturn.adjustX);
    ReadNumber(key, kAdjustY, gLeafturn.adjustY);
    RegCloseKey(key);
}

void SaveAdjustments() {
    HKEY key;
    WCHAR noClass[] = u"";
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kLeafturnKey, 0, noClass, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return;
    }
    WriteNumber(key, kAdjustX, gLeafturn.adjustX);
    WriteNumber(key, kAdjustY, gLeafturn.adjustY);
    RegCloseKey(key);
}
