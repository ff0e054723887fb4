/*
 * String helpers for backslash-separated paths whose folders end in "\" with "\" as the root, plus
 * the file-name filter and the size and date texts for listed entries.
 */
#include "settings_ui/FileChooserPaths.h"

#include <string>

namespace horlan {

namespace {

WCHAR* LastBackslash(WCHAR* text) {
    WCHAR* found = nullptr;
    for (WCHAR* at = text; *at; ++at)
        if (*at == TEXT('\\')) found = at;
    return found;
}

void CopyAscii(const std::string& text, WCHAR* out) {
    for (char c : text) *out++ = WCHAR(c);
    *out = 0;
}

}  // namespace

bool JoinPath(WCHAR* out, const WCHAR* folder, const WCHAR* name, const WCHAR* tail) {
    // "\a\" plus "b.bmp" is 8 units and joins; over MAX_PATH - 1 units returns false with `out`
    // untouched.
    int length = lstrlenW(folder) + lstrlenW(name) + lstrlenW(tail);
    if (length > MAX_PATH - 1) return false;
    // Built in a copy so `out` may be the same buffer as `folder`.
    WCHAR joined[MAX_PATH];
    lstrcpyW(joined, folder);
    lstrcatW(joined, name);
    lstrcatW(joined, tail);
    lstrcpyW(out, joined);
    return true;
}

void StartFolderOf(const WCHAR* path, WCHAR* folder) {
    lstrcpynW(folder, path, MAX_PATH);
    WCHAR* cut = LastBackslash(folder);
    if (cut) cut[1] = 0;
    else lstrcpyW(folder, TEXT("\\"));
}

void GoUpOneLevel(WCHAR* folder) {
    int length = lstrlenW(folder);
    // "\a\b\" loses its last backslash, is cut after "\a\" and stays so; "\" empties and is set
    // back to "\".
    if (length > 0 && folder[length - 1] == TEXT('\\')) folder[length - 1] = 0;
    WCHAR* cut = LastBackslash(folder);
    if (cut) cut[1] = 0;
    if (!folder[0]) lstrcpyW(folder, TEXT("\\"));
    else if (folder[lstrlenW(folder) - 1] != TEXT('\\')) lstrcatW(folder, TEXT("\\"));
}

void CutAtLevel(WCHAR* folder, int level) {
    if (level <= 0 || !folder[0]) {
        lstrcpyW(folder, TEXT("\\"));
        return;
    }
    int closed = 0;
    for (WCHAR* at = folder + 1; *at; ++at) {
        // Backslashes after the root are counted, so level 2 of "\a\b\c\" cuts to "\a\b\",
        // matching entry 2 of the drop-down; a level beyond the depth leaves the folder unchanged.
        if (*at == TEXT('\\') && ++closed == level) {
            at[1] = 0;
            return;
        }
    }
}

bool IsListedFileName(const WCHAR* name) {
    const WCHAR* dot = nullptr;
    for (const WCHAR* at = name; *at; ++at)
        if (*at == TEXT('.')) dot = at;
    if (!dot) return false;
    WCHAR head[5] = {};
    // Only the four characters from the last dot are compared, in any case: "x.BMP" is listed,
    // "x.png" is not.
    lstrcpynW(head, dot, 5);
    return lstrcmpiW(head, TEXT(".bmp")) == 0;
}

void FormatSizeText(uint64_t size, WCHAR* out) {
    std::string text;
    if (size < 10000) {
        text = std::to_string(size);
    } else if (size < 1000000) {
        text = std::to_string(size / 1000) + "KB";
    } else if (size < 100000000) {
        // 1234567 gives "1,234KB" and 5006000 pads "6" to "5,006KB"; 12345 gives "12KB", 150000000
        // gives "150MB".
        std::string thousands = std::to_string(size / 1000 % 1000);
        text = std::to_string(size / 1000000) + "," + std::string(3 - thousands.size(), '0') + thousands + "KB";
    } else {
        text = std::to_string(size / 1000000) + "MB";
    }
    CopyAscii(text, out);
}

void FormatDateText(const FILETIME& fileTime, WCHAR* out) {
    FILETIME local{};
    SYSTEMTIME time{};
    FileTimeToLocalFileTime(&fileTime, &local);
    // Converted to local time first; the text has a four-digit year and two-digit month, day,
    // 24-hour hour, minute and second.
    FileTimeToSystemTime(&local, &time);
    wsprintfW(out, TEXT("%04d-%02d-%02d %02d:%02d:%02d"), time.wYear, time.wMonth, time.wDay, time.wHour,
              time.wMinute, time.wSecond);
}

}  // namespace horlan
