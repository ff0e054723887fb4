#include <windows.h>

namespace {
thread_local DWORD lastError = ERROR_SUCCESS;
}

VLT_API DWORD GetLastError() { return lastError; }
VLT_API void SetLastError(DWORD error) { lastError = error; }
