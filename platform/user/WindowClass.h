// A registered window class: what every window made from it shares.
#pragma once

#include <windows.h>

#include <string>

namespace vlt::user {

struct WindowClass {
    std::u16string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int windowExtraBytes = 0;
    HINSTANCE instance = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
};

}  // namespace vlt::user
