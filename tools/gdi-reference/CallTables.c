/*
 * Lists every area's table of call cases, in the order the reference tool runs them and writes
 * them to calls.txt.
 */
#include "CallTables.h"

#include "calls/ButtonCalls.h"
#include "calls/ComboCalls.h"
#include "calls/DialogCalls.h"
#include "calls/DrawTextCalls.h"
#include "calls/EditCalls.h"
#include "calls/FileCalls.h"
#include "calls/ListViewCalls.h"
#include "calls/RegistryCalls.h"
#include "calls/RuntimeCalls.h"
#include "calls/TabCalls.h"

/* The counts are held by pointer because another file's const int is not a constant expression in
   C, though its address is. */
const CallTable kCallTables[] = {
    {"registry", kRegistryCalls, &kRegistryCallCount},
    {"runtime", kRuntimeCalls, &kRuntimeCallCount},
    {"drawtext", kDrawTextCalls, &kDrawTextCallCount},
    {"files", kFileCalls, &kFileCallCount},
    {"dialog", kDialogCalls, &kDialogCallCount},
    {"button", kButtonCalls, &kButtonCallCount},
    {"edit", kEditCalls, &kEditCallCount},
    {"list_view", kListViewCalls, &kListViewCallCount},
    {"tab", kTabCalls, &kTabCallCount},
    {"combo", kComboCalls, &kComboCallCount},
};

const int kCallTableCount = sizeof kCallTables / sizeof kCallTables[0];
