#include "CallTables.h"

#include "calls/RuntimeCalls.h"

#include "calls/DrawTextCalls.h"
#include "calls/FileCalls.h"
#include "calls/RegistryCalls.h"

const CallTable kCallTables[] = {
    {"runtime", kRuntimeCalls, &kRuntimeCallCount},

    {"registry", kRegistryCalls, &kRegistryCallCount},
    {"drawtext", kDrawTextCalls, &kDrawTextCallCount},
    {"files", kFileCalls, &kFileCallCount},
};

const int kCallTableCount = sizeof kCallTables / sizeof kCallTables[0];
