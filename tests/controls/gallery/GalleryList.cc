/*
 * Fills the gallery's list view with two columns, six rows and a two-icon image list, frees those
 * images again, and flips the view between report and list by rewriting the window style. The
 * image list lives in gGallery.listImages from FillGalleryList until ReleaseGalleryList, which
 * detaches it from the list view before destroying it.
 */
#include "GalleryList.h"

#include "GalleryState.h"
#include "resource.h"

#include <iterator>

namespace {

constexpr int kPictureSize = 16;

struct Column {
    const WCHAR* title;
    int width;
    int format;
};

constexpr Column kColumns[] = {
    {u"Name", 110, LVCFMT_LEFT},
    {u"Size", 96, LVCFMT_RIGHT},
};

struct Row {
    const WCHAR* name;
    const WCHAR* size;
    int picture;
};

constexpr Row kRows[] = {
    {u"Star", u"16 px", 0}, {u"Leaf", u"2 kB", 1}, {u"Comet", u"700 B", 0}, {u"Fern", u"12 kB", 1},
    {u"Moon", u"1 MB", 0},  {u"Oak", u"48 B", 1},
};

HIMAGELIST makePictures() {
    // The list holds 16 by 16 pictures in 4-bit colour with a mask, has room for 2 and does not
    // grow.
    HIMAGELIST images = ImageList_Create(kPictureSize, kPictureSize, ILC_COLOR4 | ILC_MASK, 2, 0);
    for (int icon : {IDI_GALLERY_STAR, IDI_GALLERY_LEAF}) {
        HICON loaded = LoadIconW(gGallery.instance, MAKEINTRESOURCEW(icon));
        // An index of -1 appends, so the star gets index 0 and the leaf index 1, the values
        // Row.picture uses.
        ImageList_ReplaceIcon(images, -1, loaded);
        DestroyIcon(loaded);
    }
    return images;
}

void addColumn(HWND list, int index, const Column& column) {
    LVCOLUMNW info{};
    // LVCF_SUBITEM ties column i to subitem i, so the Size column shows the subitem 1 that addRow
    // sets.
    info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    info.fmt = column.format;
    info.cx = column.width;
    info.pszText = const_cast<LPWSTR>(column.title);
    info.iSubItem = index;
    SendMessageW(list, LVM_INSERTCOLUMNW, index, LPARAM(&info));
}

void addRow(HWND list, int index, const Row& row) {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = index;
    item.pszText = const_cast<LPWSTR>(row.name);
    item.iImage = row.picture;
    SendMessageW(list, LVM_INSERTITEMW, 0, LPARAM(&item));
    // The second send sets subitem 1 on the same row; narrowing the mask to text leaves the image
    // set above untouched.
    item.mask = LVIF_TEXT;
    item.iSubItem = 1;
    item.pszText = const_cast<LPWSTR>(row.size);
    SendMessageW(list, LVM_SETITEMW, 0, LPARAM(&item));
}

}  // namespace

void FillGalleryList(HWND list) {
    gGallery.listImages = makePictures();
    SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, LPARAM(gGallery.listImages));
    // The mask and the value name the same single flag, so full-row select turns on and all other
    // extended styles stay as they were.
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    for (int i = 0; i < int(std::size(kColumns)); ++i) addColumn(list, i, kColumns[i]);
    // Rows go in one after another, so each row's index equals its position in kRows.
    for (int i = 0; i < int(std::size(kRows)); ++i) addRow(list, i, kRows[i]);
}

void ReleaseGalleryList(HWND list) {
    // Detaching comes before destroying, so the list view never holds a freed image list.
    SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, 0);
    ImageList_Destroy(gGallery.listImages);
    gGallery.listImages = nullptr;
}

void ToggleGalleryView(HWND list) {
    const LONG style = GetWindowLongW(list, GWL_STYLE);
    // Report becomes list; any other view, icon view included, becomes report.
    const LONG view = (style & LVS_TYPEMASK) == LVS_REPORT ? LVS_LIST : LVS_REPORT;
    SetWindowLongW(list, GWL_STYLE, (style & ~LVS_TYPEMASK) | view);
}

// Null text means the edit was cancelled, and empty text is refused as well; both give FALSE.
BOOL AcceptLabel(const NMLVDISPINFOW& info) { return info.item.pszText && info.item.pszText[0]; }
