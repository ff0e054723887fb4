// Linux errno values as the Win32 error codes the device reports.
#pragma once

#include <windows.h>

namespace vlt::files {

DWORD win32ErrorFromErrno(int error);

}  // namespace vlt::files
