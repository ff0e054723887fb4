/* The registry: keys opened, made and deleted, values of each type, listings. Each case works
 * in a key of its own under HKEY_CURRENT_USER\Software\VltCalls, made empty first and removed
 * after. */
#include "RegistryCalls.h"

/* Size of every name buffer in WCHARs; the enum calls take and return name lengths in characters,
   not bytes. */
#define NAME_UNITS 64

/* Created if absent by startCase but never deleted here; endCase removes only the case's own key
   beneath it. */
static const WCHAR kCallsKey[] = TEXT("Software\\VltCalls");

/* Stands for a handle a failed call must not leave in place. */
#define UNTOUCHED ((HKEY)(ULONG_PTR)0x5A5A)

/* Callers seed the out handle with UNTOUCHED before a call, so a failed call shows whether it
   wrote NULL, left the seed alone or wrote some other handle. */
static const char* handleState(HKEY key) { return key == NULL ? "null" : key == UNTOUCHED ? "untouched" : "new"; }

/* Deletes the key and everything beneath it, leaves first; 0 when it is gone. */
static LONG removeTree(HKEY parent, const WCHAR* name) {
    /* Child names longer than NAME_UNITS - 1 characters do not fit this buffer. */
    HKEY key;
    WCHAR child[NAME_UNITS];
    DWORD units = NAME_UNITS;
    /* A missing key counts as already removed, so startCase can clear a name that was never made. */
    LONG status = RegOpenKeyExW(parent, name, 0, KEY_ALL_ACCESS, &key);
    if (status == ERROR_FILE_NOT_FOUND) return ERROR_SUCCESS;
    if (status != ERROR_SUCCESS) return status;
    /* Always enumerates index 0 because each deleted child shifts the rest down; a rising index
       would skip every other child. Status is tested first, so after a child fails no further
       child is tried and that status is returned without deleting this key. */
    while (status == ERROR_SUCCESS && RegEnumKeyExW(key, 0, child, &units, NULL, NULL, NULL, NULL) == ERROR_SUCCESS) {
        status = removeTree(key, child);
        /* RegEnumKeyExW overwrote units with the length of the name it returned, so the room is
           restored before the next call. */
        units = NAME_UNITS;
    }
    RegCloseKey(key);
    /* The handle is closed before the key is deleted through its parent and name. */
    return status == ERROR_SUCCESS ? RegDeleteKeyW(parent, name) : status;
}

/* The case's own key, empty. */
static HKEY startCase(CallLog* log, const WCHAR* name) {
    HKEY calls;
    HKEY key = NULL;
    DWORD disposition = 0;
    /* On failure no case key exists and the case runs with a NULL key. */
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kCallsKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &calls, NULL) != ERROR_SUCCESS) {
        callLog(log, "cannot make the cases' key");
        return NULL;
    }
    /* Clears anything an earlier run left under this name so the case starts empty; the status is
       ignored. */
    removeTree(calls, name);
    /* The disposition is logged to show whether the key was freshly made (REG_CREATED_NEW_KEY) or
       an existing one was opened. */
    RegCreateKeyExW(calls, name, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, &disposition);
    /* Only the parent handle is closed; the case key's handle stays open and belongs to the caller
       until endCase. */
    RegCloseKey(calls);
    callLog(log, "case key disposition %u", (unsigned)disposition);
    return key;
}

/* Closes the case handle first, then removes the key by name and logs removeTree's status. If the
   parent cannot be reopened it returns quietly and the case key stays. */
static void endCase(CallLog* log, HKEY key, const WCHAR* name) {
    HKEY calls;
    RegCloseKey(key);
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kCallsKey, 0, KEY_ALL_ACCESS, &calls) != ERROR_SUCCESS) return;
    callLog(log, "case key removed -> %d", (int)removeTree(calls, name));
    RegCloseKey(calls);
}

/* Logs at most the first 64 bytes, two upper-case hex digits per byte; hex holds 128 digits plus a
   terminator. Example: {1, 0, 0xFF} gives "0100FF". */
static void logBytes(CallLog* log, const char* label, const BYTE* data, DWORD bytes) {
    char hex[2 * 64 + 1];
    DWORD i;
    for (i = 0; i < bytes && i < 64; ++i) {
        hex[2 * i] = "0123456789ABCDEF"[data[i] >> 4];
        hex[2 * i + 1] = "0123456789ABCDEF"[data[i] & 15];
    }
    /* i is now the smaller of bytes and 64, so the terminator lands right after the last pair;
       with 0 bytes the text is empty. */
    hex[2 * i] = 0;
    callLog(log, "%s [%s]", label, hex);
}

static void openKey(CallLog* log, HKEY parent, const WCHAR* name) {
    HKEY result = UNTOUCHED;
    LONG status = RegOpenKeyExW(parent, name, 0, KEY_READ, &result);
    /* A NULL name gets its own log line since there is no text to pass. */
    if (name) callLogText(log, "open", name, -1);
    else callLog(log, "open NULL");
    callLog(log, "  -> %d handle %s", (int)status, handleState(result));
    /* Only a handle from a successful open is closed; whatever a failed call left is not. */
    if (status == ERROR_SUCCESS) RegCloseKey(result);
}

static void createKey(CallLog* log, HKEY parent, const WCHAR* name) {
    HKEY result = UNTOUCHED;
    /* Starts at 0, so a 0 in the log means no disposition was reported. */
    DWORD disposition = 0;
    LONG status = RegCreateKeyExW(parent, name, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &result, &disposition);
    callLogText(log, "create", name, -1);
    callLog(log, "  -> %d handle %s disposition %u", (int)status, handleState(result), (unsigned)disposition);
    if (status == ERROR_SUCCESS) RegCloseKey(result);
}

static void openAndCreate(CallLog* log) {
    static const WCHAR name[] = TEXT("open_create");
    HKEY key = startCase(log, name);
    /* Sub, SUB and sub show whether key names match regardless of case; the second create should
       then report an existing key. */
    createKey(log, key, TEXT("Sub"));
    createKey(log, key, TEXT("SUB"));
    openKey(log, key, TEXT("sub"));
    /* One create with a path makes every level; opening A\B then reaches the middle level in a
       different case. */
    createKey(log, key, TEXT("a\\b\\c"));
    openKey(log, key, TEXT("A\\B"));
    /* Trailing and leading backslashes, the empty name and NULL test how the path text itself is
       parsed. */
    openKey(log, key, TEXT("Sub\\"));
    openKey(log, key, TEXT(""));
    openKey(log, key, NULL);
    openKey(log, key, TEXT("missing"));
    openKey(log, key, TEXT("missing\\deeper"));
    openKey(log, key, TEXT("\\Sub"));
    createKey(log, key, TEXT("\\New"));
    /* The seed value is used as a parent handle that this code never obtained from any open. */
    openKey(log, UNTOUCHED, TEXT("Sub"));
    callLog(log, "close a handle never opened -> %d", (int)RegCloseKey(UNTOUCHED));
    endCase(log, key, name);
}

/* room is the byte count offered and must not exceed 64, the size of data. type starts at 0xFFFF
   so the log shows whether the call wrote it; bytes goes in as the room and comes back as the size
   written or needed. */
static void queryValue(CallLog* log, HKEY key, const WCHAR* name, DWORD room) {
    BYTE data[64];
    DWORD type = 0xFFFF;
    DWORD bytes = room;
    LONG status = RegQueryValueExW(key, name, NULL, &type, data, &bytes);
    callLogText(log, "query", name ? name : TEXT("(NULL)"), -1);
    callLog(log, "  room %u -> %d type %u bytes %u", (unsigned)room, (int)status, (unsigned)type, (unsigned)bytes);
    /* Data is logged only on success; on a too-small room the log keeps just the status and the
       size. */
    if (status == ERROR_SUCCESS) logBytes(log, "  data", data, bytes);
}

/* A NULL name addresses the key's unnamed default value and is logged as "(NULL)". */
static void setValue(CallLog* log, HKEY key, const WCHAR* name, DWORD type, const void* data, DWORD bytes) {
    LONG status = RegSetValueExW(key, name, 0, type, (const BYTE*)data, bytes);
    callLogText(log, "set", name ? name : TEXT("(NULL)"), -1);
    callLog(log, "  type %u bytes %u -> %d", (unsigned)type, (unsigned)bytes, (int)status);
}

static void valuesOfEachType(CallLog* log) {
    static const WCHAR name[] = TEXT("values");
    static const WCHAR text[] = TEXT("text");
    /* "a" and "bc" plus the literal's own terminator make a list ending in two terminators: 6
       WCHARs, so sizeof list is 12 bytes. */
    static const WCHAR list[] = TEXT("a\0bc\0");
    static const BYTE binary[] = {1, 0, 0xFF};
    DWORD number = 0x12345678;
    DWORD type = 0;
    DWORD bytes = 0;
    LONG status;
    HKEY key = startCase(log, name);
    setValue(log, key, TEXT("Text"), REG_SZ, text, sizeof text);
    /* Queried in lower case to show that value names match regardless of case. */
    queryValue(log, key, TEXT("text"), 64);
    /* Rooms of 4 and 0 are both below the 10 bytes stored (sizeof text, five WCHARs), so the log
       shows the size asked for. */
    queryValue(log, key, TEXT("Text"), 4);
    queryValue(log, key, TEXT("Text"), 0);
    setValue(log, key, TEXT("Number"), REG_DWORD, &number, sizeof number);
    queryValue(log, key, TEXT("Number"), 64);
    setValue(log, key, TEXT("Bytes"), REG_BINARY, binary, sizeof binary);
    queryValue(log, key, TEXT("Bytes"), 64);
    setValue(log, key, TEXT("List"), REG_MULTI_SZ, list, sizeof list);
    queryValue(log, key, TEXT("List"), 64);
    /* NULL data with a zero count stores an empty value. */
    setValue(log, key, TEXT("Empty"), REG_BINARY, NULL, 0);
    queryValue(log, key, TEXT("Empty"), 64);
    setValue(log, key, NULL, REG_SZ, text, sizeof text);
    /* Set through a NULL name and read through the empty name, both reaching the default value. */
    queryValue(log, key, TEXT(""), 64);
    /* Rewrites Number as a string to show that a set replaces the type as well as the data. */
    setValue(log, key, TEXT("Number"), REG_SZ, text, sizeof text);
    queryValue(log, key, TEXT("Number"), 64);
    /* NULL data asks for the type and size alone. */
    status = RegQueryValueExW(key, TEXT("Bytes"), NULL, &type, NULL, &bytes);
    callLog(log, "size only -> %d type %u bytes %u", (int)status, (unsigned)type, (unsigned)bytes);
    callLog(log, "presence only -> %d", (int)RegQueryValueExW(key, TEXT("Bytes"), NULL, NULL, NULL, NULL));
    callLog(log, "delete Number -> %d", (int)RegDeleteValueW(key, TEXT("Number")));
    /* The second delete shows the status for a value already gone. */
    callLog(log, "delete Number again -> %d", (int)RegDeleteValueW(key, TEXT("Number")));
    queryValue(log, key, TEXT("Number"), 64);
    endCase(log, key, name);
}

/* Each call passes a reserved argument that is not NULL or leaves out a size pointer the data
   needs, and logs the status it gets. */
static void refusedArguments(CallLog* log) {
    static const WCHAR name[] = TEXT("refused");
    static const WCHAR text[] = TEXT("text");
    /* The reserved DWORD holds 0, so only the pointer being non-NULL differs from a normal call. */
    DWORD reserved = 0;
    DWORD bytes = sizeof reserved;
    BYTE data[16];
    WCHAR child[NAME_UNITS];
    DWORD units = NAME_UNITS;
    HKEY key = startCase(log, name);
    setValue(log, key, TEXT("Text"), REG_SZ, text, sizeof text);
    callLog(log, "query with reserved -> %d", (int)RegQueryValueExW(key, TEXT("Text"), &reserved, NULL, data, &bytes));
    callLog(log, "query data without size -> %d", (int)RegQueryValueExW(key, TEXT("Text"), NULL, NULL, data, NULL));
    /* NULL data with a nonzero count, once for each type. */
    setValue(log, key, TEXT("NoText"), REG_SZ, NULL, 4);
    setValue(log, key, TEXT("NoExpand"), REG_EXPAND_SZ, NULL, 4);
    setValue(log, key, TEXT("NoBytes"), REG_BINARY, NULL, 4);
    setValue(log, key, TEXT("NoNumber"), REG_DWORD, NULL, 4);
    queryValue(log, key, TEXT("NoText"), 16);
    queryValue(log, key, TEXT("NoBytes"), 16);
    /* Resets the byte room to the data buffer size before the enum calls. */
    bytes = sizeof data;
    callLog(log, "enum key with reserved -> %d",
            (int)RegEnumKeyExW(key, 0, child, &units, &reserved, NULL, NULL, NULL));
    callLog(log, "enum value with reserved -> %d",
            (int)RegEnumValueW(key, 0, child, &units, &reserved, NULL, data, &bytes));
    callLog(log, "enum value data without size -> %d", (int)RegEnumValueW(key, 0, child, &units, NULL, NULL, data, NULL));
    callLog(log, "enum value without name size -> %d", (int)RegEnumValueW(key, 0, child, NULL, NULL, NULL, NULL, NULL));
    callLog(log, "info with reserved -> %d",
            (int)RegQueryInfoKeyW(key, NULL, NULL, &reserved, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL));
    endCase(log, key, name);
}

/* A string counted without its terminator, with the terminator right after it in memory or not. */
static void stringTerminators(CallLog* log) {
    static const WCHAR name[] = TEXT("terminators");
    static const WCHAR shortText[] = TEXT("abc");
    /* With its literal terminator this is 5 WCHARs; a count of 6 bytes covers only "a", a
       terminator and "b", so the list's closing terminators are left out. */
    static const WCHAR list[] = TEXT("a\0b\0");
    HKEY key = startCase(log, name);
    setValue(log, key, TEXT("Counted"), REG_SZ, shortText, sizeof shortText);
    setValue(log, key, TEXT("Uncounted"), REG_SZ, shortText, 6);
    setValue(log, key, TEXT("Expand"), REG_EXPAND_SZ, shortText, 6);
    setValue(log, key, TEXT("List"), REG_MULTI_SZ, list, 6);
    /* The same 6 bytes as binary, which no reader should change. */
    setValue(log, key, TEXT("Binary"), REG_BINARY, shortText, 6);
    queryValue(log, key, TEXT("Counted"), 64);
    queryValue(log, key, TEXT("Uncounted"), 64);
    /* A room of exactly 6 bytes fits the stored text but no added terminator. */
    queryValue(log, key, TEXT("Uncounted"), 6);
    queryValue(log, key, TEXT("Expand"), 64);
    queryValue(log, key, TEXT("List"), 64);
    queryValue(log, key, TEXT("Binary"), 64);
    endCase(log, key, name);
}

/* Text counted short of its end, with no terminator after the count. */
static void cutText(CallLog* log) {
    static const WCHAR name[] = TEXT("cut_text");
    /* A count of 6 bytes covers "abc", and the unit after it is 'd', so no terminator follows the
       count. */
    static const WCHAR longText[] = TEXT("abcdef");
    HKEY key = startCase(log, name);
    setValue(log, key, TEXT("Cut"), REG_SZ, longText, 6);
    /* An odd count of 5 bytes ends halfway through the third character. */
    setValue(log, key, TEXT("Odd"), REG_SZ, longText, 5);
    queryValue(log, key, TEXT("Cut"), 64);
    queryValue(log, key, TEXT("Odd"), 64);
    endCase(log, key, name);
}

static void infoOf(CallLog* log, HKEY key) {
    /* Every output starts at 0xFFFF so outputs the call leaves alone stand out. Longest names are
       in characters, longest data in bytes. */
    DWORD subkeys = 0xFFFF, maxSubkey = 0xFFFF, maxClass = 0xFFFF, values = 0xFFFF, maxValueName = 0xFFFF;
    DWORD maxValue = 0xFFFF;
    LONG status = RegQueryInfoKeyW(key, NULL, NULL, NULL, &subkeys, &maxSubkey, &maxClass, &values, &maxValueName,
                                   &maxValue, NULL, NULL);
    callLog(log, "info -> %d subkeys %u longest %u class %u values %u longest name %u longest data %u", (int)status,
            (unsigned)subkeys, (unsigned)maxSubkey, (unsigned)maxClass, (unsigned)values, (unsigned)maxValueName,
            (unsigned)maxValue);
}

static void enumKey(CallLog* log, HKEY key, DWORD index, DWORD room) {
    WCHAR child[NAME_UNITS];
    /* room is in characters and must not exceed NAME_UNITS. */
    DWORD units = room;
    FILETIME written;
    LONG status;
    /* A failed call then leaves an empty name rather than stack contents. */
    child[0] = 0;
    status = RegEnumKeyExW(key, index, child, &units, NULL, NULL, NULL, &written);
    callLog(log, "key %u room %u -> %d units %u", (unsigned)index, (unsigned)room, (int)status, (unsigned)units);
    if (status == ERROR_SUCCESS) callLogText(log, "  name", child, -1);
}

static void subkeyListing(CallLog* log) {
    static const WCHAR name[] = TEXT("subkeys");
    static const WCHAR* const children[] = {TEXT("beta"), TEXT("Alpha"), TEXT("Zeta"), TEXT("gamma the longest")};
    DWORD i;
    HKEY key = startCase(log, name);
    /* Runs against the empty key first, so index 0 is already past the end. */
    infoOf(log, key);
    enumKey(log, key, 0, NAME_UNITS);
    for (i = 0; i < sizeof children / sizeof children[0]; ++i) createKey(log, key, children[i]);
    /* The grandchild sits under beta, which shows whether the parent's subkey count and longest
       name take in only direct children. */
    createKey(log, key, TEXT("beta\\grandchild"));
    infoOf(log, key);
    /* Four children, so index 4 is past the end. */
    for (i = 0; i <= 4; ++i) enumKey(log, key, i, NAME_UNITS);
    /* Rooms straddle the names: 3 holds none of them with a terminator, 5 holds the four-letter
       ones, 6 also holds Alpha, and 0 offers no room. */
    enumKey(log, key, 0, 3);
    enumKey(log, key, 0, 5);
    enumKey(log, key, 0, 6);
    enumKey(log, key, 0, 0);
    /* Info through a handle value never opened. */
    infoOf(log, UNTOUCHED);
    endCase(log, key, name);
}

/* Names that sort apart by upper-case and by lower-case forms. */
static void subkeyOrder(CallLog* log) {
    static const WCHAR name[] = TEXT("subkey_order");
    /* '[', '^' and '_' fall between upper- and lower-case letters in code order: compared
       upper-cased they follow A and B, compared lower-cased they precede a and b. */
    static const WCHAR* const children[] = {TEXT("b"), TEXT("_"), TEXT("A"), TEXT("^"), TEXT("[")};
    DWORD i;
    HKEY key = startCase(log, name);
    for (i = 0; i < sizeof children / sizeof children[0]; ++i) createKey(log, key, children[i]);
    for (i = 0; i < sizeof children / sizeof children[0]; ++i) enumKey(log, key, i, NAME_UNITS);
    endCase(log, key, name);
}

/* nameRoom is in characters up to NAME_UNITS, dataRoom in bytes up to 64; type is seeded to show
   whether it was written, and the name starts empty for the same reason. */
static void enumValue(CallLog* log, HKEY key, DWORD index, DWORD nameRoom, DWORD dataRoom) {
    WCHAR valueName[NAME_UNITS];
    BYTE data[64];
    DWORD units = nameRoom;
    DWORD bytes = dataRoom;
    DWORD type = 0xFFFF;
    LONG status;
    valueName[0] = 0;
    status = RegEnumValueW(key, index, valueName, &units, NULL, &type, data, &bytes);
    callLog(log, "value %u room %u/%u -> %d units %u type %u bytes %u", (unsigned)index, (unsigned)nameRoom,
            (unsigned)dataRoom, (int)status, (unsigned)units, (unsigned)type, (unsigned)bytes);
    if (status == ERROR_SUCCESS) {
        callLogText(log, "  name", valueName, -1);
        logBytes(log, "  data", data, bytes);
    }
}

static void valueListing(CallLog* log) {
    static const WCHAR name[] = TEXT("value_list");
    static const WCHAR text[] = TEXT("one");
    static const BYTE binary[] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    DWORD number = 7;
    DWORD units = NAME_UNITS;
    DWORD type = 0;
    DWORD bytes = 0;
    WCHAR valueName[NAME_UNITS];
    DWORD i;
    LONG status;
    HKEY key = startCase(log, name);
    /* The empty key first, to show the status for index 0 when there are no values. */
    enumValue(log, key, 0, NAME_UNITS, 64);
    /* The unnamed default value counts as one of the four values listed below. */
    setValue(log, key, NULL, REG_SZ, text, sizeof text);
    setValue(log, key, TEXT("Alpha"), REG_SZ, text, sizeof text);
    setValue(log, key, TEXT("beta"), REG_DWORD, &number, sizeof number);
    setValue(log, key, TEXT("Gamma longest"), REG_BINARY, binary, sizeof binary);
    infoOf(log, key);
    /* Four values, so index 4 is past the end. */
    for (i = 0; i <= 4; ++i) enumValue(log, key, i, NAME_UNITS, 64);
    /* Name rooms of 3, 5 and 6 straddle the lengths of "beta" (4) and "Alpha" (5). */
    enumValue(log, key, 1, 3, 64);
    enumValue(log, key, 1, 5, 64);
    enumValue(log, key, 1, 6, 64);
    /* Data room 7 fits the 4-byte DWORD but not the 8-byte "one" or the 9-byte binary. */
    enumValue(log, key, 1, NAME_UNITS, 7);
    /* Room 8 fits "one" exactly but not the 9-byte binary. */
    enumValue(log, key, 3, NAME_UNITS, 8);
    /* NULL data asks only for the name, type and data size. */
    status = RegEnumValueW(key, 2, valueName, &units, NULL, &type, NULL, &bytes);
    callLog(log, "value 2 sizes only -> %d units %u type %u bytes %u", (int)status, (unsigned)units, (unsigned)type,
            (unsigned)bytes);
    endCase(log, key, name);
}

/* Handles to a key deleted through another handle, before and after a key of that name is
 * made again. */
static void throughDeletedKey(CallLog* log, HKEY doomed) {
    static const WCHAR text[] = TEXT("x");
    HKEY result = UNTOUCHED;
    BYTE data[16];
    DWORD bytes = sizeof data;
    WCHAR child[NAME_UNITS];
    DWORD units = NAME_UNITS;
    DWORD type = 0;
    callLog(log, "  set -> %d", (int)RegSetValueExW(doomed, TEXT("V"), 0, REG_SZ, (const BYTE*)text, sizeof text));
    callLog(log, "  query -> %d", (int)RegQueryValueExW(doomed, TEXT("V"), NULL, &type, data, &bytes));
    callLog(log, "  delete value -> %d", (int)RegDeleteValueW(doomed, TEXT("V")));
    callLog(log, "  create child -> %d handle %s",
            (int)RegCreateKeyExW(doomed, TEXT("Child"), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &result, NULL),
            handleState(result));
    /* Closes the child only when the call wrote a real handle. */
    if (result != NULL && result != UNTOUCHED) RegCloseKey(result);
    /* Reseeded so the open's result can be told apart from the create's. */
    result = UNTOUCHED;
    callLog(log, "  open child -> %d handle %s", (int)RegOpenKeyExW(doomed, TEXT("Child"), 0, KEY_READ, &result),
            handleState(result));
    if (result != NULL && result != UNTOUCHED) RegCloseKey(result);
    callLog(log, "  enum key -> %d", (int)RegEnumKeyExW(doomed, 0, child, &units, NULL, NULL, NULL, NULL));
    /* The key enum overwrote units with a name length, so it is reset before the value enum. */
    units = NAME_UNITS;
    callLog(log, "  enum value -> %d", (int)RegEnumValueW(doomed, 0, child, &units, NULL, NULL, NULL, NULL));
    infoOf(log, doomed);
    callLog(log, "  delete child -> %d", (int)RegDeleteKeyW(doomed, TEXT("Child")));
    callLog(log, "  flush -> %d", (int)RegFlushKey(doomed));
}

static void deletedKeys(CallLog* log) {
    static const WCHAR name[] = TEXT("deleted");
    static const WCHAR text[] = TEXT("x");
    HKEY doomed = NULL;
    HKEY key = startCase(log, name);
    /* This handle stays open while the key is deleted by name through its parent. */
    RegCreateKeyExW(key, TEXT("Doomed"), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &doomed, NULL);
    RegSetValueExW(doomed, TEXT("V"), 0, REG_SZ, (const BYTE*)text, sizeof text);
    createKey(log, key, TEXT("Parent\\Child"));
    /* Parent still holds Child, so this logs what a plain delete does with a key that has a
       subkey. */
    callLog(log, "delete a key with a subkey -> %d", (int)RegDeleteKeyW(key, TEXT("Parent")));
    callLog(log, "delete a missing key -> %d", (int)RegDeleteKeyW(key, TEXT("Missing")));
    callLog(log, "delete Doomed through its parent -> %d", (int)RegDeleteKeyW(key, TEXT("Doomed")));
    throughDeletedKey(log, doomed);
    /* Opening by name after the delete shows whether the name is free again. */
    openKey(log, key, TEXT("Doomed"));
    createKey(log, key, TEXT("Doomed"));
    callLog(log, "after a new Doomed was made:");
    /* Repeats every call through the old handle now that a new key has the same name. */
    throughDeletedKey(log, doomed);
    callLog(log, "close -> %d", (int)RegCloseKey(doomed));
    callLog(log, "the new Doomed holds nothing set through the old handle:");
    /* The doomed variable is reused to hold a handle to the new key. */
    RegOpenKeyExW(key, TEXT("Doomed"), 0, KEY_READ, &doomed);
    queryValue(log, doomed, TEXT("V"), 16);
    RegCloseKey(doomed);
    endCase(log, key, name);
}

/* Each case pairs its name and function with a note for cases whose answers differ, NULL
   elsewhere. */
const CallCase kRegistryCalls[] = {
    {"open_create", openAndCreate, NULL},
    {"values", valuesOfEachType, NULL},
    {"refused", refusedArguments, NULL},
    {"terminators", stringTerminators, NULL},
    {"cut_text", cutText,
     "Win32 adds a terminator when a value is set if the unit after the caller's count is one, which reads "
     "past the count (the caller's buffer may end there): ours never reads past it and adds the terminator "
     "when text stored without one is read, so text cut short also comes back ended (8 bytes each where "
     "Wine returns 6 and 5). The stored value, and text counted without its terminator, answer as in Win32."},
    {"subkeys", subkeyListing, NULL},
    {"subkey_order", subkeyOrder,
     "Wine lists subkeys by their lower-case names ([ ^ _ before letters), ours by their upper-case names "
     "(letters first), the order our registry file keeps them in; the order is not part of the call: \"Because "
     "subkeys are not ordered, any new subkey will have an arbitrary index. This means that the function may "
     "return subkeys in any order.\" (learn.microsoft.com/en-us/windows/win32/api/winreg/nf-winreg-regenumkeyexw)"},
    {"value_list", valueListing, NULL},
    {"deleted", deletedKeys, NULL},
};

/* Counted from the array itself, so adding a case needs no other change. */
const int kRegistryCallCount = sizeof kRegistryCalls / sizeof kRegistryCalls[0];
