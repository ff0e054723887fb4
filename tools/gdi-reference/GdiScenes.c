#include "GdiScenes.h"

#include <math.h>
#include <string.h>

enum { kCell = 36, kColumns = 12, kDirections = 72 };

static void drawWithPen(HDC dc, int width, COLORREF color, const POINT* points, int count) {
    HPEN pen = CreatePen(PS_SOLID, width, color);
    HGDIOBJ previous = SelectObject(dc, pen);
    Polyline(dc, points, count);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

/* One line a cell, every 5 degrees; `parameter` is the width, plus 1000 to draw inwards. */
static void fanOfLines(HDC dc, int parameter, int inwards) {
    int i;
    for (i = 0; i < kDirections; ++i) {
        double angle = i * 3.14159265358979323846 / 36;
        POINT centre;
        POINT end;
        centre.x = (i % kColumns) * kCell + kCell / 2;
        centre.y = (i / kColumns) * kCell + kCell / 2;
        end.x = centre.x + (int)floor(11 * cos(angle) + 0.5);
        end.y = centre.y + (int)floor(11 * sin(angle) + 0.5);
        {
            POINT points[2];
            points[0] = inwards ? end : centre;
            points[1] = inwards ? centre : end;
            drawWithPen(dc, parameter, RGB(0, 0, 128), points, 2);
        }
    }
}

static void linesOutwards(HDC dc, int width) { fanOfLines(dc, width, 0); }
static void linesInwards(HDC dc, int width) { fanOfLines(dc, width, 1); }

static void polylineJoins(HDC dc, int width) {
    static const POINT sharp[] = {{10, 100}, {40, 10}, {70, 100}, {75, 20}, {110, 21}, {60, 60}};
    static const POINT shallow[] = {{130, 60}, {160, 50}, {190, 45}, {220, 46}, {250, 52}, {280, 70}};
    static const POINT square[] = {{20, 120}, {100, 120}, {100, 180}, {20, 180}, {20, 120}};
    drawWithPen(dc, width, RGB(200, 0, 0), sharp, 6);
    drawWithPen(dc, width, RGB(0, 120, 0), shallow, 6);
    drawWithPen(dc, width, RGB(0, 0, 0), square, 5);
}

/* Pens of width 13 to 40, one a cell: a slanted polyline with a sharp join, and a dot. */
static void widePolylines(HDC dc, int parameter) {
    int width;
    (void)parameter;
    for (width = 13; width <= 40; ++width) {
        int i = width - 13;
        int x = (i % 7) * 90 + 45;
        int y = (i / 7) * 90 + 45;
        POINT points[3];
        POINT dot[2];
        points[0].x = x - 26 + i % 5;
        points[0].y = y + 14 - i % 4;
        points[1].x = x + 2 - i % 3;
        points[1].y = y - 22 + i % 6;
        points[2].x = x + 12 + i % 7;
        points[2].y = y + 24 - i % 2;
        dot[0].x = dot[1].x = x + 30;
        dot[0].y = dot[1].y = y - 30;
        drawWithPen(dc, width, RGB(40 * (i % 6), 150, 255 - 9 * i), points, 3);
        drawWithPen(dc, width / 3, RGB(200, 0, 0), dot, 2);
    }
}

static void farSegments(HDC dc, int width) {
    static const POINT across[] = {{-100000, -5000}, {100000, 5000}};
    static const POINT huge[] = {{-2000000000, 10}, {2000000000, 90}};
    static const POINT offSurface[] = {{-50000, 300}, {50000, 320}};
    static const POINT tilted[] = {{-300, -1000}, {400, 1200}};
    drawWithPen(dc, width, RGB(0, 0, 160), across, 2);
    drawWithPen(dc, width, RGB(160, 0, 0), huge, 2);
    drawWithPen(dc, width, RGB(0, 160, 0), offSurface, 2);
    drawWithPen(dc, width, RGB(90, 90, 0), tilted, 2);
}

/* Segments tens of millions of pixels long crossing the surface: what lands inside must be
 * what the whole line would light there. The steep one is shorter because Wine drops a wide
 * segment 10^8 rows tall. */
static void longSegments(HDC dc, int width) {
    static const POINT shallow[] = {{-60000000, -19999950}, {60000003, 20000051}};
    static const POINT steep[] = {{-2499900, -5000000}, {2500103, 5000001}};
    static const POINT halfway[] = {{-33554432, -16777115}, {33554432, 16777317}};
    static const POINT backwards[] = {{50000000, 10000150}, {-50000000, -9999850}};
    static const POINT steepHalfway[] = {{8388628, 16777216}, {-8388588, -16777216}};
    drawWithPen(dc, width, RGB(0, 90, 90), shallow, 2);
    drawWithPen(dc, width, RGB(90, 0, 90), steep, 2);
    drawWithPen(dc, width, RGB(200, 100, 0), halfway, 2);
    drawWithPen(dc, width, RGB(0, 0, 160), backwards, 2);
    drawWithPen(dc, width, RGB(160, 0, 0), steepHalfway, 2);
}

static void fillRects(HDC dc, int parameter) {
    static const RECT rects[] = {{5, 5, 60, 40}, {50, 30, 51, 90}, {70, 10, 70, 50}, {90, 60, 80, 50},
                                 {-20, 80, 30, 130}, {100, 100, 200000, 120}};
    int i;
    (void)parameter;
    for (i = 0; i < (int)(sizeof rects / sizeof rects[0]); ++i) {
        HBRUSH brush = CreateSolidBrush(RGB(40 * i, 255 - 30 * i, 100));
        FillRect(dc, &rects[i], brush);
        DeleteObject(brush);
    }
}

/* A DIB section of `bits` per pixel holding a pattern of stripes and a gradient. */
static HBITMAP patternSurface(HDC dc, int bits, int width, int height) {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info;
    void* pixels = NULL;
    HBITMAP bitmap;
    HDC memory;
    HGDIOBJ previous;
    int x;
    int y;
    memset(&info, 0, sizeof info);
    info.header.biSize = sizeof info.header;
    info.header.biWidth = width;
    info.header.biHeight = -height;
    info.header.biPlanes = 1;
    info.header.biBitCount = (WORD)bits;
    info.header.biCompression = BI_RGB;
    info.colors[1].rgbRed = info.colors[1].rgbGreen = info.colors[1].rgbBlue = 255;
    bitmap = CreateDIBSection(dc, (BITMAPINFO*)&info, DIB_RGB_COLORS, &pixels, NULL, 0);
    memory = CreateCompatibleDC(dc);
    previous = SelectObject(memory, bitmap);
    for (y = 0; y < height; ++y) {
        for (x = 0; x < width; ++x) {
            COLORREF color = ((x / 4 + y / 3) % 3 == 0) ? RGB(255, 255, 255) : RGB(x * 7 % 256, y * 11 % 256, (x + y) * 5 % 256);
            SetPixel(memory, x, y, color);
        }
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
    return bitmap;
}

static void blitFrom(HDC dc, int bits) {
    HBITMAP bitmap = patternSurface(dc, bits, 40, 30);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    BitBlt(dc, 2, 2, 40, 30, memory, 0, 0, SRCCOPY);
    BitBlt(dc, 50, 2, 30, 20, memory, 5, 5, SRCCOPY);
    BitBlt(dc, 2, 40, 40, 30, memory, 0, 0, SRCINVERT);
    BitBlt(dc, 50, 40, 40, 30, memory, 0, 0, SRCAND);
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

/* Blits into a surface of `bits` per pixel, then back onto the canvas. */
static void blitThrough(HDC dc, int bits) {
    HBITMAP source = patternSurface(dc, 32, 40, 30);
    HBITMAP target = patternSurface(dc, bits, 40, 30);
    HDC from = CreateCompatibleDC(dc);
    HDC to = CreateCompatibleDC(dc);
    HGDIOBJ previousFrom = SelectObject(from, source);
    HGDIOBJ previousTo = SelectObject(to, target);
    BitBlt(to, 4, 4, 30, 20, from, 0, 0, SRCCOPY);
    BitBlt(dc, 2, 2, 40, 30, to, 0, 0, SRCCOPY);
    SelectObject(from, previousFrom);
    SelectObject(to, previousTo);
    DeleteDC(from);
    DeleteDC(to);
    DeleteObject(source);
    DeleteObject(target);
}

static void stretchBlits(HDC dc, int parameter) {
    HBITMAP bitmap = patternSurface(dc, 32, 20, 15);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    (void)parameter;
    StretchBlt(dc, 2, 2, 60, 45, memory, 0, 0, 20, 15, SRCCOPY);
    StretchBlt(dc, 70, 2, 13, 9, memory, 0, 0, 20, 15, SRCCOPY);
    StretchBlt(dc, 90, 2, 47, 31, memory, 3, 2, 11, 9, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

static HFONT tahoma(int height, int weight) {
    LOGFONTW font;
    memset(&font, 0, sizeof font);
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = NONANTIALIASED_QUALITY;
    wcscpy(font.lfFaceName, TEXT("Tahoma"));
    return CreateFontIndirectW(&font);
}

static HFONT systemFace(void) { return tahoma(-11, FW_NORMAL); }

/* `parameter`: the DrawText flags; the four lines go black, white, red and blue, the last two
 * on an opaque yellow background. */
static void text(HDC dc, int parameter) {
    static const WCHAR words[] = TEXT("S1: 1.0/ 1.0GB and a longer line that wraps");
    static const COLORREF colors[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(200, 0, 0), RGB(0, 0, 200)};
    HFONT font = systemFace();
    HGDIOBJ previous = SelectObject(dc, font);
    HBRUSH dark = CreateSolidBrush(RGB(40, 40, 40));
    int i;
    for (i = 0; i < 4; ++i) {
        RECT box;
        SetRect(&box, 4, 4 + 40 * i, 156, 40 + 40 * i);
        if (i == 1) FillRect(dc, &box, dark);
        SetTextColor(dc, colors[i]);
        SetBkColor(dc, RGB(255, 255, 0));
        SetBkMode(dc, i >= 2 ? OPAQUE : TRANSPARENT);
        if (parameter & DT_CALCRECT) {
            DrawTextW(dc, words, -1, &box, (UINT)parameter);
            FillRect(dc, &box, dark);
            DrawTextW(dc, words, -1, &box, (UINT)(parameter & ~DT_CALCRECT));
        } else {
            DrawTextW(dc, words, -1, &box, (UINT)parameter);
        }
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteObject(dark);
}

/* Text of characters whose advance real GDI measures as it draws them (Tahoma's bitmap strikes
 * and outlines agree on these), so that line breaking, alignment and the calculated rectangle are
 * compared on their own. `parameter`: the alignment. */
static void textRules(HDC dc, int parameter) {
    static const WCHAR robots[] = TEXT("Robots stop  2048   PDFs or tows 9 jobs");
    static const WCHAR digits[] = TEXT("20482048204820482048   jobs");
    static const struct {
        const WCHAR* words;
        int width;
        int height;
        UINT flags;
    } cases[] = {
        {robots, 40, 100, DT_WORDBREAK}, {robots, 61, 100, DT_WORDBREAK}, {robots, 62, 100, DT_WORDBREAK},
        {TEXT("  sort   tops  "), 20, 100, DT_WORDBREAK}, {digits, 45, 60, DT_WORDBREAK},
        {digits, 45, 60, DT_WORDBREAK | DT_EDITCONTROL}, {TEXT("Sort 9"), 60, 20, DT_SINGLELINE | DT_VCENTER},
        {TEXT("Sort 9"), 60, 21, DT_SINGLELINE | DT_VCENTER}, {TEXT("Sort 9  "), 60, 26, DT_SINGLELINE | DT_BOTTOM},
        {TEXT("Sort 9 \n tops\r\nPDFs  "), 40, 60, DT_WORDBREAK},
    };
    HFONT font = systemFace();
    HGDIOBJ previous = SelectObject(dc, font);
    HBRUSH red = CreateSolidBrush(RGB(220, 0, 0));
    int i;
    SetTextColor(dc, RGB(0, 0, 160));
    SetBkColor(dc, RGB(255, 255, 0));
    SetBkMode(dc, OPAQUE);
    for (i = 0; i < (int)(sizeof cases / sizeof cases[0]); ++i) {
        RECT box;
        RECT calculated;
        RECT edge;
        SetRect(&box, 4 + (i % 5) * 76, 4 + (i / 5) * 104, 4 + (i % 5) * 76 + cases[i].width, 4 + (i / 5) * 104 + cases[i].height);
        calculated = box;
        DrawTextW(dc, cases[i].words, -1, &calculated, cases[i].flags | (UINT)parameter | DT_CALCRECT);
        SetRect(&edge, calculated.right, calculated.top, calculated.right + 1, calculated.bottom + 1);
        FillRect(dc, &edge, red);
        SetRect(&edge, calculated.left, calculated.bottom, calculated.right, calculated.bottom + 1);
        FillRect(dc, &edge, red);
        DrawTextW(dc, cases[i].words, -1, &box, cases[i].flags | (UINT)parameter);
    }
    /* Lines wider than their boxes, which reach past the surface's left edge. */
    for (i = 0; i < 2; ++i) {
        RECT box;
        SetRect(&box, -40, 178 + 18 * i, 24 + i, 192 + 18 * i);
        DrawTextW(dc, robots, -1, &box, DT_SINGLELINE | DT_NOCLIP | (UINT)parameter);
    }
    /* Prefixes: '&' underlines what follows; a last one stands for itself. */
    for (i = 0; i < 2; ++i) {
        RECT box;
        SetRect(&box, 100, 178 + 18 * i, 200, 192 + 18 * i);
        DrawTextW(dc, i ? TEXT("&Sort &W &f") : TEXT("&Jobs t&ops"), -1, &box, DT_SINGLELINE | (UINT)parameter);
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteObject(red);
}

/* Single lines cut short with an ellipsis, as list views and captions draw them, left, centred
 * and right-aligned in boxes from too narrow for the ellipsis to wide enough for the text. The
 * ellipsis itself is measured narrower than Wine draws it (9 pixels against 12), so the cuts fall
 * elsewhere: the scene's residue, 0 when measured with Wine's widths. */
static void textEllipsis(HDC dc, int parameter) {
    static const WCHAR words[] = TEXT("Robots stop 2048 jobs");
    static const UINT aligns[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    HFONT font = systemFace();
    HGDIOBJ previous = SelectObject(dc, font);
    HBRUSH red = CreateSolidBrush(RGB(220, 0, 0));
    int row;
    int column;
    (void)parameter;
    SetTextColor(dc, RGB(0, 0, 160));
    SetBkColor(dc, RGB(255, 255, 0));
    SetBkMode(dc, OPAQUE);
    for (row = 0; row < 12; ++row) {
        for (column = 0; column < 3; ++column) {
            int width = 4 + row * 9;
            RECT box;
            RECT calculated;
            RECT edge;
            SetRect(&box, 4 + column * 124, 4 + row * 18, 4 + column * 124 + width, 20 + row * 18);
            calculated = box;
            DrawTextW(dc, words, -1, &calculated, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT | aligns[column]);
            SetRect(&edge, calculated.left, calculated.bottom, calculated.right, calculated.bottom + 1);
            FillRect(dc, &edge, red);
            DrawTextW(dc, words, -1, &box, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | aligns[column]);
        }
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteObject(red);
}

/* The faces the window system uses, drawn without measuring: the system face and the dialog
 * font (whose 'J' and 'j' reach below the cell), and two sizes drawn from the outlines (where '|'
 * does), regular or bold (`parameter`), plain, over an opaque rectangle, and with each
 * character's advance given. */
static void textFaces(HDC dc, int parameter) {
    static const WCHAR mixed[] = TEXT("S1: 1.0/ 1.0GB Jjgqy %&@ il!|");
    static const INT advances[] = {9, 3, 12, 0, 5, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    static const int heights[] = {-11, -12, -14, -20};
    int i;
    SetTextColor(dc, RGB(0, 100, 0));
    SetBkColor(dc, RGB(255, 255, 0));
    for (i = 0; i < 4; ++i) {
        HFONT font = tahoma(heights[i], parameter);
        HGDIOBJ previous = SelectObject(dc, font);
        int top = 4 + i * 80;
        RECT opaque;
        SetRect(&opaque, 2, top + 24, 290, top + 46);
        SetBkMode(dc, TRANSPARENT);
        ExtTextOutW(dc, 4, top, 0, NULL, mixed, (UINT)wcslen(mixed), NULL);
        ExtTextOutW(dc, 4, top + 26, ETO_OPAQUE, &opaque, mixed, (UINT)wcslen(mixed), NULL);
        SetBkMode(dc, OPAQUE);
        ExtTextOutW(dc, 4, top + 52, 0, NULL, mixed, (UINT)wcslen(mixed), advances);
        SelectObject(dc, previous);
        DeleteObject(font);
    }
}

#define LINE_SCENES(width, name, residue)                                                   \
    {"lines " name " out", kCell * kColumns, kCell * 6, residue, linesOutwards, width},   \
    {"lines " name " in", kCell * kColumns, kCell * 6, residue, linesInwards, width}

const GdiScene kGdiScenes[] = {
    /* Blits from and into 4-, 8- and 16-bit surfaces fail here (no such surfaces yet), and the
     * 1-bit pattern differs where SetPixel maps colours to black and white. */
    LINE_SCENES(-3, "w-3", 0), LINE_SCENES(0, "w0", 0), LINE_SCENES(1, "w1", 0),
    LINE_SCENES(2, "w2", 0), LINE_SCENES(3, "w3", 0), LINE_SCENES(4, "w4", 0),
    LINE_SCENES(5, "w5", 0), LINE_SCENES(6, "w6", 0), LINE_SCENES(7, "w7", 0),
    LINE_SCENES(8, "w8", 0), LINE_SCENES(9, "w9", 0), LINE_SCENES(10, "w10", 0),
    LINE_SCENES(11, "w11", 0), LINE_SCENES(12, "w12", 0),
    {"polyline joins w1", 300, 200, 0, polylineJoins, 1},
    {"polyline joins w3", 300, 200, 0, polylineJoins, 3},
    {"polyline joins w6", 300, 200, 0, polylineJoins, 6},
    {"polyline joins w9", 300, 200, 0, polylineJoins, 9},
    {"wide polylines w13-w40", 630, 360, 0, widePolylines, 0},
    /* Wine gets the segment from x = -2e9 to 2e9 wrong (it does from about 1e9 out): one
     * pixel high on row 6 (w1), or nothing (w5). We draw the true line across row 50; the
     * other far segments match. */
    {"far segments w1", 200, 200, 398, farSegments, 1},
    {"far segments w5", 200, 200, 973, farSegments, 5},
    {"far segments w100000", 200, 200, 0, farSegments, 100000},
    {"long segments w1", 200, 200, 0, longSegments, 1},
    {"long segments w5", 200, 200, 0, longSegments, 5},
    {"fill rects", 220, 140, 0, fillRects, 0},
    {"blit from 1 bit", 100, 80, 1741, blitFrom, 1},
    {"blit from 4 bits", 100, 80, 1741, blitFrom, 4},
    {"blit from 8 bits", 100, 80, 1741, blitFrom, 8},
    {"blit from 16 bits", 100, 80, 3181, blitFrom, 16},
    {"blit from 24 bits", 100, 80, 0, blitFrom, 24},
    {"blit from 32 bits", 100, 80, 0, blitFrom, 32},
    {"blit through 1 bit", 50, 40, 536, blitThrough, 1},
    {"blit through 4 bits", 50, 40, 536, blitThrough, 4},
    {"blit through 8 bits", 50, 40, 536, blitThrough, 8},
    {"blit through 16 bits", 50, 40, 788, blitThrough, 16},
    {"blit through 24 bits", 50, 40, 0, blitThrough, 24},
    {"stretch blits", 140, 50, 369, stretchBlits, 0},
    /* Wine draws Tahoma's bitmap strikes with the strikes' advances but measures text with the
     * outlines' (GetTextExtentPoint32W: "S1: 1.0/ 1.0GB" is drawn 71 pixels wide, measured 69;
     * the two lines here are drawn 137 and 71 wide, measured 143 and 78). We measure what we
     * draw, as a device does, so our glyphs match but our opaque backgrounds and calculated
     * rectangles end 6 or 7 pixels sooner, and centred and right-aligned lines sit 3 or 6 to 7
     * pixels further right; measuring with Wine's widths takes each of these scenes to 0. */
    {"text left", 160, 164, 338, text, DT_LEFT | DT_WORDBREAK},
    {"text centre", 160, 164, 3304, text, DT_CENTER | DT_WORDBREAK},
    {"text right", 160, 164, 2746, text, DT_RIGHT | DT_WORDBREAK},
    {"text single line", 160, 164, 1656, text, DT_SINGLELINE | DT_VCENTER | DT_CENTER},
    {"text calc rect", 160, 164, 650, text, DT_CALCRECT | DT_WORDBREAK},
    {"text rules left", 384, 216, 0, textRules, DT_LEFT},
    {"text rules centre", 384, 216, 0, textRules, DT_CENTER},
    {"text rules right", 384, 216, 0, textRules, DT_RIGHT},
    {"text ellipsis", 376, 224, 5003, textEllipsis, 0},
    {"text faces regular", 300, 320, 0, textFaces, FW_NORMAL},
    {"text faces bold", 300, 320, 0, textFaces, FW_BOLD},
};

const int kGdiSceneCount = (int)(sizeof kGdiScenes / sizeof kGdiScenes[0]);
