#include "CallTables.h"

#include "calls/RuntimeCalls.h"

const CallTable kCallTables[] = {
    {"runtime", kRuntimeCalls, &kRuntimeCallCount},
};

const int kCallTableCount = sizeof kCallTables / sizeof kCallTables[0];
