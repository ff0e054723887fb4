// USER: windows, messages, timers, input focus and capture, system metrics, cursors.
#pragma once

#include "types.h"

// ---- Window styles (also used by resource scripts) ----
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_WINDOWEDGE 0x00000100L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_CAPTIONOKBTN 0x80000000L

// ---- Dialog results (also used by resource scripts) ----
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

#ifndef RC_INVOKED

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

typedef struct tagWNDCLASSW {
    UINT style; WNDPROC lpfnWndProc; int cbClsExtra; int cbWndExtra; HINSTANCE hInstance;
    HICON hIcon; HCURSOR hCursor; HBRUSH hbrBackground; LPCWSTR lpszMenuName; LPCWSTR lpszClassName;
} WNDCLASSW;

typedef struct tagMSG {
    HWND hwnd; UINT message; WPARAM wParam; LPARAM lParam; DWORD time; POINT pt;
} MSG, *LPMSG;

typedef struct tagPAINTSTRUCT {
    HDC hdc; BOOL fErase; RECT rcPaint; BOOL fRestore; BOOL fIncUpdate; BYTE rgbReserved[32];
} PAINTSTRUCT, *LPPAINTSTRUCT;

typedef struct tagCREATESTRUCTW {
    LPVOID lpCreateParams; HINSTANCE hInstance; HMENU hMenu; HWND hwndParent; int cy; int cx;
    int y; int x; LONG style; LPCWSTR lpszName; LPCWSTR lpszClass; DWORD dwExStyle;
} CREATESTRUCTW;

typedef struct tagSTYLESTRUCT {
    DWORD styleOld; DWORD styleNew;
} STYLESTRUCT, *LPSTYLESTRUCT;

// ---- Messages ----
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_SETCURSOR 0x0020
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_STYLECHANGING 0x007C
#define WM_STYLECHANGED 0x007D
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NOTIFY 0x004E
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_TIMER 0x0113
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_MOUSELAST 0x0209
#define WM_CAPTURECHANGED 0x0215
#define WM_USER 0x0400
#define WM_APP 0x8000

#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008

// ---- Virtual keys ----
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_DELETE 0x2E
#define VK_F2 0x71
#define VK_F4 0x73

// ---- Window management ----
#define CW_USEDEFAULT ((int)0x80000000)
#define GWL_WNDPROC (-4)
#define GWL_HINSTANCE (-6)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_USERDATA (-21)
#define GWL_ID (-12)
#define DWL_MSGRESULT 0
#define DWL_DLGPROC 4
#define DWL_USER 8
// The dialog class's window extra bytes; a dialog class of one's own reserves at least these.
#define DLGWINDOWEXTRA 30

#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTBORDER 18
// The OK button of a WS_EX_CAPTIONOKBTN caption.
#define HTOKBUTTON 0x4000

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
#define SW_SHOWNA 8

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOACTIVATE 0x0010
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define HWND_TOP ((HWND)0)
#define HWND_TOPMOST ((HWND)-1)

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

#define SPI_GETWORKAREA 0x0030
#define SPI_GETFONTSMOOTHING 0x004A
#define SPI_SETFONTSMOOTHING 0x004B
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CXSMICON 49
#define SM_CYSMICON 50

#define IDC_ARROW MAKEINTRESOURCEW(32512)
#define IDC_WAIT MAKEINTRESOURCEW(32514)

VLT_API ATOM RegisterClassW(const WNDCLASSW* windowClass);
VLT_API BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);
VLT_API HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                             int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
VLT_API BOOL DestroyWindow(HWND window);
VLT_API BOOL IsWindow(HWND window);
VLT_API BOOL IsWindowVisible(HWND window);
// The window's own state: a disabled ancestor stops the window's input but does not disable it.
VLT_API BOOL IsWindowEnabled(HWND window);
VLT_API BOOL EnableWindow(HWND window, BOOL enable);
VLT_API HWND GetParent(HWND window);
VLT_API LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
VLT_API LRESULT CallWindowProcW(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

VLT_API BOOL GetMessageW(LPMSG msg, HWND window, UINT filterMin, UINT filterMax);
VLT_API BOOL PeekMessageW(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
VLT_API BOOL TranslateMessage(const MSG* msg);
VLT_API LRESULT DispatchMessageW(const MSG* msg);
VLT_API BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
VLT_API LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
VLT_API void PostQuitMessage(int exitCode);

VLT_API UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
VLT_API BOOL KillTimer(HWND window, UINT_PTR id);

VLT_API BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
VLT_API BOOL ValidateRect(HWND window, const RECT* rect);
VLT_API BOOL UpdateWindow(HWND window);
VLT_API HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
VLT_API BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
VLT_API HDC GetDC(HWND window);
VLT_API int ReleaseDC(HWND window, HDC dc);

VLT_API BOOL GetClientRect(HWND window, LPRECT rect);
VLT_API BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);
VLT_API BOOL GetWindowRect(HWND window, LPRECT rect);
VLT_API BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
VLT_API BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
VLT_API BOOL ShowWindow(HWND window, int command);
VLT_API BOOL ScreenToClient(HWND window, LPPOINT point);
VLT_API BOOL ClientToScreen(HWND window, LPPOINT point);

VLT_API HWND SetCapture(HWND window);
VLT_API BOOL ReleaseCapture();
VLT_API HWND GetCapture();
VLT_API HWND SetFocus(HWND window);
VLT_API HWND GetFocus();
// The key as of the input message being handled: the high bit while it is down.
VLT_API SHORT GetKeyState(int virtualKey);

VLT_API LONG GetWindowLongW(HWND window, int index);
VLT_API LONG SetWindowLongW(HWND window, int index, LONG value);
// Pointer-sized slots: a LONG cannot hold a pointer on this platform.
VLT_API LONG_PTR GetWindowLongPtrW(HWND window, int index);
VLT_API LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
VLT_API BOOL SetWindowTextW(HWND window, LPCWSTR text);
VLT_API int GetWindowTextW(HWND window, LPWSTR text, int maxCount);
VLT_API int GetWindowTextLengthW(HWND window);
VLT_API BOOL IsChild(HWND parent, HWND window);

VLT_API BOOL SystemParametersInfoW(UINT action, UINT uiParam, PVOID pvParam, UINT winIni);
VLT_API int GetSystemMetrics(int index);
VLT_API UINT GetDoubleClickTime();
VLT_API HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
VLT_API HCURSOR SetCursor(HCURSOR cursor);

// ---- Rectangles ----
VLT_API BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
VLT_API BOOL SetRectEmpty(LPRECT rect);
VLT_API BOOL IsRectEmpty(const RECT* rect);
VLT_API BOOL PtInRect(const RECT* rect, POINT point);
VLT_API BOOL OffsetRect(LPRECT rect, int dx, int dy);
VLT_API BOOL InflateRect(LPRECT rect, int dx, int dy);
VLT_API BOOL IntersectRect(LPRECT out, const RECT* a, const RECT* b);
VLT_API BOOL UnionRect(LPRECT out, const RECT* a, const RECT* b);
VLT_API BOOL EqualRect(const RECT* a, const RECT* b);

#endif  // RC_INVOKED
