// Every table of calls answered by our platform and by real Win32 (gdi-reference.exe under
// Wine): each case must print the same lines, or differ for the reason its table states.
#include "CallTables.h"
#include "ReferenceRun.h"

#include "registry/RegistryConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Our registry lives in a file of the build tree, as Wine's lives in its prefix there.
class RegistryInBuildTree : public ::testing::Environment {
public:
    // Any store left by an earlier run is removed, so its values do not carry over; the registry
    // is then pointed at that file.
    void SetUp() override {
        const std::filesystem::path file = std::filesystem::path(VLT_BIN_DIR) / "gdidiff-registry.reg";
        std::filesystem::remove(file);
        vlt::registry::setStorePath(file.string());
    }
};

// Registering during static initialisation makes gtest call SetUp once before any test; gtest owns
// the environment, and the pointer is kept only to force the call.
const auto* const kRegistry = ::testing::AddGlobalTestEnvironment(new RegistryInBuildTree);

struct CaseRef {
    const CallTable* table;
    const CallCase* call;
    // The "area/name" title is both the key into the reference log and the source of the test's
    // name.
    std::string title() const { return std::string(table->area) + "/" + call->name; }
};

std::vector<CaseRef> allCases() {
    std::vector<CaseRef> cases;
    for (int t = 0; t < kCallTableCount; ++t) {
        for (int i = 0; i < *kCallTables[t].count; ++i) cases.push_back({&kCallTables[t], &kCallTables[t].cases[i]});
    }
    return cases;
}

// What gdi-reference.exe printed, case by case.
std::map<std::string, std::string> referenceLogs() {
    std::map<std::string, std::string> logs;
    std::ifstream in(gdidiff::referenceFolder() / "calls.txt", std::ios::binary);
    std::string line;
    std::string* current = nullptr;
    while (std::getline(in, line)) {
        // Each "== title" line starts a case, and later lines are appended to it with newlines.
        // Lines before the first header are dropped. A repeated title appends to the same entry. A
        // missing file gives an empty map, so every test then fails at the lookup.
        if (line.rfind("== ", 0) == 0) {
            current = &logs[line.substr(3)];
        } else if (current) {
            *current += line + "\n";
        }
    }
    return logs;
}

std::string ourLog(const CallCase& call) {
    // One static log serves every case; callLogStart is called on it before each run.
    static CallLog log;
    callLogStart(&log);
    call.run(&log);
    return log.text;
}

class CallDifferential : public ::testing::TestWithParam<CaseRef> {};

TEST_P(CallDifferential, AnswersAsRealWin32OrDiffersForTheStatedReason) {
#ifndef VLT_WINE
    GTEST_SKIP() << "mingw-w64 or Wine was not found at configure time";
#endif
    ASSERT_TRUE(gdidiff::referencesReady());
    // Parsed once and shared by every parameterised case.
    static const std::map<std::string, std::string> reference = referenceLogs();
    const CaseRef& tested = GetParam();
    const auto found = reference.find(tested.title());
    ASSERT_NE(found, reference.end()) << "gdi-reference.exe printed nothing for " << tested.title();
    const std::string ours = ourLog(*tested.call);
    // With no stated difference the logs must match exactly. With one, they must still differ, so
    // the test fails once the stated difference is gone.
    if (tested.call->difference == nullptr) {
        EXPECT_EQ(ours, found->second) << tested.title() << ": ours (left) against real Win32 (right)";
    } else {
        std::printf("%s differs: %s\n", tested.title().c_str(), tested.call->difference);
        EXPECT_NE(ours, found->second) << tested.title() << " now answers as real Win32: remove its stated difference";
    }
}

std::string caseTestName(const ::testing::TestParamInfo<CaseRef>& info) {
    std::string name;
    // Every character that is not alphanumeric becomes '_' to form a test name; the uint8_t cast
    // keeps negative char values out of isalnum.
    for (char c : info.param.title()) name += std::isalnum(uint8_t(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Tables, CallDifferential, ::testing::ValuesIn(allCases()), caseTestName);

}  // namespace
