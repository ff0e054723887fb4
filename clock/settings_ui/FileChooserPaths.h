// Device path texts as the chooser builds them: every result stays within MAX_PATH units.
#pragma once

#include <windows.h>

#include <cstdint>

namespace horlan {

// `folder` followed directly by `name` and `tail` into `out`; false, `out` untouched, when the
// result would not fit in MAX_PATH units.
bool JoinPath(WCHAR* out, const WCHAR* folder, const WCHAR* name, const WCHAR* tail = TEXT(""));

// The folder a starting path names: up to its last backslash; the root when it has none.
void StartFolderOf(const WCHAR* path, WCHAR* folder);
// One level up; the root stays the root.
void GoUpOneLevel(WCHAR* folder);
// Keeps `folder` up to the backslash that closes path level `level` (0 is the root).
void CutAtLevel(WCHAR* folder, int level);

// Whether a file name belongs in the list: its last extension starts with ".bmp", any case.
bool IsListedFileName(const WCHAR* name);
// Decimal thousands: "9999", "10KB", "1,234KB", "100MB".
void FormatSizeText(uint64_t size, WCHAR* out);
// Local time of `fileTime` as "YYYY-MM-DD hh:mm:ss".
void FormatDateText(const FILETIME& fileTime, WCHAR* out);

constexpr int sizeTextUnits = 24;
constexpr int dateTextUnits = 24;

}  // namespace horlan
