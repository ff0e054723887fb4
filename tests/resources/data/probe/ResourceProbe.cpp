// A module with nothing but resources, for the resource call tests.
#include <windows.h>

extern "C" BOOL DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
