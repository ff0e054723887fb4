#include "user/ClassRegistry.h"

#include "runtime/Utf.h"

#include <algorithm>

namespace vlt::user {
namespace {

bool sameName(std::u16string_view a, std::u16string_view b) {
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char16_t y) {
               return lower(x) == lower(y);
           });
}

}  // namespace

bool ClassRegistry::add(const WindowClass& windowClass) {
    if (find(windowClass.name)) return false;
    classes_.push_back(std::make_shared<const WindowClass>(windowClass));
    return true;
}

bool ClassRegistry::remove(std::u16string_view name) {
    return std::erase_if(classes_, [&](const auto& c) { return sameName(c->name, name); }) > 0;
}

std::shared_ptr<const WindowClass> ClassRegistry::find(std::u16string_view name) const {
    for (const auto& c : classes_)
        if (sameName(c->name, name)) return c;
    return nullptr;
}

ClassRegistry& classRegistry() {
    static ClassRegistry registry;
    return registry;
}

}  // namespace vlt::user

using namespace vlt::user;

VLT_API ATOM RegisterClassW(const WNDCLASSW* info) {
    if (!info || !info->lpszClassName || IS_INTRESOURCE(info->lpszClassName) || !info->lpfnWndProc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WindowClass windowClass{std::u16string(vlt::utf16View(info->lpszClassName)), info->style, info->lpfnWndProc,
                            std::max(0, info->cbWndExtra), info->hInstance, info->hCursor, info->hbrBackground};
    if (!classRegistry().add(windowClass)) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return 0;
    }
    static ATOM nextAtom = 0xC000;
    return nextAtom++;
}

VLT_API BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
    if (!className || IS_INTRESOURCE(className)) return FALSE;
    return classRegistry().remove(vlt::utf16View(className));
}
