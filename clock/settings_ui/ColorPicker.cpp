/*
 * Runs a modal colour picker from a dialog resource. PickColor puts the seed in pickerColor and
 * shows the dialog, whose procedure writes that colour's channels to three edits. On paint, the
 * procedure draws a grid of swatches and stores their colours in swatchTable. A click shows the
 * swatch under it in the edits. OK turns the edits into pickerColor, which PickColor returns, and
 * Cancel leaves the seed.
 */
#include "settings_ui/ColorPicker.h"

#include "module/ModuleObjects.h"
#include "resource.h"
#include "settings_ui/DialogItemText.h"
#include "settings_ui/DialogTrace.h"

namespace horlan {

// Written during paint for the first kPaletteColorCount cells and read back by clicks. Cells from
// kPaletteColorCount on are painted black but never written here.
COLORREF swatchTable[kSwatchCount];

namespace {

constexpr int kGridOrigin = 8;
constexpr int kCellWidth = 16;
constexpr int kCellHeight = 10;
constexpr int kColumns = 8;
constexpr int kRows = kSwatchCount / kColumns;
constexpr int kWhiteBandRight = 144;
// Five levels per channel give at most 5 × 5 × 5 = 125 distinct colours.
constexpr BYTE kLevels[] = {0, 64, 128, 192, 255};
constexpr int kLevelCount = 5;

// Set to the seed when the picker starts; replaced only by OK.
COLORREF pickerColor;

void writeChannels(HWND picker, COLORREF color) {
    WriteItemDecimal(picker, IDC_PICKER_RED, GetRValue(color));
    WriteItemDecimal(picker, IDC_PICKER_GREEN, GetGValue(color));
    WriteItemDecimal(picker, IDC_PICKER_BLUE, GetBValue(color));
}

// Channels outside 0-255 keep their low eight bits.
COLORREF readChannels(HWND picker) {
    const int32_t red = ReadItemDecimal(picker, IDC_PICKER_RED);
    const int32_t green = ReadItemDecimal(picker, IDC_PICKER_GREEN);
    const int32_t blue = ReadItemDecimal(picker, IDC_PICKER_BLUE);
    // Red sits in the low byte. A typed red of 300 becomes 300 & 255 = 44.
    return COLORREF(red & 255) | COLORREF(green & 255) << 8 | COLORREF(blue & 255) << 16;
}

// The outline uses the device context's current pen; neighbouring cells share their lines.
void outlineCell(HDC dc, const RECT& cell) {
    const POINT corners[] = {{cell.left, cell.top},
                             {cell.right, cell.top},
                             {cell.right, cell.bottom},
                             {cell.left, cell.bottom},
                             {cell.left, cell.top}};
    // The fifth point repeats the first, so the outline closes.
    Polyline(dc, corners, 5);
}

void fillCellInside(HDC dc, const RECT& cell, HBRUSH brush) {
    // FillRect leaves out the right and bottom edges and the inside starts one pixel in, so all
    // four outline lines stay visible.
    const RECT inside = {cell.left + 1, cell.top + 1, cell.right, cell.bottom};
    FillRect(dc, &inside, brush);
}

void paintGrid(HDC dc) {
    for (int cell = 0; cell < kPaletteColorCount; ++cell) {
        const COLORREF color = PaletteColor(cell);
        const RECT rect = SwatchCell(cell);
        // Each brush is made and deleted within its own cell.
        HBRUSH brush = CreateSolidBrush(color);
        outlineCell(dc, rect);
        fillCellInside(dc, rect, brush);
        DeleteObject(brush);
        swatchTable[cell] = color;
    }
    for (int cell = kPaletteColorCount; cell < kSwatchCount; ++cell) {
        const RECT rect = SwatchCell(cell);
        outlineCell(dc, rect);
        fillCellInside(dc, rect, HBRUSH(GetStockObject(BLACK_BRUSH)));
    }
}

void paintPicker(HWND picker) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(picker, &paint);
    RECT band;
    GetClientRect(picker, &band);
    // The grid reaches x 8 + 8 × 16 = 136, so the white band covers it with an 8-pixel margin.
    band.right = kWhiteBandRight;
    FillRect(dc, &band, HBRUSH(GetStockObject(WHITE_BRUSH)));
    paintGrid(dc);
    EndPaint(picker, &paint);
}

// A click outside the grid shows black; the picker colour itself stays until OK.
void showClicked(HWND picker, LPARAM position) {
    const int cell = SwatchAt(LOWORD(position), HIWORD(position));
    writeChannels(picker, cell < 0 ? 0 : swatchTable[cell]);
}

INT_PTR onCommand(HWND picker, int id) {
    if (id == IDOK) {
        pickerColor = readChannels(picker);
        EndDialog(picker, IDOK);
        return TRUE;
    }
    if (id == IDCANCEL) {
        EndDialog(picker, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

// Floor division, so the pixels left of and above the grid fall outside it.
int cellIndexAlong(int pixel, int cellSize) {
    // x 7 gives offset -1 and cell -1. Truncating division would give -1 / 16 = 0, which is column
    // 0.
    const int offset = pixel - kGridOrigin;
    return offset < 0 ? -1 : offset / cellSize;
}

}  // namespace

RECT SwatchCell(int cell) {
    // Cell 10 is column 2, row 1: {40, 18, 56, 28}.
    const int left = kGridOrigin + kCellWidth * (cell % kColumns);
    const int top = kGridOrigin + kCellHeight * (cell / kColumns);
    return {left, top, left + kCellWidth, top + kCellHeight};
}

int SwatchAt(int x, int y) {
    const int column = cellIndexAlong(x, kCellWidth);
    const int row = cellIndexAlong(y, kCellHeight);
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return -1;
    return row * kColumns + column;
}

COLORREF PaletteColor(int cell) {
    // The cell is read as three base-5 digits. Cell 37 gives red 1, green 2 and blue 2, which is
    // RGB(64, 128, 128).
    const int red = cell / (kLevelCount * kLevelCount);
    const int green = cell / kLevelCount % kLevelCount;
    const int blue = cell % kLevelCount;
    return RGB(kLevels[red], kLevels[green], kLevels[blue]);
}

COLORREF PickColor(HWND owner, COLORREF seed) {
    pickerColor = seed;
    HRSRC found = FindResourceW(moduleInstance, MAKEINTRESOURCEW(IDD_COLOR_PICKER), RT_DIALOG);
    // Without the dialog resource, the seed comes back unchanged.
    if (!found) return pickerColor;
    auto dialogTemplate = static_cast<LPCDLGTEMPLATEW>(LockResource(LoadResource(moduleInstance, found)));
    // The end code is not needed: only OK replaces pickerColor.
    if (dialogTemplate) DialogBoxIndirectParamW(moduleInstance, dialogTemplate, owner, ColorPickerProc, 0);
    return pickerColor;
}

INT_PTR CALLBACK ColorPickerProc(HWND picker, UINT message, WPARAM wParam, LPARAM lParam) {
    TraceDialogMessage("ColorPicker", message, wParam, lParam);
    switch (message) {
    case WM_INITDIALOG: writeChannels(picker, pickerColor); return TRUE;
    // paintPicker does its own BeginPaint and EndPaint, so the message is reported handled.
    case WM_PAINT: paintPicker(picker); return TRUE;
    case WM_LBUTTONDOWN: showClicked(picker, lParam); return TRUE;
    case WM_COMMAND: return onCommand(picker, LOWORD(wParam));
    default: return FALSE;
    }
}

}  // namespace horlan
