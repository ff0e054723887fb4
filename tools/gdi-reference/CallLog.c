/*
 * Builds a case's printed lines in the fixed buffer of a CallLog, which callLogStart empties and
 * the other calls append to.
 */
#include "CallLog.h"

#include <stdarg.h>
#include <stdio.h>

void callLogStart(CallLog* log) {
    log->length = 0;
    log->text[0] = 0;
}

static void appendRaw(CallLog* log, const char* text) {
    while (*text && log->length < (int)sizeof log->text - 1) log->text[log->length++] = *text++;
    log->text[log->length] = 0;
}

void callLog(CallLog* log, const char* format, ...) {
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    /* Longer lines are cut to 1023 characters. */
    vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    appendRaw(log, line);
    appendRaw(log, "\n");
}

void callLogText(CallLog* log, const char* label, const WCHAR* text, int count) {
    char unit[8];
    int i;
    appendRaw(log, label);
    appendRaw(log, ": \"");
    /* A negative count reads up to the terminator; otherwise exactly count units. */
    for (i = 0; count < 0 ? text[i] != 0 : i < count; ++i) {
        unsigned value = (unsigned)text[i];
        if (value >= 0x20 && value < 0x7F && value != '\\' && value != '"') {
            unit[0] = (char)value;
            unit[1] = 0;
        } else {
            snprintf(unit, sizeof unit, "\\u%04X", value);
        }
        appendRaw(log, unit);
    }
    appendRaw(log, "\"\n");
}
