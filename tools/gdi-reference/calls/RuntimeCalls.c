/* The string runtime: wsprintfW's formats, lstrcmpW's order, _wtol's limits. */
#include "RuntimeCalls.h"

#include <stdlib.h>

/* Every format takes up to four int arguments; extra ones are ignored. */
static void formatted(CallLog* log, const WCHAR* format, int a, int b, int c, int d) {
    WCHAR out[1025];
    int count = wsprintfW(out, format, a, b, c, d);
    callLogText(log, "format", format, -1);
    callLog(log, "count %d", count);
    callLogText(log, "out", out, -1);
}

static void integerFormats(CallLog* log) {
    formatted(log, TEXT("%d|%5d|%-5d|%05d"), 42, -42, 7, -3);
    formatted(log, TEXT("%u|%i"), -1, -2147483647 - 1, 0, 0);
    formatted(log, TEXT("%x %X %#x %#X"), 0xBEEF, 0xBEEF, 0xBEEF, 0);
    formatted(log, TEXT("%ld %li"), -70000, 70000, 0, 0);
    formatted(log, TEXT("%c%%%3c"), 'A', 'b', 0, 0);
}

static void textFormats(CallLog* log) {
    WCHAR out[1025];
    static const WCHAR word[] = TEXT("clock");
    int count = wsprintfW(out, TEXT("[%s] [%8s] [%-8s] [%.3s]"), word, word, word, word);
    callLog(log, "count %d", count);
    callLogText(log, "out", out, -1);
}

static int sign(int value) { return value < 0 ? -1 : value > 0; }

static void compareOrder(CallLog* log) {
    static const WCHAR* const pairs[][2] = {
        {TEXT("abc"), TEXT("abd")}, {TEXT("ABC"), TEXT("abc")}, {TEXT("a"), TEXT("")},
        {TEXT("1"), TEXT("a")},     {TEXT("Z"), TEXT("a")},     {TEXT("file10"), TEXT("file9")},
    };
    int i;
    for (i = 0; i < (int)(sizeof pairs / sizeof pairs[0]); ++i) {
        callLogText(log, "a", pairs[i][0], -1);
        callLogText(log, "b", pairs[i][1], -1);
        callLog(log, "lstrcmpW %d lstrcmpiW %d", sign(lstrcmpW(pairs[i][0], pairs[i][1])),
                sign(lstrcmpiW(pairs[i][0], pairs[i][1])));
    }
}

static void numberLimits(CallLog* log) {
    static const WCHAR* const texts[] = {TEXT("  -12abc"), TEXT("+7"), TEXT("2147483647"), TEXT("x1")};
    int i;
    for (i = 0; i < (int)(sizeof texts / sizeof texts[0]); ++i) {
        callLogText(log, "text", texts[i], -1);
        callLog(log, "_wtol %d", (int)_wtol(texts[i]));
    }
}

const CallCase kRuntimeCalls[] = {
    {"integer_formats", integerFormats, NULL},
    {"text_formats", textFormats, NULL},
    {"compare_order", compareOrder, NULL},
    {"number_limits", numberLimits, NULL},
};

const int kRuntimeCallCount = sizeof kRuntimeCalls / sizeof kRuntimeCalls[0];
