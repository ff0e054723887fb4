// An image list: icons of one size, each a copy of the icon it was given.
#pragma once

#include <windows.h>

#include <vector>

namespace vlt::controls {

class ImageList {
public:
    ImageList(int cx, int cy) : cx_(cx), cy_(cy) {}
    ~ImageList();
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;

    // Null for a handle that names no live image list (destroyed already, or never made).
    static ImageList* fromHandle(HIMAGELIST handle);
    static HIMAGELIST create(int cx, int cy);
    static bool destroy(HIMAGELIST handle);
    static int liveCount();

    int width() const { return cx_; }
    int height() const { return cy_; }
    int count() const { return int(icons_.size()); }
    // -1 appends; returns the index used, or -1 when `index` is out of range or the icon is none.
    int replace(int index, HICON icon);
    bool remove(int index);
    bool draw(int index, HDC dc, int x, int y) const;

private:
    HICON copyAtSize(HICON icon) const;

    int cx_;
    int cy_;
    std::vector<HICON> icons_;
};

}  // namespace vlt::controls
