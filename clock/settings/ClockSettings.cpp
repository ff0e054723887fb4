/*
 * Stores the clock settings as text values under one HKCU key. Each stored value pairs a name with
 * a pointer to a settings member. The member's type, held in a variant, picks which text
 * conversion readInto or formatFrom applies. LoadClockSettings reads every value the key has, and
 * SaveClockSettings writes every one back as REG_SZ with its terminating NUL. Dragging, Width and
 * Height are not in the table, so they are never stored.
 */
#include "settings/ClockSettings.h"

#include "settings/SettingText.h"

#include <algorithm>
#include <cstring>
#include <variant>

namespace horlan {

const WCHAR kClockKey[] = TEXT("Software\\Veltrand\\Clock");

namespace {

// The member's type picks the text rule: int32 decimal, COLORREF "0x%08x", the path as is.
using StoredField =
    std::variant<int32_t ClockSettings::*, COLORREF ClockSettings::*, WCHAR (ClockSettings::*)[MAX_PATH]>;

// Each entry names one registry value.
struct StoredValue {
    const WCHAR* name;
    StoredField field;
};

// Reader and writer both go through the values in this order.
const StoredValue kStoredValues[] = {
    {TEXT("X"), &ClockSettings::X},
    {TEXT("Y"), &ClockSettings::Y},
    {TEXT("ClockBmp"), &ClockSettings::ClockBmp},
    {TEXT("ColorLong"), &ClockSettings::ColorLong},
    {TEXT("ColorShort"), &ClockSettings::ColorShort},
    {TEXT("ColorScale"), &ClockSettings::ColorScale},
    {TEXT("ColorNumber"), &ClockSettings::ColorNumber},
    {TEXT("DrawScale"), &ClockSettings::DrawScale},
    {TEXT("DrawNumber"), &ClockSettings::DrawNumber},
    {TEXT("Transmission"), &ClockSettings::Transmission},
    {TEXT("NumBold"), &ClockSettings::NumBold},
    {TEXT("NumType"), &ClockSettings::NumType},
    {TEXT("AnimeType"), &ClockSettings::AnimeType},
};

// Merges the lambdas into one callable so std::visit picks the one matching the member pointer's
// type.
template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// clang 14 does not deduce an aggregate's template arguments by itself.
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

void readInto(ClockSettings& settings, const StoredField& field, const WCHAR* text) {
    std::visit(Overloaded{
                   [&](int32_t ClockSettings::*number) { ReadDecimal(text, settings.*number); },
                   [&](COLORREF ClockSettings::*color) { ReadColor(text, settings.*color); },
                   [&](WCHAR(ClockSettings::*path)[MAX_PATH]) { ReadPath(text, settings.*path); },
               },
               field);
}

void formatFrom(const ClockSettings& settings, const StoredField& field, WCHAR (&text)[kSettingTextUnits]) {
    std::visit(Overloaded{
                   [&](int32_t ClockSettings::*number) { FormatDecimal(settings.*number, text); },
                   [&](COLORREF ClockSettings::*color) { FormatColor(settings.*color, text); },
                   [&](WCHAR(ClockSettings::*path)[MAX_PATH]) { FormatPath(settings.*path, text); },
               },
               field);
}

// The whole buffer is offered, so a path of the longest length the settings accept reads back.
// Data without a NUL of its own are ended inside the buffer.
bool queryText(HKEY key, const WCHAR* name, WCHAR (&text)[kSettingTextUnits]) {
    // Zero-filling first gives short or unterminated data a NUL inside the buffer.
    std::memset(text, 0, sizeof(text));
    // Passed in as the buffer size, and set by the call to the number of bytes actually written.
    DWORD bytes = sizeof(text);
    if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(text), &bytes) != ERROR_SUCCESS)
        return false;
    // 10 bytes of data end the text at unit 5. A full 520-byte read ends it at unit 259, the last
    // slot.
    text[std::min<DWORD>(bytes / sizeof(WCHAR), kSettingTextUnits - 1)] = 0;
    return true;
}

}  // namespace

void ResetClockSettings(ClockSettings& settings) {
    // Zeroes every field, so ClockBmp starts empty, AnimeType and Transmission off, and Width and
    // Height 0.
    std::memset(&settings, 0, sizeof(settings));
    settings.X = 0;
    settings.Y = 128;
    // COLORREF is 0x00BBGGRR: long hand blue, short hand red, scale grey, numbers black.
    settings.ColorLong = 0x00FF0000;
    settings.ColorShort = 0x000000FF;
    settings.ColorScale = 0x00808080;
    settings.ColorNumber = 0;
    settings.DrawScale = 1;
    settings.DrawNumber = 1;
}

void LoadClockSettings(ClockSettings& settings) {
    HKEY key = nullptr;
    // Without the key, the settings keep their current values.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kClockKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return;
    for (const StoredValue& value : kStoredValues) {
        WCHAR text[kSettingTextUnits];
        if (queryText(key, value.name, text)) readInto(settings, value.field, text);
    }
    RegCloseKey(key);
}

void SaveClockSettings(const ClockSettings& settings) {
    HKEY key = nullptr;
    // The class parameter takes a writable string, hence a local array instead of a literal.
    WCHAR noClass[] = TEXT("");
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kClockKey, 0, noClass, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return;
    for (const StoredValue& value : kStoredValues) {
        WCHAR text[kSettingTextUnits];
        formatFrom(settings, value.field, text);
        // The size counts the terminating NUL, as REG_SZ data should.
        DWORD bytes = DWORD(lstrlenW(text) + 1) * sizeof(WCHAR);
        RegSetValueExW(key, value.name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), bytes);
    }
    RegCloseKey(key);
}

}  // namespace horlan
