#include <windows.h>

#include "runtime/IntegerText.h"
#include "runtime/Utf.h"
#include "runtime/WideScanner.h"

int swscanf(const WCHAR* text, const WCHAR* format, ...) {
    va_list args;
    va_start(args, format);
    int assigned = vlt::WideScanner(vlt::utf16View(text)).scan(format, args);
    va_end(args);
    return assigned;
}

long _wtol(const WCHAR* text) {
    std::u16string_view rest = vlt::utf16View(text);
    while (!rest.empty() && vlt::isWideSpace(rest.front())) rest.remove_prefix(1);
    return vlt::parseInteger(rest, 10).saturated();
}

int _wtoi(const WCHAR* text) { return int(_wtol(text)); }
