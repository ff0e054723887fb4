#include "GdiScenes.h"

#include <math.h>
#include <stdio.h>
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

/* How patternSurface lays its pixels out, added to the bit count. */
enum { kBottomUp = 0x100, kMasks565 = 0x200, kManyColours = 0x400 };

/* For stretchBlits: shrink in COLORONCOLOR mode. */
enum { kColourOnColour = 0x800 };

/* A colour table of 0 black and 1 white, or with kManyColours a cube of 6 levels a channel. */
static void fillColourTable(RGBQUAD* colors, int layout) {
    int i;
    colors[1].rgbRed = colors[1].rgbGreen = colors[1].rgbBlue = 255;
    if (!(layout & kManyColours)) return;
    for (i = 0; i < 256; ++i) {
        colors[i].rgbRed = (BYTE)(i % 6 * 51);
        colors[i].rgbGreen = (BYTE)(i / 6 % 6 * 51);
        colors[i].rgbBlue = (BYTE)(i / 36 % 6 * 51);
    }
}

/* A DIB section of `layout` & 0xFF bits per pixel holding a pattern of stripes and a gradient. */
static HBITMAP patternSurface(HDC dc, int layout, int width, int height) {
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
    info.header.biHeight = (layout & kBottomUp) ? height : -height;
    info.header.biPlanes = 1;
    info.header.biBitCount = (WORD)(layout & 0xFF);
    info.header.biCompression = (layout & kMasks565) ? BI_BITFIELDS : BI_RGB;
    if (layout & kMasks565) {
        static const DWORD masks[] = {0xF800, 0x07E0, 0x001F};
        memcpy(info.colors, masks, sizeof masks);
    } else {
        fillColourTable(info.colors, layout);
    }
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

static void blitFrom(HDC dc, int layout) {
    HBITMAP bitmap = patternSurface(dc, layout, 40, 30);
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

/* Blits into a surface of `layout`, then back onto the canvas. */
static void blitThrough(HDC dc, int layout) {
    HBITMAP source = patternSurface(dc, 32, 40, 30);
    HBITMAP target = patternSurface(dc, layout, 40, 30);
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

/* `layout`: the source's, as patternSurface takes it, plus kColourOnColour. */
static void stretchBlits(HDC dc, int layout) {
    HBITMAP bitmap = patternSurface(dc, layout & ~kColourOnColour, 20, 15);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    if (layout & kColourOnColour) SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, 2, 2, 60, 45, memory, 0, 0, 20, 15, SRCCOPY);
    StretchBlt(dc, 70, 2, 13, 9, memory, 0, 0, 20, 15, SRCCOPY);
    StretchBlt(dc, 90, 2, 47, 31, memory, 3, 2, 11, 9, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

/* A 16 x 12 icon from an AND mask and a colour bitmap: a ring of transparency whose colour
 * pixels are not black (so drawing inverts or tints what lies under them), a solid middle. */
static HICON maskedIcon(HDC dc) {
    enum { kWidth = 16, kHeight = 12 };
    HBITMAP colour = patternSurface(dc, 24, kWidth, kHeight);
    HBITMAP mask = CreateBitmap(kWidth, kHeight, 1, 1, NULL);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, mask);
    ICONINFO info;
    HICON icon;
    int x;
    int y;
    for (y = 0; y < kHeight; ++y) {
        for (x = 0; x < kWidth; ++x) {
            int edge = x < 3 || y < 2 || x >= kWidth - 3 || y >= kHeight - 2 || (x + y) % 7 == 0;
            SetPixel(memory, x, y, edge ? RGB(255, 255, 255) : RGB(0, 0, 0));
        }
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
    memset(&info, 0, sizeof info);
    info.fIcon = TRUE;
    info.hbmMask = mask;
    info.hbmColor = colour;
    icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(colour);
    return icon;
}

/* `parameter`: the DrawIconEx flags. Each row draws on white, then on a band of colour: at the
 * icon's size, grown and shrunk. */
static void icons(HDC dc, int parameter) {
    static const SIZE sizes[] = {{0, 0}, {40, 30}, {23, 17}, {10, 7}, {12, 20}};
    HICON icon = maskedIcon(dc);
    HBRUSH band = CreateSolidBrush(RGB(40, 160, 220));
    RECT under;
    int i;
    SetRect(&under, 0, 40, 160, 80);
    FillRect(dc, &under, band);
    for (i = 0; i < (int)(sizeof sizes / sizeof sizes[0]); ++i) {
        DrawIconEx(dc, 2 + 31 * i, 2, icon, sizes[i].cx, sizes[i].cy, 0, NULL, (UINT)parameter);
        DrawIconEx(dc, 2 + 31 * i, 44, icon, sizes[i].cx, sizes[i].cy, 0, NULL, (UINT)parameter);
    }
    DestroyIcon(icon);
    DeleteObject(band);
}

/* BMP files built byte by byte, written where the device keeps temporary files and loaded back:
 * `parameter` is the bit count, plus the compression times 0x100, plus kTopDownFile. */
enum { kPictureWidth = 13, kPictureHeight = 9, kTopDownFile = 0x1000 };

typedef struct ByteSink {
    unsigned char bytes[4096];
    int size;
} ByteSink;

static void putByte(ByteSink* sink, int value) { sink->bytes[sink->size++] = (unsigned char)value; }

static void putLittleEndian(ByteSink* sink, DWORD value, int count) {
    int i;
    for (i = 0; i < count; ++i) putByte(sink, (int)((value >> (8 * i)) & 0xFF));
}

static int pictureColours(int bits) { return bits == 1 ? 2 : bits == 4 ? 16 : 256; }

/* Runs of three beside a stretch where every pixel differs, so run-length files use both modes. */
static int pictureIndex(int x, int y, int colours) {
    return (x < 5 ? x * 5 + y * 3 : x / 3 + y) % colours;
}

static COLORREF pictureEntry(int i) { return RGB(i * 37 % 256, i * 91 % 256, (i * 53 + 40) % 256); }

static COLORREF pictureColour(int x, int y) { return RGB(x * 19, y * 27, x * y * 5 % 256); }

static DWORD packed16(COLORREF c, int masks565, int x) {
    if (masks565) return (DWORD)((GetRValue(c) >> 3) << 11 | (GetGValue(c) >> 2) << 5 | GetBValue(c) >> 3);
    /* The unused top bit of 5-5-5 words is set in odd columns: readers must ignore it. */
    return (DWORD)((x & 1) << 15 | (GetRValue(c) >> 3) << 10 | (GetGValue(c) >> 3) << 5 | GetBValue(c) >> 3);
}

static void putPlainRow(ByteSink* sink, int y, int bits, int masks565) {
    int start = sink->size;
    int x;
    for (x = 0; x < kPictureWidth; ++x) {
        COLORREF c = pictureColour(x, y);
        int index = pictureIndex(x, y, pictureColours(bits));
        int perByte = 8 / (bits < 8 ? bits : 8);
        if (bits < 8 && x % perByte == 0) putByte(sink, 0);
        if (bits < 8) sink->bytes[sink->size - 1] |= (unsigned char)(index << (8 - bits - bits * (x % perByte)));
        else if (bits == 8) putByte(sink, index);
        else if (bits == 16) putLittleEndian(sink, packed16(c, masks565, x), 2);
        else putLittleEndian(sink, (DWORD)(GetBValue(c) | GetGValue(c) << 8 | GetRValue(c) << 16 | (bits == 32 ? 0x80u << 24 : 0)), bits / 8);
    }
    while ((sink->size - start) % 4) putByte(sink, 0);
}

/* Runs of one index as encoded pairs, stretches of three or more as absolute runs. */
static void putRunLengthRow(ByteSink* sink, int y, int bits) {
    int colours = pictureColours(bits);
    int x = 0;
    while (x < kPictureWidth) {
        int run = 1;
        int literal = 1;
        while (x + run < kPictureWidth && pictureIndex(x + run, y, colours) == pictureIndex(x, y, colours)) ++run;
        while (x + literal < kPictureWidth && pictureIndex(x + literal, y, colours) != pictureIndex(x + literal - 1, y, colours)) ++literal;
        if (run == 1 && literal >= 4) {
            int i;
            int start;
            --literal; /* the last one starts the next run */
            putByte(sink, 0);
            putByte(sink, literal);
            start = sink->size;
            for (i = 0; i < literal; ++i) {
                int index = pictureIndex(x + i, y, colours);
                if (bits == 8) putByte(sink, index);
                else if (i % 2 == 0) putByte(sink, index << 4);
                else sink->bytes[sink->size - 1] |= (unsigned char)index;
            }
            if ((sink->size - start) % 2) putByte(sink, 0);
            x += literal;
        } else {
            int index = pictureIndex(x, y, colours);
            putByte(sink, run);
            putByte(sink, bits == 8 ? index : index << 4 | index);
            x += run;
        }
    }
    putByte(sink, 0);
    putByte(sink, 0);
}

static void buildBmp(ByteSink* sink, int parameter) {
    int bits = parameter & 0xFF;
    DWORD compression = (DWORD)(parameter >> 8 & 0xF);
    int topDown = (parameter & kTopDownFile) != 0;
    int colours = bits <= 8 ? pictureColours(bits) : 0;
    int masks = compression == BI_BITFIELDS ? 3 : 0;
    DWORD offBits = 14 + 40 + (DWORD)(colours * 4 + masks * 4);
    int i;
    sink->size = 0;
    putLittleEndian(sink, 0x4D42, 2);
    putLittleEndian(sink, 0, 4); /* file size, filled in below */
    putLittleEndian(sink, 0, 4);
    putLittleEndian(sink, offBits, 4);
    putLittleEndian(sink, 40, 4);
    putLittleEndian(sink, kPictureWidth, 4);
    putLittleEndian(sink, (DWORD)(topDown ? -kPictureHeight : kPictureHeight), 4);
    putLittleEndian(sink, 1, 2);
    putLittleEndian(sink, (DWORD)bits, 2);
    putLittleEndian(sink, compression, 4);
    /* image size (filled in below), resolutions, colours used and important */
    for (i = 0; i < 5; ++i) putLittleEndian(sink, 0, 4);
    for (i = 0; i < colours; ++i) {
        COLORREF c = pictureEntry(i);
        putLittleEndian(sink, (DWORD)(GetBValue(c) | GetGValue(c) << 8 | GetRValue(c) << 16), 4);
    }
    if (masks) {
        putLittleEndian(sink, bits == 16 ? 0xF800 : 0xFF0000, 4);
        putLittleEndian(sink, bits == 16 ? 0x07E0 : 0x00FF00, 4);
        putLittleEndian(sink, bits == 16 ? 0x001F : 0x0000FF, 4);
    }
    for (i = 0; i < kPictureHeight; ++i) {
        int y = topDown ? i : kPictureHeight - 1 - i;
        if (compression == BI_RLE8 || compression == BI_RLE4) putRunLengthRow(sink, y, bits);
        else putPlainRow(sink, y, bits, compression == BI_BITFIELDS);
    }
    if (compression == BI_RLE8 || compression == BI_RLE4) {
        putByte(sink, 0);
        putByte(sink, 1);
    }
    for (i = 0; i < 4; ++i) {
        sink->bytes[2 + i] = (unsigned char)(sink->size >> (8 * i));
        sink->bytes[34 + i] = (unsigned char)(((DWORD)sink->size - offBits) >> (8 * i));
    }
}

/* The device's shell loads a file into a DIB section; desktop Windows has no SHLoadDIBitmap,
 * so the reference loads the same way through LoadImageW. */
static HBITMAP shellLoadedBitmap(LPCWSTR path) {
#ifdef __MINGW32__
    return (HBITMAP)LoadImageW(NULL, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
#else
    return SHLoadDIBitmap(path);
#endif
}

static void blitAndDelete(HDC dc, HBITMAP bitmap, int x) {
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(dc, x, 2, kPictureWidth, kPictureHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

/* Loaded as a device bitmap, as a DIB section, and by the shell, side by side. */
static void bmpFiles(HDC dc, int parameter) {
    static ByteSink sink;
    WCHAR path[MAX_PATH];
    FILE* out;
    GetTempPathW(MAX_PATH, path);
    CreateDirectoryW(path, NULL);
    wcscat(path, TEXT("vlt-scene.bmp"));
    buildBmp(&sink, parameter);
    out = _wfopen(path, TEXT("wb"));
    if (!out) return;
    fwrite(sink.bytes, 1, (size_t)sink.size, out);
    fclose(out);
    blitAndDelete(dc, (HBITMAP)LoadImageW(NULL, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), 2);
    blitAndDelete(dc, (HBITMAP)LoadImageW(NULL, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION), 19);
    blitAndDelete(dc, shellLoadedBitmap(path), 36);
    DeleteFileW(path);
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
    {"blit from 1 bit", 100, 80, 0, blitFrom, 1},
    {"blit from 4 bits", 100, 80, 0, blitFrom, 4},
    {"blit from 8 bits", 100, 80, 0, blitFrom, 8},
    {"blit from 16 bits", 100, 80, 0, blitFrom, 16},
    {"blit from 24 bits", 100, 80, 0, blitFrom, 24},
    {"blit from 32 bits", 100, 80, 0, blitFrom, 32},
    {"blit through 1 bit", 50, 40, 0, blitThrough, 1},
    {"blit through 4 bits", 50, 40, 0, blitThrough, 4},
    {"blit through 8 bits", 50, 40, 0, blitThrough, 8},
    {"blit through 16 bits", 50, 40, 0, blitThrough, 16},
    {"blit through 24 bits", 50, 40, 0, blitThrough, 24},
    {"stretch blits", 140, 50, 0, stretchBlits, 32},
    {"blit from 1 bit bottom-up", 100, 80, 0, blitFrom, 1 | kBottomUp},
    {"blit from 4 bits many colours", 100, 80, 0, blitFrom, 4 | kManyColours},
    {"blit from 8 bits many colours", 100, 80, 0, blitFrom, 8 | kManyColours | kBottomUp},
    {"blit from 16 bits 5-6-5", 100, 80, 0, blitFrom, 16 | kMasks565},
    {"blit from 16 bits bottom-up", 100, 80, 0, blitFrom, 16 | kBottomUp},
    {"blit through 4 bits many colours", 50, 40, 0, blitThrough, 4 | kManyColours},
    {"blit through 8 bits many colours", 50, 40, 0, blitThrough, 8 | kManyColours},
    {"blit through 16 bits 5-6-5", 50, 40, 0, blitThrough, 16 | kMasks565},
    {"blit through 1 bit bottom-up", 50, 40, 0, blitThrough, 1 | kBottomUp},
    {"stretch blits from 1 bit", 140, 50, 0, stretchBlits, 1},
    {"stretch blits from 8 bits", 140, 50, 0, stretchBlits, 8 | kManyColours},
    {"stretch blits colour on colour", 140, 50, 0, stretchBlits, 32 | kColourOnColour},
    {"stretch blits colour on colour bottom-up", 140, 50, 0, stretchBlits, 32 | kColourOnColour | kBottomUp},
    {"icon normal", 160, 80, 0, icons, DI_NORMAL},
    {"icon mask", 160, 80, 0, icons, DI_MASK},
    {"icon image", 160, 80, 0, icons, DI_IMAGE},
    {"bmp 1 bit", 52, 13, 0, bmpFiles, 1},
    {"bmp 4 bits", 52, 13, 0, bmpFiles, 4},
    {"bmp 4 bits RLE4", 52, 13, 0, bmpFiles, 4 | BI_RLE4 << 8},
    {"bmp 8 bits", 52, 13, 0, bmpFiles, 8},
    {"bmp 8 bits RLE8", 52, 13, 0, bmpFiles, 8 | BI_RLE8 << 8},
    /* Wine's LoadImageW gives top-down files the right size but black pixels; ours shows them. */
    {"bmp 8 bits top-down", 52, 13, 349, bmpFiles, 8 | kTopDownFile},
    {"bmp 16 bits", 52, 13, 0, bmpFiles, 16},
    {"bmp 16 bits 5-6-5", 52, 13, 0, bmpFiles, 16 | BI_BITFIELDS << 8},
    {"bmp 16 bits 5-6-5 top-down", 52, 13, 348, bmpFiles, 16 | BI_BITFIELDS << 8 | kTopDownFile},
    {"bmp 24 bits", 52, 13, 0, bmpFiles, 24},
    {"bmp 24 bits top-down", 52, 13, 348, bmpFiles, 24 | kTopDownFile},
    {"bmp 32 bits", 52, 13, 0, bmpFiles, 32},
    {"bmp 32 bits bit fields", 52, 13, 0, bmpFiles, 32 | BI_BITFIELDS << 8},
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
