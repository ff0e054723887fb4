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
    /* INT_MIN is written as -2147483647 - 1 because 2147483648 does not fit an int literal; %u of
       -1 shows the unsigned reading of the same bits. */
    formatted(log, TEXT("%u|%i"), -1, -2147483647 - 1, 0, 0);
    /* %#X is given 0 to show whether the prefix appears for zero. */
    formatted(log, TEXT("%x %X %#x %#X"), 0xBEEF, 0xBEEF, 0xBEEF, 0);
    formatted(log, TEXT("%ld %li"), -70000, 70000, 0, 0);
    /* %% writes one percent sign; %3c pads 'b' to three columns. */
    formatted(log, TEXT("%c%%%3c"), 'A', 'b', 0, 0);
}

/* Logs a call made by the caller, for formats whose arguments are not four ints. */
static void logFormatted(CallLog* log, const WCHAR* format, const WCHAR* out, int count) {
    callLogText(log, "format", format, -1);
    callLog(log, "count %d", count);
    callLogText(log, "out", out, -1);
}

/* The size prefixes wsprintfW documents: l, I64, h, and the string and character forms. */
static void sizedFormats(CallLog* log) {
    static const WCHAR wide[] = TEXT("wide");
    static const char narrow[] = "narrow";
    WCHAR out[1025];
    /* Needs more than 32 bits, so the value is mangled if it is read as an int. */
    LONGLONG big = -1234567890123LL;
    int count = wsprintfW(out, TEXT("%ld|%li|%lu|%lx|%lX|%#lx"), -70000L, 70000L, 4000000000UL, 0xBEEFUL, 0xBEEFUL,
                          0xBEEFUL);
    logFormatted(log, TEXT("%ld|%li|%lu|%lx|%lX|%#lx"), out, count);
    /* The trailing %d of 7 shows whether each 64-bit argument was consumed at full width; reading
       one at half width would shift what the %d picks up. */
    count = wsprintfW(out, TEXT("%I64d|%I64u|%I64x|%I64X|%d"), big, (ULONGLONG)big, big, big, 7);
    logFormatted(log, TEXT("%I64d|%I64u|%I64x|%I64X|%d"), out, count);
    /* %S and %hs take the narrow string in this wide function; %.3S cuts it to three characters
       and %-8hs pads it on the right. */
    count = wsprintfW(out, TEXT("[%ls] [%ws] [%hs] [%S] [%-8hs] [%.3S]"), wide, wide, narrow, narrow, narrow, narrow);
    logFormatted(log, TEXT("[%ls] [%ws] [%hs] [%S] [%-8hs] [%.3S]"), out, count);
    /* The character arguments arrive as ints by promotion. */
    count = wsprintfW(out, TEXT("[%lc] [%hc] [%C] [%3hc] [%c]"), 'w', 'n', 'C', 'r', 'z');
    logFormatted(log, TEXT("[%lc] [%hc] [%C] [%3hc] [%c]"), out, count);
    /* %12p pads the NULL pointer to twelve columns. */
    count = wsprintfW(out, TEXT("%p|%#p|%12p"), (void*)(ULONG_PTR)0x12AB, (void*)(ULONG_PTR)0xCD, (void*)NULL);
    logFormatted(log, TEXT("%p|%#p|%12p"), out, count);
}

/* "hc, hC ... lc, lC: The wsprintf function ignores character arguments with a numeric value of
 * zero." The output is shown up to the count returned, terminators included. */
static void zeroCharacters(CallLog* log) {
    WCHAR out[1025];
    int count = wsprintfW(out, TEXT("[%hc] [%lc] [%hC] [%lC]."), 0, 0, 0, 0);
    callLogText(log, "format", TEXT("[%hc] [%lc] [%hC] [%lC]."), -1);
    callLog(log, "count %d", count);
    /* Logged up to the returned count rather than to the first terminator, so a terminator written
       inside the output still shows. */
    callLogText(log, "out", out, count);
}

/* "hd: Signed short integer argument": the int passed is cut to a short. */
static void shortFormats(CallLog* log) {
    WCHAR out[1025];
    /* Cut to a short, 70000 becomes 4464 (70000 - 65536), 0x12345 becomes 0x2345 and -40000
       becomes 25536; -1 fits and stays -1. */
    int count = wsprintfW(out, TEXT("%hd|%hu|%hx|%hi|%hd"), 70000, 70000, 0x12345, -40000, -1);
    logFormatted(log, TEXT("%hd|%hu|%hx|%hi|%hd"), out, count);
}

static void textFormats(CallLog* log) {
    WCHAR out[1025];
    static const WCHAR word[] = TEXT("clock");
    /* Width 8 right-aligns "clock", -8 left-aligns it and .3 cuts it to "clo". */
    int count = wsprintfW(out, TEXT("[%s] [%8s] [%-8s] [%.3s]"), word, word, word, word);
    callLog(log, "count %d", count);
    callLogText(log, "out", out, -1);
}

/* Reduces a comparison result to -1, 0 or 1, since only its sign carries meaning. */
static int sign(int value) { return value < 0 ? -1 : value > 0; }

/* pairs points at rows of two strings; each row gets lstrcmpW and lstrcmpiW on the same operands. */
static void comparePairs(CallLog* log, const WCHAR* const (*pairs)[2], int count) {
    int i;
    for (i = 0; i < count; ++i) {
        callLogText(log, "a", pairs[i][0], -1);
        callLogText(log, "b", pairs[i][1], -1);
        callLog(log, "lstrcmpW %d lstrcmpiW %d", sign(lstrcmpW(pairs[i][0], pairs[i][1])),
                sign(lstrcmpiW(pairs[i][0], pairs[i][1])));
    }
}

static void compareOrder(CallLog* log) {
    /* Pairs cover case alone, an empty string, digit against letter, "Z" before "a" in code order,
       and file10 against file9, which compare by character rather than by number. */
    static const WCHAR* const pairs[][2] = {
        {TEXT("abc"), TEXT("abd")}, {TEXT("ABC"), TEXT("abc")}, {TEXT("a"), TEXT("")},
        {TEXT("1"), TEXT("a")},     {TEXT("Z"), TEXT("a")},     {TEXT("file10"), TEXT("file9")},
    };
    comparePairs(log, pairs, (int)(sizeof pairs / sizeof pairs[0]));
}

/* Word sort: hyphen and apostrophe count only when all else is equal, punctuation sorts before
 * letters and digits, accented letters next to their base letter. */
static void wordSortOrder(CallLog* log) {
    static const WCHAR* const pairs[][2] = {
        {TEXT("co-op"), TEXT("coop")},      {TEXT("co-op"), TEXT("cop")},     {TEXT("coop"), TEXT("co-op")},
        {TEXT("can't"), TEXT("cant")},      {TEXT("can't"), TEXT("canu")},    {TEXT("-b"), TEXT("a")},
        {TEXT("a_b"), TEXT("ab")},          {TEXT("a_b"), TEXT("aa")},        {TEXT("_a"), TEXT("a")},
        {TEXT("[x]"), TEXT("a")},           {TEXT("a["), TEXT("aZ")},         {TEXT("a]"), TEXT("a_")},
        {TEXT("_"), TEXT("1")},             {TEXT("-"), TEXT("_")},           {TEXT("'"), TEXT("-")},
        {TEXT("\u00E9"), TEXT("f")},       {TEXT("\u00E9"), TEXT("e")},      {TEXT("\u00E9a"), TEXT("eb")},
        {TEXT("\u00C4"), TEXT("b")},       {TEXT("\u00E4"), TEXT("\u00C4")}, {TEXT("a"), TEXT("A")},
        {TEXT("\u00F6z"), TEXT("oz")},     {TEXT("\u00DF"), TEXT("ss")},     {TEXT("a b"), TEXT("a-b")},
        {TEXT("a b"), TEXT("ab")},          {TEXT("a.b"), TEXT("a_b")},       {TEXT("a~"), TEXT("a!")},
    };
    comparePairs(log, pairs, (int)(sizeof pairs / sizeof pairs[0]));
}

static void numberLimits(CallLog* log) {
    /* Leading whitespace, a plus sign, trailing junk, values just past both 32-bit ends, far
       beyond them, a sign split from its digits, and 2 to the 32nd. */
    static const WCHAR* const texts[] = {TEXT("  -12abc"),   TEXT("+7"),          TEXT("2147483647"),
                                         TEXT("x1"),         TEXT("2147483648"),  TEXT("-2147483648"),
                                         TEXT("-2147483649"), TEXT("99999999999999999999"), TEXT("-99999999999999999999"),
                                         TEXT("\t\n 42"),    TEXT("- 5"),         TEXT("4294967296")};
    int i;
    for (i = 0; i < (int)(sizeof texts / sizeof texts[0]); ++i) {
        callLogText(log, "text", texts[i], -1);
        /* _wtol returns a long, which is 32 bits on Windows, so the cast to int drops nothing. */
        callLog(log, "_wtol %d", (int)_wtol(texts[i]));
    }
}

/* Each case pairs its name and function with a note for cases whose answers differ, NULL
   elsewhere. */
const CallCase kRuntimeCalls[] = {
    {"integer_formats", integerFormats, NULL},
    {"sized_formats", sizedFormats, NULL},
    {"short_formats", shortFormats,
     "Wine ignores h and prints the int passed (70000 for %hd of 70000); ours prints the short it is cut to, as "
     "documented: \"hd: Signed short integer argument.\", \"hu: Unsigned short integer.\" "
     "(learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-wsprintfw)"},
    {"zero_characters", zeroCharacters,
     "Wine writes a terminator into the output for %hc and %lc of 0, which ends the text there; ours leaves "
     "the field out, as documented: \"hc, hC: Single character. The wsprintf function ignores character "
     "arguments with a numeric value of zero.\" (learn.microsoft.com/en-us/windows/win32/api/winuser/"
     "nf-winuser-wsprintfw)"},
    {"text_formats", textFormats, NULL},
    {"compare_order", compareOrder, NULL},
    {"word_sort_order", wordSortOrder, NULL},
    {"number_limits", numberLimits, NULL},
};

const int kRuntimeCallCount = sizeof kRuntimeCalls / sizeof kRuntimeCalls[0];
