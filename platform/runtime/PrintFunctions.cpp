#include <windows.h>

#include "runtime/WideFormatter.h"

VLT_API int wvsprintfW(LPWSTR out, LPCWSTR format, va_list args) {
    return vlt::WideFormatter(out).format(format, args);
}

VLT_API int wsprintfW(LPWSTR out, LPCWSTR format, ...) {
    va_list args;
    va_start(args, format);
    int written = wvsprintfW(out, format, args);
    va_end(args);
    return written;
}
