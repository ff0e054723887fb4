#include "controls/ImageList.h"

#include "gdi/GdiFactory.h"

#include <commctrl.h>

#include <unordered_set>

namespace vlt::controls {

namespace {

std::unordered_set<ImageList*>& liveLists() {
    static std::unordered_set<ImageList*> lists;
    return lists;
}

// The icon drawn at the list's size over a plain backdrop.
std::vector<uint32_t> drawOver(HICON icon, int cx, int cy, COLORREF backdrop) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = cx;
    info.bmiHeader.biHeight = -cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<uint32_t> pixels(size_t(cx) * size_t(cy));
    if (bitmap && bits) {
        HGDIOBJ previous = SelectObject(dc, bitmap);
        RECT all{0, 0, cx, cy};
        HBRUSH brush = CreateSolidBrush(backdrop);
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        DrawIconEx(dc, 0, 0, icon, cx, cy, 0, nullptr, DI_NORMAL);
        const auto* source = static_cast<const uint32_t*>(bits);
        pixels.assign(source, source + pixels.size());
        SelectObject(dc, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(dc);
    return pixels;
}

}  // namespace

ImageList::~ImageList() {
    for (HICON icon : icons_) DestroyIcon(icon);
}

ImageList* ImageList::fromHandle(HIMAGELIST handle) {
    auto* list = reinterpret_cast<ImageList*>(handle);
    return liveLists().count(list) ? list : nullptr;
}

HIMAGELIST ImageList::create(int cx, int cy) {
    if (cx <= 0 || cy <= 0) return nullptr;
    auto* list = new ImageList(cx, cy);
    liveLists().insert(list);
    return reinterpret_cast<HIMAGELIST>(list);
}

bool ImageList::destroy(HIMAGELIST handle) {
    ImageList* list = fromHandle(handle);
    if (!list) return false;
    liveLists().erase(list);
    delete list;
    return true;
}

int ImageList::liveCount() {
    return int(liveLists().size());
}

// Drawn over white and over black: where both agree the pixel is opaque, elsewhere transparent.
HICON ImageList::copyAtSize(HICON icon) const {
    gdi::PixelImage image;
    image.width = cx_;
    image.height = cy_;
    image.sourceBitCount = 32;
    std::vector<uint32_t> overWhite = drawOver(icon, cx_, cy_, RGB(255, 255, 255));
    std::vector<uint32_t> overBlack = drawOver(icon, cx_, cy_, RGB(0, 0, 0));
    image.pixels.resize(overBlack.size());
    image.mask.resize(overBlack.size());
    for (size_t i = 0; i < overBlack.size(); ++i) {
        bool opaque = (overWhite[i] & 0xFFFFFF) == (overBlack[i] & 0xFFFFFF);
        image.pixels[i] = opaque ? (overBlack[i] | 0xFF000000u) : 0;
        image.mask[i] = opaque ? 0 : 1;
    }
    return gdi::createIconFromImage(image);
}

int ImageList::replace(int index, HICON icon) {
    if (!icon || index < -1 || index >= count()) return -1;
    HICON copy = copyAtSize(icon);
    if (!copy) return -1;
    if (index == -1) {
        icons_.push_back(copy);
        return count() - 1;
    }
    DestroyIcon(icons_[size_t(index)]);
    icons_[size_t(index)] = copy;
    return index;
}

bool ImageList::remove(int index) {
    if (index == -1) {
        for (HICON icon : icons_) DestroyIcon(icon);
        icons_.clear();
        return true;
    }
    if (index < 0 || index >= count()) return false;
    DestroyIcon(icons_[size_t(index)]);
    icons_.erase(icons_.begin() + index);
    return true;
}

bool ImageList::draw(int index, HDC dc, int x, int y) const {
    if (index < 0 || index >= count()) return false;
    return DrawIconEx(dc, x, y, icons_[size_t(index)], cx_, cy_, 0, nullptr, DI_NORMAL);
}

}  // namespace vlt::controls

using vlt::controls::ImageList;

VLT_API HIMAGELIST ImageList_Create(int cx, int cy, UINT, int, int) {
    return ImageList::create(cx, cy);
}

VLT_API BOOL ImageList_Destroy(HIMAGELIST list) {
    return ImageList::destroy(list);
}

VLT_API int ImageList_ReplaceIcon(HIMAGELIST handle, int index, HICON icon) {
    ImageList* list = ImageList::fromHandle(handle);
    return list ? list->replace(index, icon) : -1;
}

VLT_API int ImageList_AddIcon(HIMAGELIST handle, HICON icon) {
    return ImageList_ReplaceIcon(handle, -1, icon);
}

VLT_API BOOL ImageList_Remove(HIMAGELIST handle, int index) {
    ImageList* list = ImageList::fromHandle(handle);
    return list && list->remove(index);
}

VLT_API int ImageList_GetImageCount(HIMAGELIST handle) {
    ImageList* list = ImageList::fromHandle(handle);
    return list ? list->count() : 0;
}

VLT_API BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy) {
    ImageList* list = ImageList::fromHandle(handle);
    if (!list || !cx || !cy) return FALSE;
    *cx = list->width();
    *cy = list->height();
    return TRUE;
}

VLT_API BOOL ImageList_Draw(HIMAGELIST handle, int index, HDC dc, int x, int y, UINT) {
    ImageList* list = ImageList::fromHandle(handle);
    return list && list->draw(index, dc, x, y);
}
