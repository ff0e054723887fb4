// What the gallery's dialog procedures were sent, kept for its tests and told on stderr.
#pragma once

#include <windows.h>

// Who received a message: the gallery dialog, a page of its sheet, or the sheet's callback.
enum GallerySource : int { kGalleryDialog = 0, kGalleryPageOne = 1, kGalleryPageTwo = 2, kGallerySheet = 3 };

// The message logged for a call of the sheet's callback; wParam holds the callback's message.
constexpr UINT kGallerySheetCallback = WM_APP;

constexpr int kGalleryTextMax = 64;

struct GalleryEntry {
    int source;
    UINT message;
    WPARAM wParam;
    int controlId;  // WM_COMMAND, WM_NOTIFY and WM_DRAWITEM; 0 otherwise
    UINT code;      // the notification code, or 0
    int detail;     // the item of a list view notice, a key, or the drawn state
    bool hasText;   // false where a text could be told but was null (a cancelled label edit)
    WCHAR text[kGalleryTextMax];
};

// The exported reader: the entries since OnInit and their count.
typedef const GalleryEntry* (*GalleryLogFn)(int* count);
