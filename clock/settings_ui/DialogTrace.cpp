/*
 * Keeps only three kinds of dialog message and writes each as one text line: the procedure name,
 * the kind and two numbers, into a trace file opened on first use.
 */
#include "settings_ui/DialogTrace.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

namespace horlan {
namespace {

FILE* traceFile() {
    // Opened once, on the first traced message, and kept open for the process; an unset or empty
    // variable leaves it null, so every later call returns at once.
    static FILE* file = [] {
        const char* path = std::getenv("VLT_DIALOG_TRACE");
        return path && *path ? std::fopen(path, "a") : nullptr;
    }();
    return file;
}

void writeLine(const char* procedure, const char* kind, long long first, long long second) {
    FILE* file = traceFile();
    if (!file) return;
    std::fprintf(file, "%s %s %lld %lld\n", procedure, kind, first, second);
    // Flushed after each line so the file holds every message even if the process ends without
    // closing it.
    std::fflush(file);
}

}  // namespace

// Custom-draw notices are the window system's way of drawing, not something the dialog does.
void TraceDialogMessage(const char* procedure, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        writeLine(procedure, "WM_INITDIALOG", 0, 0);
    } else if (message == WM_COMMAND) {
        writeLine(procedure, "WM_COMMAND", LOWORD(wParam), HIWORD(wParam));
    } else if (message == WM_NOTIFY) {
        const NMHDR& notice = *reinterpret_cast<const NMHDR*>(lParam);
        if (notice.code != UINT(NM_CUSTOMDRAW)) writeLine(procedure, "WM_NOTIFY", notice.idFrom, int(notice.code));
    }
}

}  // namespace horlan
