#include <windows.h>

#include "runtime/CaseFold.h"
#include "runtime/Utf.h"
#include "runtime/WordSort.h"

namespace {

int compareUnits(const WCHAR* a, const WCHAR* b, size_t count, bool ignoreCase) {
    for (size_t i = 0; i < count; ++i) {
        WCHAR x = ignoreCase ? vlt::upperCase(a[i]) : a[i];
        WCHAR y = ignoreCase ? vlt::upperCase(b[i]) : b[i];
        if (x != y) return x < y ? -1 : 1;
        if (!x) break;
    }
    return 0;
}

// The lstr* family takes a null pointer as the empty text.
const WCHAR* orEmpty(const WCHAR* text) { return text ? text : u""; }

}  // namespace

VLT_API int lstrlenW(LPCWSTR text) { return int(vlt::utf16Length(text)); }

VLT_API LPWSTR lstrcpyW(LPWSTR dest, LPCWSTR src) { return wcscpy(dest, orEmpty(src)); }

VLT_API LPWSTR lstrcpynW(LPWSTR dest, LPCWSTR src, int maxUnits) {
    if (maxUnits <= 0) return dest;
    src = orEmpty(src);
    int i = 0;
    for (; i < maxUnits - 1 && src[i]; ++i) dest[i] = src[i];
    dest[i] = 0;
    return dest;
}

VLT_API LPWSTR lstrcatW(LPWSTR dest, LPCWSTR src) { return wcscat(dest, orEmpty(src)); }

VLT_API int lstrcmpW(LPCWSTR a, LPCWSTR b) {
    return vlt::compareWordSort(vlt::utf16View(a), vlt::utf16View(b), vlt::CaseRule::matters);
}

VLT_API int lstrcmpiW(LPCWSTR a, LPCWSTR b) {
    return vlt::compareWordSort(vlt::utf16View(a), vlt::utf16View(b), vlt::CaseRule::ignored);
}

size_t wcslen(const WCHAR* text) { return vlt::utf16Length(text); }

WCHAR* wcscpy(WCHAR* dest, const WCHAR* src) {
    size_t i = 0;
    do dest[i] = src[i]; while (src[i++]);
    return dest;
}

WCHAR* wcsncpy(WCHAR* dest, const WCHAR* src, size_t count) {
    size_t i = 0;
    for (; i < count && src[i]; ++i) dest[i] = src[i];
    for (; i < count; ++i) dest[i] = 0;
    return dest;
}

WCHAR* wcscat(WCHAR* dest, const WCHAR* src) {
    wcscpy(dest + wcslen(dest), src);
    return dest;
}

int wcscmp(const WCHAR* a, const WCHAR* b) { return compareUnits(a, b, SIZE_MAX, false); }

int wcsncmp(const WCHAR* a, const WCHAR* b, size_t count) { return compareUnits(a, b, count, false); }

int _wcsicmp(const WCHAR* a, const WCHAR* b) { return compareUnits(a, b, SIZE_MAX, true); }

int _wcsnicmp(const WCHAR* a, const WCHAR* b, size_t count) { return compareUnits(a, b, count, true); }

WCHAR* wcschr(const WCHAR* text, WCHAR c) {
    for (;; ++text) {
        if (*text == c) return const_cast<WCHAR*>(text);
        if (!*text) return nullptr;
    }
}

WCHAR* wcsrchr(const WCHAR* text, WCHAR c) {
    const WCHAR* found = nullptr;
    for (;; ++text) {
        if (*text == c) found = text;
        if (!*text) return const_cast<WCHAR*>(found);
    }
}

WCHAR* wcsstr(const WCHAR* text, const WCHAR* part) {
    size_t partLength = wcslen(part);
    for (; *text; ++text) {
        if (wcsncmp(text, part, partLength) == 0) return const_cast<WCHAR*>(text);
    }
    return partLength == 0 ? const_cast<WCHAR*>(text) : nullptr;
}

WCHAR towupper(WCHAR c) { return vlt::upperCase(c); }

WCHAR towlower(WCHAR c) { return vlt::lowerCase(c); }
