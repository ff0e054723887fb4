#include "resources/PictureSources.h"

#include "resources/BmpDecoder.h"
#include "resources/NativeFile.h"
#include "resources/IconDirectory.h"
#include "resources/IconImageDecoder.h"
#include "resources/ModuleResources.h"

namespace vlt::resources {

namespace {

std::optional<gdi::PixelImage> decoded(std::optional<gdi::PixelImage> image) {
    if (!image) SetLastError(ERROR_INVALID_DATA);
    return image;
}

}  // namespace

std::optional<gdi::PixelImage> bitmapFromResource(HINSTANCE instance, LPCWSTR name) {
    const auto image = moduleResources(instance);
    const ResourceEntry* entry = image ? findModuleResource(*image, name, RT_BITMAP) : nullptr;
    if (!entry) return std::nullopt;
    return decoded(decodePackedDib(entry->data));
}

std::optional<gdi::PixelImage> bitmapFromFile(LPCWSTR devicePath) {
    const auto file = readDeviceFile(devicePath);
    if (!file) return std::nullopt;
    return decoded(decodeBmpFile(*file));
}

std::optional<gdi::PixelImage> iconFromResource(HINSTANCE instance, LPCWSTR name, int cx, int cy) {
    const auto image = moduleResources(instance);
    const ResourceEntry* group = image ? findModuleResource(*image, name, RT_GROUP_ICON) : nullptr;
    if (!group) return std::nullopt;
    const auto entries = parseGroupIcon(group->data);
    if (!entries) return decoded(std::nullopt);
    const IconEntry& chosen = (*entries)[chooseIconEntry(*entries, cx, cy)];
    const ResourceEntry* icon = findModuleResource(*image, MAKEINTRESOURCEW(chosen.resourceId), RT_ICON);
    if (!icon) return std::nullopt;
    return decoded(decodeIconImage(icon->data));
}

std::optional<gdi::PixelImage> iconFromFile(LPCWSTR devicePath, int cx, int cy) {
    const auto file = readDeviceFile(devicePath);
    if (!file) return std::nullopt;
    const auto entries = parseIcoFile(*file);
    if (!entries) return decoded(std::nullopt);
    return decoded(decodeIconImage((*entries)[chooseIconEntry(*entries, cx, cy)].data));
}

}  // namespace vlt::resources
