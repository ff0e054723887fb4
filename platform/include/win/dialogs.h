// Dialog manager, message boxes, and the messages and styles of the standard controls.
#pragma once

#include "types.h"

// ---- Dialog styles ----
#define DS_ABSALIGN 0x01L
// Style bits that combine with OR. DS_SHELLFONT is DS_SETFONT plus one more bit, so a test for
// DS_SETFONT also matches it.
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L
#define DS_SETFOREGROUND 0x200L
#define DS_CONTROL 0x400L
#define DS_CENTER 0x800L
#define DS_SHELLFONT (DS_SETFONT | 0x8)

// ---- Button ----
#define BS_PUSHBUTTON 0x00000000L
// Button kinds are values in the low four bits, not flags. Compare style & BS_TYPEMASK with one of
// them, because BS_AUTOCHECKBOX (3) holds the bits of both BS_DEFPUSHBUTTON (1) and BS_CHECKBOX
// (2). BS_NOTIFY and BS_LEFTTEXT lie outside the mask and combine with any kind.
#define BS_DEFPUSHBUTTON 0x00000001L
#define BS_CHECKBOX 0x00000002L
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_RADIOBUTTON 0x00000004L
#define BS_3STATE 0x00000005L
#define BS_AUTO3STATE 0x00000006L
#define BS_GROUPBOX 0x00000007L
#define BS_AUTORADIOBUTTON 0x00000009L
#define BS_OWNERDRAW 0x0000000BL
#define BS_NOTIFY 0x00004000L
#define BS_TYPEMASK 0x0000000FL
#define BS_LEFTTEXT 0x00000020L

// ---- Static ----
#define SS_LEFT 0x00000000L
// Static kinds are values under SS_TYPEMASK, so SS_BITMAP (0x0E) and SS_LEFTNOWORDWRAP (0x0C) must
// be compared, not tested bit by bit. The flags from SS_NOPREFIX up lie above the mask.
#define SS_CENTER 0x00000001L
#define SS_RIGHT 0x00000002L
#define SS_ICON 0x00000003L
#define SS_BITMAP 0x0000000EL
#define SS_LEFTNOWORDWRAP 0x0000000CL
#define SS_TYPEMASK 0x0000001FL
#define SS_NOPREFIX 0x00000080L
#define SS_NOTIFY 0x00000100L
#define SS_CENTERIMAGE 0x00000200L
#define SS_EDITCONTROL 0x00002000L

// ---- Edit ----
#define ES_LEFT 0x0000L
// ES_LEFT is zero and so is the alignment when none is given. The styles from ES_MULTILINE up are
// single bits that combine.
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_UPPERCASE 0x0008L
#define ES_LOWERCASE 0x0010L
#define ES_PASSWORD 0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NOHIDESEL 0x0100L
#define ES_READONLY 0x0800L
#define ES_WANTRETURN 0x1000L
#define ES_NUMBER 0x2000L

// ---- Combo box ----
#define CBS_SIMPLE 0x0001L
// The three combo kinds share the low two bits, and CBS_DROPDOWNLIST (3) equals CBS_SIMPLE |
// CBS_DROPDOWN, so read the kind with style & 3 and compare.
#define CBS_DROPDOWN 0x0002L
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_OWNERDRAWFIXED 0x0010L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_OEMCONVERT 0x0080L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#define CBS_NOINTEGRALHEIGHT 0x0400L
#define CBS_DISABLENOSCROLL 0x0800L
#define CBS_UPPERCASE 0x2000L
#define CBS_LOWERCASE 0x4000L

// ---- Message box ----
#define MB_OK 0x00000000L
// Button sets are values under MB_TYPEMASK, and icons are values in the next four bits.
// MB_ICONEXCLAMATION (0x30) holds the bits of both 0x10 and 0x20, so icons too are compared, not
// tested as flags. MB_OK, MB_DEFBUTTON1 and MB_APPLMODAL are zero and apply when nothing else is
// given.
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONHAND 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONASTERISK 0x00000040L
// Aliases with the same values as the older icon names.
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_APPLMODAL 0x00000000L
#define MB_SETFOREGROUND 0x00010000L
#define MB_TOPMOST 0x00040000L

// Everything above stays visible to the resource compiler; the messages, structures and calls
// below are hidden when RC_INVOKED is defined.
#define IDC_STATIC (-1)

#ifndef RC_INVOKED

// ---- Dialog messages ----
#define DM_GETDEFID (WM_USER + 0)
// The dialog messages are offsets from WM_USER. DC_HASDEFID marks a DM_GETDEFID result as carrying
// a default id.
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B
#define WM_NEXTDLGCTL 0x0028
#define WM_DRAWITEM 0x002B
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_GETDLGCODE 0x0087
#define WM_CTLCOLORSTATIC 0x0138
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORBTN 0x0135

// Bits that a control's WM_GETDLGCODE reply combines with OR.
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// ---- Button messages and notifications ----
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
// BST_PUSHED and BST_FOCUS are bits beside the check state, so a state can read BST_CHECKED |
// BST_FOCUS = 0x0009. Mask with 0x0003 before comparing it with BST_CHECKED.
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008
#define BN_CLICKED 0
#define BN_DOUBLECLICKED 5
#define BN_SETFOCUS 6
#define BN_KILLFOCUS 7

// ---- Static messages ----
#define STM_SETICON 0x0170
#define STM_GETICON 0x0171
// Notification codes repeat across classes: BN_CLICKED and STN_CLICKED are both 0, so a code has
// meaning only together with the class of the control that sent it.
#define STN_CLICKED 0

// ---- Edit messages and notifications ----
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_GETLINECOUNT 0x00BA
#define EM_REPLACESEL 0x00C2
#define EM_LIMITTEXT 0x00C5
// Another name for EM_LIMITTEXT, with the same message value.
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_GETLIMITTEXT 0x00D5
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_MAXTEXT 0x0501

// ---- Combo box messages and notifications ----
#define CB_GETEDITSEL 0x0140
#define CB_LIMITTEXT 0x0141
#define CB_SETEDITSEL 0x0142
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
// Combo box results are zero for success and negative for failure, so check for these values
// before using a result as an index.
#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)
// Shares -1 with CB_ERR, but it is a notification code, not a message result.
#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

// ---- Owner drawing ----
#define ODT_BUTTON 4
// ODA_ and ODS_ values are bits that combine in DRAWITEMSTRUCT's itemAction and itemState;
// ODT_BUTTON goes in its CtlType.
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004
#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_CHECKED 0x0008
#define ODS_FOCUS 0x0010

typedef struct tagDRAWITEMSTRUCT {
    UINT CtlType; UINT CtlID; UINT itemID; UINT itemAction; UINT itemState;
    HWND hwndItem; HDC hDC; RECT rcItem; ULONG_PTR itemData;
} DRAWITEMSTRUCT, *LPDRAWITEMSTRUCT;

typedef struct tagNMHDR { HWND hwndFrom; UINT_PTR idFrom; UINT code; } NMHDR, *LPNMHDR;

// ---- Dialog templates (2-byte packed, as stored in resources) ----
#pragma pack(push, 2)
typedef struct {
    // Packed to 2 bytes, this header is 18 bytes (4 + 4 + 2 + 4 × 2). Natural alignment would pad
    // it to 20 and shift the items that follow it in a resource.
    DWORD style; DWORD dwExtendedStyle; WORD cdit; short x; short y; short cx; short cy;
} DLGTEMPLATE, *LPDLGTEMPLATEW;
typedef const DLGTEMPLATE* LPCDLGTEMPLATEW;
typedef struct {
    // Also 18 bytes when packed (4 + 4 + 4 × 2 + 2).
    DWORD style; DWORD dwExtendedStyle; short x; short y; short cx; short cy; WORD id;
} DLGITEMTEMPLATE;
#pragma pack(pop)
typedef DLGTEMPLATE* LPDLGTEMPLATE;
typedef const DLGTEMPLATE* LPCDLGTEMPLATE;

// Returns INT_PTR, the type the DialogBox calls return and EndDialog takes.
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// The Indirect forms take a template in memory and the others name one in instance. The DialogBox
// forms return INT_PTR and the CreateDialog forms return an HWND.
VLT_API INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                                        DLGPROC dialogProc, LPARAM initParam);
VLT_API HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                                        DLGPROC dialogProc, LPARAM initParam);
VLT_API INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND owner, DLGPROC dialogProc,
                                LPARAM initParam);
VLT_API HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND owner, DLGPROC dialogProc,
                                LPARAM initParam);
VLT_API BOOL EndDialog(HWND dialog, INT_PTR result);
VLT_API HWND GetDlgItem(HWND dialog, int id);
VLT_API int GetDlgCtrlID(HWND control);
VLT_API BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
VLT_API UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int bufferMax);
VLT_API UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
VLT_API BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
VLT_API LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
VLT_API BOOL CheckDlgButton(HWND dialog, int id, UINT check);
VLT_API UINT IsDlgButtonChecked(HWND dialog, int id);
VLT_API BOOL MapDialogRect(HWND dialog, LPRECT rect);
VLT_API LONG GetDialogBaseUnits();
VLT_API HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
VLT_API HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
VLT_API BOOL IsDialogMessageW(HWND dialog, LPMSG msg);
VLT_API LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// type combines one MB_ button set, one icon and the other MB_ flags with OR.
VLT_API int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

#endif  // RC_INVOKED
