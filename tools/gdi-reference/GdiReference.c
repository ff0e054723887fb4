/* Draws every scene with the GDI it runs on and writes each as raw 32-bit pixels, top row
 * first, to <folder>/<scene>.raw; then runs every table of calls and writes what each case
 * printed to <folder>/calls.txt, each case after a line "== <area>/<case>". */
#include "CallTables.h"
#include "GdiScenes.h"

#include <stdio.h>
#include <string.h>

/* Renders one scene into a 32-bit DIB section and writes its raw pixels; returns 1 on success and
   0 on any failure. */
static int writeScene(const char* folder, const GdiScene* scene) {
    BITMAPINFO info;
    void* bits = NULL;
    HDC dc = CreateCompatibleDC(NULL);
    HBITMAP bitmap;
    HGDIOBJ previous;
    RECT all;
    char path[MAX_PATH];
    FILE* out;
    size_t bytes = (size_t)scene->width * (size_t)scene->height * 4;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = scene->width;
    /* A negative height makes the DIB top-down, so the bits start with the top row, as the file
       must. */
    info.bmiHeader.biHeight = -scene->height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (!bitmap) return 0;
    previous = SelectObject(dc, bitmap);
    SetRect(&all, 0, 0, scene->width, scene->height);
    /* Every scene draws onto white. */
    FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    scene->draw(dc, scene->parameter);
    /* Flushes batched GDI calls so that the drawing has reached the bits before they are written. */
    GdiFlush();
    snprintf(path, sizeof path, "%s/%s.raw", folder, scene->name);
    out = fopen(path, "wb");
    if (!out || fwrite(bits, 1, bytes, out) != bytes) return 0;
    fclose(out);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return 1;
}

static int writeCalls(const char* folder) {
    /* Static, as the log's 32 KB buffer is too large for the stack; the log is reset before each
       case. */
    static CallLog log;
    char path[MAX_PATH];
    FILE* out;
    int table;
    int i;
    snprintf(path, sizeof path, "%s/calls.txt", folder);
    out = fopen(path, "wb");
    if (!out) return 0;
    for (table = 0; table < kCallTableCount; ++table) {
        for (i = 0; i < *kCallTables[table].count; ++i) {
            const CallCase* call = &kCallTables[table].cases[i];
            callLogStart(&log);
            call->run(&log);
            /* The case's text already ends in newlines, so the header line is all that is added. */
            fprintf(out, "== %s/%s\n%s", kCallTables[table].area, call->name, log.text);
        }
    }
    /* Checking fclose catches a write that only failed when flushed. */
    return fclose(out) == 0;
}

int main(int argc, char** argv) {
    int i;
    if (argc != 2) {
        fprintf(stderr, "usage: gdi-reference <output folder>\n");
        return 2;
    }
    /* The first failing scene stops the run with exit code 1, before calls.txt is written. */
    for (i = 0; i < kGdiSceneCount; ++i) {
        if (!writeScene(argv[1], &kGdiScenes[i])) {
            fprintf(stderr, "gdi-reference: scene \"%s\" failed\n", kGdiScenes[i].name);
            return 1;
        }
    }
    if (!writeCalls(argv[1])) {
        fprintf(stderr, "gdi-reference: cannot write the calls' log\n");
        return 1;
    }
    return 0;
}
