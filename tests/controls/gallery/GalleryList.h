// The gallery's list view: a few named sizes with pictures, in report or list view.
#pragma once

#include <commctrl.h>
#include <windows.h>

void FillGalleryList(HWND list);
void ReleaseGalleryList(HWND list);
// Switches between report and list view by the window style, as a newcomer's code would.
void ToggleGalleryView(HWND list);
// The answer to LVN_ENDLABELEDITW: keep a new label unless it is empty.
BOOL AcceptLabel(const NMLVDISPINFOW& info);
