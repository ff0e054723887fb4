// The gallery dialog: one of every control kind, each doing something a person can see.
#pragma once

#include <windows.h>

// Runs the gallery modally over `owner`; returns IDOK or IDCANCEL.
INT_PTR OpenGallery(HWND owner);
