/* DrawTextW's heights and rectangles: line breaking against a single line, tabs, empty text.
 * The text uses only characters whose advance real GDI measures as it draws them in Tahoma
 * (see the GDI scenes), so that the rules are compared and not the font's widths. */
#include "DrawTextCalls.h"

#include <string.h>

typedef struct TextDC {
    HDC dc;
    HFONT font;
    HGDIOBJ previous;
} TextDC;

static TextDC openTextDC(void) {
    TextDC text;
    LOGFONTW font;
    memset(&font, 0, sizeof font);
    font.lfHeight = -11;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = NONANTIALIASED_QUALITY;
    lstrcpyW(font.lfFaceName, TEXT("Tahoma"));
    text.dc = CreateCompatibleDC(NULL);
    text.font = CreateFontIndirectW(&font);
    text.previous = SelectObject(text.dc, text.font);
    return text;
}

static void closeTextDC(TextDC* text) {
    SelectObject(text->dc, text->previous);
    DeleteObject(text->font);
    DeleteDC(text->dc);
}

/* Draws (or measures) the text in a box of the given size at (10, 20). */
static void drawIn(CallLog* log, HDC dc, const WCHAR* words, int count, int width, int height, UINT format) {
    RECT box;
    int result;
    SetRect(&box, 10, 20, 10 + width, 20 + height);
    result = DrawTextW(dc, words, count, &box, format);
    callLogText(log, "text", words, -1);
    callLog(log, "  count %d box %dx%d format 0x%x -> %d rect %d,%d,%d,%d", count, width, height, format, result,
            (int)box.left, (int)box.top, (int)box.right, (int)box.bottom);
}

static void singleLineWins(CallLog* log) {
    static const WCHAR words[] = TEXT("Robots stop 2048 jobs");
    TextDC text = openTextDC();
    drawIn(log, text.dc, words, -1, 40, 100, DT_WORDBREAK);
    drawIn(log, text.dc, words, -1, 40, 100, DT_WORDBREAK | DT_CALCRECT);
    drawIn(log, text.dc, words, -1, 40, 100, DT_WORDBREAK | DT_SINGLELINE);
    drawIn(log, text.dc, words, -1, 40, 100, DT_WORDBREAK | DT_SINGLELINE | DT_CALCRECT);
    drawIn(log, text.dc, words, -1, 40, 100, DT_SINGLELINE | DT_CALCRECT);
    drawIn(log, text.dc, words, -1, 40, 100, DT_WORDBREAK | DT_SINGLELINE | DT_VCENTER);
    drawIn(log, text.dc, words, -1, 40, 100, DT_WORDBREAK | DT_SINGLELINE | DT_BOTTOM);
    closeTextDC(&text);
}

/* Tab stops every eight average character widths, counted from the rectangle's left edge. */
static void expandedTabs(CallLog* log) {
    TEXTMETRICW metrics;
    TextDC text = openTextDC();
    GetTextMetricsW(text.dc, &metrics);
    callLog(log, "average width %d height %d", (int)metrics.tmAveCharWidth, (int)metrics.tmHeight);
    drawIn(log, text.dc, TEXT("tows\t9\tjobs"), -1, 300, 40, DT_SINGLELINE | DT_CALCRECT | DT_EXPANDTABS);
    drawIn(log, text.dc, TEXT("\t9"), -1, 300, 40, DT_SINGLELINE | DT_CALCRECT | DT_EXPANDTABS);
    drawIn(log, text.dc, TEXT("\t\t9"), -1, 300, 40, DT_SINGLELINE | DT_CALCRECT | DT_EXPANDTABS);
    drawIn(log, text.dc, TEXT("Robots stop 2048\t9"), -1, 300, 40, DT_SINGLELINE | DT_CALCRECT | DT_EXPANDTABS);
    closeTextDC(&text);
}

/* The same text broken into lines in a narrower and a wider box. */
static void tabsInBrokenLines(CallLog* log) {
    TextDC text = openTextDC();
    drawIn(log, text.dc, TEXT("tows\t9\tjobs"), -1, 40, 100, DT_WORDBREAK | DT_CALCRECT | DT_EXPANDTABS);
    drawIn(log, text.dc, TEXT("tows\t9\tjobs"), -1, 60, 100, DT_WORDBREAK | DT_CALCRECT | DT_EXPANDTABS);
    closeTextDC(&text);
}

static void emptyText(CallLog* log) {
    TextDC text = openTextDC();
    drawIn(log, text.dc, TEXT(""), -1, 40, 30, DT_CALCRECT);
    drawIn(log, text.dc, TEXT(""), -1, 40, 30, DT_CALCRECT | DT_SINGLELINE);
    drawIn(log, text.dc, TEXT(""), -1, 40, 30, DT_CALCRECT | DT_WORDBREAK);
    drawIn(log, text.dc, TEXT(""), -1, 40, 30, 0);
    drawIn(log, text.dc, TEXT("Robots"), 0, 40, 30, DT_CALCRECT);
    drawIn(log, text.dc, TEXT("Robots"), 0, 40, 30, DT_CALCRECT | DT_SINGLELINE);
    drawIn(log, text.dc, TEXT("Robots"), 0, 40, 30, 0);
    drawIn(log, text.dc, TEXT("Robots"), 3, 40, 30, DT_CALCRECT | DT_SINGLELINE);
    closeTextDC(&text);
}

const CallCase kDrawTextCalls[] = {
    {"single_line_wins", singleLineWins, NULL},
    {"expanded_tabs", expandedTabs, NULL},
    {"tabs_in_broken_lines", tabsInBrokenLines,
     "Wine's line breaking with expanded tabs contradicts itself: the 40-pixel box holds the text on one line "
     "132 pixels wide while the 60-pixel box breaks it into two, the first 76 wide, so neither box bounds its "
     "lines; ours breaks the line at each tab as at a space (in the 60-pixel box: three lines, none wider than 56)"},
    {"empty_text", emptyText, NULL},
};

const int kDrawTextCallCount = sizeof kDrawTextCalls / sizeof kDrawTextCalls[0];
