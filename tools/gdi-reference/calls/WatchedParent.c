#include "WatchedParent.h"

#include <string.h>

static CallLog* watchedLog;
static ParentObserver watchedObserver;

static LRESULT CALLBACK watchedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT answer = 0;
    if (watchedObserver && watchedObserver(watchedLog, message, wParam, lParam, &answer)) return answer;
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerCallClass(const WCHAR* name, WNDPROC procedure) {
    WNDCLASSW windowClass;
    memset(&windowClass, 0, sizeof windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.lpszClassName = name;
    RegisterClassW(&windowClass);  /* refused, harmlessly, when the name is taken already */
}

HWND watchedParentOpen(CallLog* log, ParentObserver observer) {
    registerCallClass(TEXT("CallTableParent"), watchedProc);
    watchedLog = log;
    watchedObserver = observer;
    return CreateWindowExW(0, TEXT("CallTableParent"), TEXT(""), WS_OVERLAPPED, 0, 0, 240, 200, NULL, NULL,
                           NULL, NULL);
}

void watchedParentClose(HWND parent) {
    watchedObserver = NULL;
    DestroyWindow(parent);
}

HWND watchedChild(HWND parent, const WCHAR* windowClass, DWORD style, int id, int height) {
    return CreateWindowExW(0, windowClass, TEXT(""), WS_CHILD | style, 0, 0, 200, height, parent,
                           (HMENU)(INT_PTR)id, NULL, NULL);
}
