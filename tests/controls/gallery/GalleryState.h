// The gallery's module-wide state: one gallery is open at a time, as it is modal.
#pragma once

#include <commctrl.h>
#include <windows.h>

struct GalleryState {
    HINSTANCE instance;
    HIMAGELIST listImages;  // made and destroyed by the dialog; the list view only borrows it
    int ticks;
    int swatchColour;  // index into the swatch's colours
};

extern GalleryState gGallery;
