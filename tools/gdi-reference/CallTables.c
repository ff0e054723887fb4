#include "CallTables.h"

#include "calls/RuntimeCalls.h"

#include "calls/RegistryCalls.h"

const CallTable kCallTables[] = {
    {"runtime", kRuntimeCalls, &kRuntimeCallCount},

    {"registry", kRegistryCalls, &kRegistryCallCount},
};

const int kCallTableCount = sizeof kCallTables / sizeof kCallTables[0];
