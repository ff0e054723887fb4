// A two-page property sheet opened from the gallery; broken, its second page names a template
// the module does not have, so the sheet cannot be shown.
#pragma once

#include <windows.h>

INT_PTR RunGallerySheet(HWND owner, bool broken);
