// GDI: device contexts, bitmaps, pens, brushes, fonts, drawing and text.
#pragma once

#include "types.h"

#ifndef RC_INVOKED

// ---- Objects ----
#define OBJ_PEN 1
// Kinds that GetObjectType reports; a memory DC has its own kind apart from OBJ_DC.
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_MEMDC 10

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

#define PS_SOLID 0
#define PS_DASH 1
#define PS_NULL 5

// Brush styles for LOGBRUSH.lbStyle. They share the BS_ prefix, and the value 0, with button
// styles, so the field being set, not the name, says which is meant.
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL

// SetBkMode accepts only these two values; for any other mode it returns 0 and leaves the DC's
// mode unchanged.
#define TRANSPARENT 1
#define OPAQUE 2

// Raster operation codes for BitBlt, StretchBlt and PatBlt, passed as whole values.
#define SRCCOPY 0x00CC0020
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define PATCOPY 0x00F00021
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062
#define NOTSRCCOPY 0x00330008
#define DSTINVERT 0x00550009
#define PATINVERT 0x005A0049

#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4

// Results of the clipping calls; ERROR is 0, so a result of 0 means failure.
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2

// All bits set, a value no RGB colour reaches because its top byte is set. The text colour getters
// and setters return it when the handle names no DC.
#define CLR_INVALID 0xFFFFFFFF

typedef struct tagBITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
} BITMAP, *PBITMAP, *LPBITMAP;

// Bytes run blue, green, red, the reverse of a COLORREF's low three bytes in memory.
typedef struct tagRGBQUAD { BYTE rgbBlue; BYTE rgbGreen; BYTE rgbRed; BYTE rgbReserved; } RGBQUAD;

#pragma pack(push, 2)
// With 2-byte packing this header is 14 bytes (2 + 4 + 2 + 2 + 4), as in a bitmap file; natural
// alignment would pad after bfType and make it 16.
typedef struct tagBITMAPFILEHEADER {
    WORD bfType; DWORD bfSize; WORD bfReserved1; WORD bfReserved2; DWORD bfOffBits;
} BITMAPFILEHEADER;
#pragma pack(pop)

// 40 bytes with no padding; a negative biHeight marks rows stored top-down.
typedef struct tagBITMAPINFOHEADER {
    DWORD biSize; LONG biWidth; LONG biHeight; WORD biPlanes; WORD biBitCount;
    DWORD biCompression; DWORD biSizeImage; LONG biXPelsPerMeter; LONG biYPelsPerMeter;
    DWORD biClrUsed; DWORD biClrImportant;
} BITMAPINFOHEADER, *PBITMAPINFOHEADER, *LPBITMAPINFOHEADER;

// bmiColors is declared with one entry, but a colour table follows the header in the same block,
// so a BITMAPINFO with a table is larger than sizeof(BITMAPINFO).
typedef struct tagBITMAPINFO { BITMAPINFOHEADER bmiHeader; RGBQUAD bmiColors[1]; } BITMAPINFO, *PBITMAPINFO, *LPBITMAPINFO;

#define BI_RGB 0
#define BI_RLE8 1
#define BI_RLE4 2
#define BI_BITFIELDS 3
#define DIB_RGB_COLORS 0

typedef struct tagLOGPEN { UINT lopnStyle; POINT lopnWidth; COLORREF lopnColor; } LOGPEN;
typedef struct tagLOGBRUSH { UINT lbStyle; COLORREF lbColor; ULONG_PTR lbHatch; } LOGBRUSH;

#define LF_FACESIZE 32
typedef struct tagLOGFONTW {
    LONG lfHeight; LONG lfWidth; LONG lfEscapement; LONG lfOrientation; LONG lfWeight;
    BYTE lfItalic; BYTE lfUnderline; BYTE lfStrikeOut; BYTE lfCharSet; BYTE lfOutPrecision;
    BYTE lfClipPrecision; BYTE lfQuality; BYTE lfPitchAndFamily; WCHAR lfFaceName[LF_FACESIZE];
} LOGFONTW, *LPLOGFONTW;
// GetTextMetricsW reports FW_NORMAL as the weight of a font whose lfWeight is 0.
#define FW_NORMAL 400
#define DEFAULT_CHARSET 1
#define NONANTIALIASED_QUALITY 3
#define FW_BOLD 700
#define DEFAULT_QUALITY 0
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4

// GetTextMetricsW zeroes this structure, fills it from the font's cell metrics and logical record,
// and sets both digitized aspects to 96. tmExternalLeading, tmOverhang and tmCharSet stay 0.
typedef struct tagTEXTMETRICW {
    LONG tmHeight; LONG tmAscent; LONG tmDescent; LONG tmInternalLeading; LONG tmExternalLeading;
    LONG tmAveCharWidth; LONG tmMaxCharWidth; LONG tmWeight; LONG tmOverhang;
    LONG tmDigitizedAspectX; LONG tmDigitizedAspectY; WCHAR tmFirstChar; WCHAR tmLastChar;
    WCHAR tmDefaultChar; WCHAR tmBreakChar; BYTE tmItalic; BYTE tmUnderlined; BYTE tmStruckOut;
    BYTE tmPitchAndFamily; BYTE tmCharSet;
} TEXTMETRICW, *LPTEXTMETRICW;
// TMPF_ bits sit in the low nibble of a pitch-and-family byte and FF_ values in the high nibble,
// so a byte holds one family ORed with any pitch bits.
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

VLT_API HDC CreateCompatibleDC(HDC dc);
VLT_API BOOL DeleteDC(HDC dc);
VLT_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
VLT_API BOOL DeleteObject(HGDIOBJ object);
VLT_API HGDIOBJ GetStockObject(int index);
VLT_API int GetObjectW(HGDIOBJ object, int size, LPVOID out);
VLT_API DWORD GetObjectType(HGDIOBJ object);
VLT_API HGDIOBJ GetCurrentObject(HDC dc, UINT type);

VLT_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits);
VLT_API HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
VLT_API HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits,
                                 HANDLE section, DWORD offset);

VLT_API HPEN CreatePen(int style, int width, COLORREF color);
VLT_API HBRUSH CreateSolidBrush(COLORREF color);
VLT_API HFONT CreateFontIndirectW(const LOGFONTW* font);

// ---- Drawing ----
VLT_API COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
VLT_API COLORREF GetPixel(HDC dc, int x, int y);
VLT_API BOOL Polyline(HDC dc, const POINT* points, int count);
VLT_API BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
VLT_API BOOL LineTo(HDC dc, int x, int y);
VLT_API BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
VLT_API BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
VLT_API BOOL Polygon(HDC dc, const POINT* points, int count);
VLT_API int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
VLT_API BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
VLT_API BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
VLT_API BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                        int srcWidth, int srcHeight, DWORD rop);
VLT_API int SetStretchBltMode(HDC dc, int mode);
VLT_API int GetStretchBltMode(HDC dc);

// ---- Text ----
#define DT_TOP 0x00000000
// DT_TOP and DT_LEFT are 0 and apply when no other placement is given. DrawTextW clears
// DT_WORDBREAK under DT_SINGLELINE and applies DT_VCENTER and DT_BOTTOM only with DT_SINGLELINE.
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP 0x00000100
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_EDITCONTROL 0x00002000
#define DT_END_ELLIPSIS 0x00008000

// ExtTextOutW fills the given rectangle with the background colour under ETO_OPAQUE and clips to
// it under ETO_CLIPPED; neither does anything without a rectangle.
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

// Each setter returns the value it replaced.
VLT_API int SetBkMode(HDC dc, int mode);
VLT_API int GetBkMode(HDC dc);
VLT_API COLORREF SetTextColor(HDC dc, COLORREF color);
VLT_API COLORREF GetTextColor(HDC dc);
VLT_API COLORREF SetBkColor(HDC dc, COLORREF color);
VLT_API COLORREF GetBkColor(HDC dc);
// Returns the text's height measured from the top of rect (one line's height for an empty text),
// or 0 when the DC, text or rect is missing. Under DT_CALCRECT it resizes rect instead of drawing.
VLT_API int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format);
VLT_API BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text,
                         UINT count, const INT* dx);
// Fails for a negative count, which DrawTextW accepts.
VLT_API BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, LPSIZE size);
VLT_API BOOL GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics);

// ---- Icons ----
#define DI_MASK 0x0001
#define DI_IMAGE 0x0002
#define DI_NORMAL 0x0003

typedef struct _ICONINFO {
    BOOL fIcon; DWORD xHotspot; DWORD yHotspot; HBITMAP hbmMask; HBITMAP hbmColor;
} ICONINFO, *PICONINFO;

VLT_API HICON CreateIconIndirect(PICONINFO info);
VLT_API BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step,
                        HBRUSH flickerFreeBrush, UINT flags);
VLT_API BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
VLT_API BOOL DestroyIcon(HICON icon);

// ---- Clipping ----
VLT_API int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
VLT_API int GetClipBox(HDC dc, LPRECT rect);
VLT_API int SaveDC(HDC dc);
VLT_API BOOL RestoreDC(HDC dc, int saved);

#endif  // RC_INVOKED
