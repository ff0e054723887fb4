#include <windows.h>
#include <aygshell.h>

// Desktop LoadImageW reads the file into a DIB section just as the device's shell does.
extern "C" HBITMAP SHLoadDIBitmap(LPCWSTR fileName) {
    return static_cast<HBITMAP>(LoadImageW(nullptr, fileName, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}
