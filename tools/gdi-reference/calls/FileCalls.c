/* The file system: wildcards, separators, "..", and the errors of making, moving and removing.
 * Each case works in a folder of its own under the temporary folder, made and removed by itself,
 * and prints names relative to it. */
#include "FileCalls.h"

#include <stdio.h>

/* Buffer size in UTF-16 units for every path built here; MAX_LISTED caps how many names one find
   keeps. */
#define PATH_UNITS 520
#define MAX_LISTED 16

/* Wrapping the array in a struct lets startCase return the path by value. */
typedef struct CaseFolder {
    WCHAR path[PATH_UNITS]; /* ends with a backslash */
} CaseFolder;

/* Plain concatenation: relative is appended exactly as given, so forward slashes, "." and ".."
   reach the API untouched; out must hold PATH_UNITS units. */
static void joined(WCHAR* out, const CaseFolder* folder, const WCHAR* relative) {
    lstrcpyW(out, folder->path);
    lstrcatW(out, relative);
}

/* Deletes depth first, skipping "." and "..", and ignores every failure; on a path that does not
   exist the search and the final RemoveDirectoryW just fail, which lets startCase call it before
   the folder is made. */
static void removeFolder(const WCHAR* folder) {
    WCHAR pattern[PATH_UNITS];
    WCHAR child[PATH_UNITS];
    WIN32_FIND_DATAW found;
    HANDLE search;
    lstrcpyW(pattern, folder);
    lstrcatW(pattern, TEXT("\\*"));
    search = FindFirstFileW(pattern, &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (lstrcmpW(found.cFileName, TEXT(".")) == 0 || lstrcmpW(found.cFileName, TEXT("..")) == 0) continue;
            lstrcpyW(child, folder);
            lstrcatW(child, TEXT("\\"));
            lstrcatW(child, found.cFileName);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) removeFolder(child);
            else DeleteFileW(child);
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    /* Comes after the loop because RemoveDirectoryW needs the folder already emptied. */
    RemoveDirectoryW(folder);
}

/* <temporary folder>\VltCalls_<name>\, empty. */
static CaseFolder startCase(CallLog* log, const char* name) {
    CaseFolder folder;
    int length;
    int i;
    /* GetTempPathW's result ends in a backslash, so the prefix is appended directly;
       CreateDirectoryW makes the temporary folder if it is absent and otherwise fails harmlessly. */
    GetTempPathW(PATH_UNITS, folder.path);
    CreateDirectoryW(folder.path, NULL);
    lstrcatW(folder.path, TEXT("VltCalls_"));
    length = lstrlenW(folder.path);
    /* Widens each byte of the name to a WCHAR, so only ASCII names come out as written; "errors"
       gives "...\VltCalls_errors". */
    for (i = 0; name[i]; ++i) folder.path[length + i] = (WCHAR)name[i];
    folder.path[length + i] = 0;
    /* Clears whatever a previous run left behind, so each case starts from an empty folder. */
    removeFolder(folder.path);
    callLog(log, "case folder made %d", CreateDirectoryW(folder.path, NULL) ? 1 : 0);
    /* The backslash is added only after creation, so joined can build every path by plain
       concatenation. */
    lstrcatW(folder.path, TEXT("\\"));
    return folder;
}

static void endCase(const CaseFolder* folder) {
    WCHAR bare[PATH_UNITS];
    lstrcpyW(bare, folder->path);
    /* Drops the trailing backslash, because removeFolder appends its own "\*" and "\". */
    bare[lstrlenW(bare) - 1] = 0;
    removeFolder(bare);
}

static void makeFile(const CaseFolder* folder, const WCHAR* relative) {
    WCHAR path[PATH_UNITS];
    FILE* out;
    joined(path, folder, relative);
    /* Each file holds the four bytes "data"; if it cannot be opened nothing is written, and the
       later calls log the effect. */
    out = _wfopen(path, TEXT("wb"));
    if (!out) return;
    fputs("data", out);
    fclose(out);
}

static void makeFolder(const CaseFolder* folder, const WCHAR* relative) {
    WCHAR path[PATH_UNITS];
    joined(path, folder, relative);
    CreateDirectoryW(path, NULL);
}

/* Compares raw UTF-16 code units with no case folding or locale, so upper case sorts before lower
   case; "a.b.c" precedes "dir.ext" because 'a' is below 'd'. */
static int unitOrder(const WCHAR* a, const WCHAR* b) {
    while (*a && *a == *b) ++a, ++b;
    return (int)*a - (int)*b;
}

/* The names a pattern finds, in code unit order (the order of a listing is the file system's),
 * "." and ".." left out; or the error. */
static void find(CallLog* log, const CaseFolder* folder, const WCHAR* relative) {
    /* Static storage keeps 16 names of MAX_PATH units off the stack; each call overwrites it from
       index 0. */
    static WCHAR names[MAX_LISTED][MAX_PATH];
    WCHAR pattern[PATH_UNITS];
    WCHAR swap[MAX_PATH];
    WIN32_FIND_DATAW found;
    HANDLE search;
    int count = 0;
    int i;
    int j;
    joined(pattern, folder, relative);
    callLogText(log, "find", relative, -1);
    /* Cleared so the logged error comes from this search only. */
    SetLastError(0);
    search = FindFirstFileW(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) {
        callLog(log, "  error %d", (int)GetLastError());
        return;
    }
    do {
        if (lstrcmpW(found.cFileName, TEXT(".")) == 0 || lstrcmpW(found.cFileName, TEXT("..")) == 0) continue;
        /* Names past the sixteenth are dropped without notice. */
        if (count < MAX_LISTED) lstrcpyW(names[count++], found.cFileName);
    } while (FindNextFileW(search, &found));
    /* After the loop GetLastError holds the code FindNextFileW ended with, normally
       ERROR_NO_MORE_FILES, and it is logged so the end condition can be compared. */
    callLog(log, "  next ends with %d", (int)GetLastError());
    FindClose(search);
    /* A stable insertion sort; with at most 16 names its quadratic cost does not matter. */
    for (i = 1; i < count; ++i) {
        for (j = i; j > 0 && unitOrder(names[j - 1], names[j]) > 0; --j) {
            lstrcpyW(swap, names[j]);
            lstrcpyW(names[j], names[j - 1]);
            lstrcpyW(names[j - 1], swap);
        }
    }
    for (i = 0; i < count; ++i) callLogText(log, "  name", names[i], -1);
}

/* Logs whether the path names a folder or a file, or the error when GetFileAttributesW finds
   nothing. */
static void attributes(CallLog* log, const CaseFolder* folder, const WCHAR* relative) {
    WCHAR path[PATH_UNITS];
    DWORD found;
    joined(path, folder, relative);
    SetLastError(0);
    found = GetFileAttributesW(path);
    callLogText(log, "attributes", relative, -1);
    if (found == INVALID_FILE_ATTRIBUTES) callLog(log, "  none, error %d", (int)GetLastError());
    else callLog(log, "  %s", found & FILE_ATTRIBUTE_DIRECTORY ? "folder" : "file");
}

/* One call's success and error, 0 when it succeeded. */
static void outcome(CallLog* log, const char* call, const WCHAR* relative, BOOL succeeded) {
    /* Read first, before the logging calls can change the thread's last error. */
    DWORD error = GetLastError();
    callLogText(log, call, relative, -1);
    /* A successful call is always logged with error 0, whatever it left in the last error. */
    callLog(log, "  -> %d error %d", succeeded ? 1 : 0, succeeded ? 0 : (int)error);
}

static void createFolder(CallLog* log, const CaseFolder* folder, const WCHAR* relative) {
    WCHAR path[PATH_UNITS];
    joined(path, folder, relative);
    /* The call is an argument, so it runs after this reset and before outcome reads GetLastError. */
    SetLastError(0);
    outcome(log, "CreateDirectoryW", relative, CreateDirectoryW(path, NULL));
}

static void removeFolderCall(CallLog* log, const CaseFolder* folder, const WCHAR* relative) {
    WCHAR path[PATH_UNITS];
    joined(path, folder, relative);
    SetLastError(0);
    outcome(log, "RemoveDirectoryW", relative, RemoveDirectoryW(path));
}

static void deleteFile(CallLog* log, const CaseFolder* folder, const WCHAR* relative) {
    WCHAR path[PATH_UNITS];
    joined(path, folder, relative);
    SetLastError(0);
    outcome(log, "DeleteFileW", relative, DeleteFileW(path));
}

static void moveFile(CallLog* log, const CaseFolder* folder, const WCHAR* from, const WCHAR* to) {
    WCHAR source[PATH_UNITS];
    WCHAR target[PATH_UNITS];
    joined(source, folder, from);
    joined(target, folder, to);
    SetLastError(0);
    outcome(log, "MoveFileW", from, MoveFileW(source, target));
    /* The destination goes on its own line below the outcome. */
    callLogText(log, "  to", to, -1);
}

/* Four files and two folders: no extension, one extension, several dots, two extensions, and
   folders with and without a dot. */
static CaseFolder folderOfNames(CallLog* log, const char* name) {
    CaseFolder folder = startCase(log, name);
    makeFile(&folder, TEXT("readme"));
    makeFile(&folder, TEXT("notes.txt"));
    makeFile(&folder, TEXT("a.b.c"));
    makeFile(&folder, TEXT("trail.txt.bmp"));
    makeFolder(&folder, TEXT("sub"));
    makeFolder(&folder, TEXT("dir.ext"));
    return folder;
}

static void starDot(CallLog* log) {
    CaseFolder folder = folderOfNames(log, "star_dot");
    find(log, &folder, TEXT("*."));
    find(log, &folder, TEXT("r*."));
    find(log, &folder, TEXT("n*."));
    endCase(&folder);
}

static void wildcards(CallLog* log) {
    CaseFolder folder = folderOfNames(log, "wildcards");
    find(log, &folder, TEXT("*"));
    find(log, &folder, TEXT("*.*"));
    find(log, &folder, TEXT("*.txt"));
    /* A trailing dot on an exact name. */
    find(log, &folder, TEXT("readme."));
    find(log, &folder, TEXT("a.b.*"));
    find(log, &folder, TEXT("?eadme"));
    find(log, &folder, TEXT("*.bmp"));
    /* A pattern that matches nothing, set against "missing\*", which searches a folder that does
       not exist, so the two errors can be compared. */
    find(log, &folder, TEXT("nothing*"));
    find(log, &folder, TEXT("missing\\*"));
    endCase(&folder);
}

static void slashSeparators(CallLog* log) {
    CaseFolder folder = startCase(log, "slashes");
    createFolder(log, &folder, TEXT("one"));
    /* Forward slashes as separators when making, querying, finding, moving, deleting and removing;
       "one\two/file.txt" mixes both kinds. */
    createFolder(log, &folder, TEXT("one/two"));
    makeFile(&folder, TEXT("one/two/file.txt"));
    attributes(log, &folder, TEXT("one/two"));
    attributes(log, &folder, TEXT("one/two/file.txt"));
    attributes(log, &folder, TEXT("one\\two/file.txt"));
    find(log, &folder, TEXT("one/two/*"));
    find(log, &folder, TEXT("one/*.txt"));
    moveFile(log, &folder, TEXT("one/two/file.txt"), TEXT("one/moved.txt"));
    attributes(log, &folder, TEXT("one\\moved.txt"));
    deleteFile(log, &folder, TEXT("one/moved.txt"));
    removeFolderCall(log, &folder, TEXT("one/two"));
    /* A trailing separator on the folder being removed; the attributes call after it shows whether
       "one" is gone. */
    removeFolderCall(log, &folder, TEXT("one/"));
    attributes(log, &folder, TEXT("one"));
    endCase(&folder);
}

/* The case folder's path reached again from above the root: ".." never climbs past it. */
static void climbAboveRoot(CallLog* log, const CaseFolder* folder) {
    /* Twice the usual size, since the path holds the case folder, several "..\" and the case
       folder's path again. */
    WCHAR path[PATH_UNITS * 2];
    const WCHAR* belowRoot = folder->path;
    int depth = 0;
    int i;
    DWORD found;
    while (*belowRoot && *belowRoot != '\\') ++belowRoot;
    ++belowRoot;
    /* Counts the backslashes below the root, 2 in that example, which is how many ".." reach the
       root. */
    for (i = 0; belowRoot[i]; ++i) depth += belowRoot[i] == '\\';
    lstrcpyW(path, folder->path);
    /* Appends depth + 3 "..\", climbing 3 levels past the root; the example becomes
       "C:\Temp\VltCalls_dotdot\..\..\..\..\..\Temp\VltCalls_dotdot\sub\file.txt", which is found
       only if the surplus ".." stop at the root. */
    for (i = 0; i < depth + 3; ++i) lstrcatW(path, TEXT("..\\"));
    lstrcatW(path, belowRoot);
    lstrcatW(path, TEXT("sub\\file.txt"));
    found = GetFileAttributesW(path);
    callLog(log, "above the root, then down to sub\\file.txt: %s", found == INVALID_FILE_ATTRIBUTES ? "missing" : "found");
}

static void dotDot(CallLog* log) {
    CaseFolder folder = startCase(log, "dotdot");
    makeFolder(&folder, TEXT("sub"));
    makeFolder(&folder, TEXT("other"));
    makeFile(&folder, TEXT("sub\\file.txt"));
    attributes(log, &folder, TEXT("other\\..\\sub\\file.txt"));
    attributes(log, &folder, TEXT("sub\\.\\file.txt"));
    /* Climbs out of the case folder and back in by its name, so it depends on startCase being
       given "dotdot". */
    attributes(log, &folder, TEXT("sub\\..\\..\\VltCalls_dotdot\\sub"));
    /* ".." after a folder that does not exist, to see whether the path is collapsed as text before
       anything is looked up. */
    attributes(log, &folder, TEXT("missing\\..\\sub\\file.txt"));
    find(log, &folder, TEXT("other\\..\\sub\\*"));
    find(log, &folder, TEXT("sub\\..\\*"));
    /* Makes a folder through a ".." path; the next line checks that it ended up as "made". */
    createFolder(log, &folder, TEXT("other\\..\\made"));
    attributes(log, &folder, TEXT("made"));
    climbAboveRoot(log, &folder);
    endCase(&folder);
}

/* The order matters: "new" is made before it is removed, "other.txt" is there to be deleted, and
   "file.txt" has to outlast the failing moves before it is moved into the renamed folder. */
static void errorCodes(CallLog* log) {
    CaseFolder folder = startCase(log, "errors");
    makeFolder(&folder, TEXT("full"));
    makeFile(&folder, TEXT("full\\inside.txt"));
    makeFile(&folder, TEXT("file.txt"));
    makeFile(&folder, TEXT("other.txt"));
    createFolder(log, &folder, TEXT("full"));
    createFolder(log, &folder, TEXT("file.txt"));
    createFolder(log, &folder, TEXT("missing\\new"));
    createFolder(log, &folder, TEXT("new"));
    removeFolderCall(log, &folder, TEXT("full"));
    removeFolderCall(log, &folder, TEXT("missing"));
    removeFolderCall(log, &folder, TEXT("missing\\deeper"));
    removeFolderCall(log, &folder, TEXT("file.txt"));
    removeFolderCall(log, &folder, TEXT("new"));
    deleteFile(log, &folder, TEXT("missing.txt"));
    deleteFile(log, &folder, TEXT("missing\\file.txt"));
    deleteFile(log, &folder, TEXT("full"));
    deleteFile(log, &folder, TEXT("other.txt"));
    /* The target file already exists; MoveFileW does not replace an existing target. */
    moveFile(log, &folder, TEXT("file.txt"), TEXT("full\\inside.txt"));
    moveFile(log, &folder, TEXT("missing.txt"), TEXT("anything.txt"));
    moveFile(log, &folder, TEXT("file.txt"), TEXT("missing\\file.txt"));
    moveFile(log, &folder, TEXT("file.txt"), TEXT("full"));
    /* Renames the folder "full", so the next move can put "file.txt" inside it under its new name. */
    moveFile(log, &folder, TEXT("full"), TEXT("renamed"));
    moveFile(log, &folder, TEXT("file.txt"), TEXT("renamed\\file.txt"));
    attributes(log, &folder, TEXT("renamed\\file.txt"));
    attributes(log, &folder, TEXT("missing.txt"));
    attributes(log, &folder, TEXT("missing\\file.txt"));
    endCase(&folder);
}

/* Only star_dot carries a note; every other entry has NULL. */
const CallCase kFileCalls[] = {
    {"star_dot", starDot,
     "Wine's FindFirstFileW takes a final '.' of a pattern as nothing and lists every name for \"*.\"; "
     "Windows turns it into DOS_DOT, which \"Matches either a period or zero characters beyond the name "
     "string\" (learn.microsoft.com/en-us/windows-hardware/drivers/ddi/ntifs/"
     "nf-ntifs-_fsrtl_advanced_fcb_header-fsrtlisnameinexpression), so \"*.\" lists only names without an "
     "extension, as ours does"},
    {"wildcards", wildcards, NULL},
    {"slash_separators", slashSeparators, NULL},
    {"dot_dot", dotDot, NULL},
    {"error_codes", errorCodes, NULL},
};

/* The count comes from the array size, so adding an entry needs no other change. */
const int kFileCallCount = sizeof kFileCalls / sizeof kFileCalls[0];
