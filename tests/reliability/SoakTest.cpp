// The settings sheet, the colour picker and the file chooser opened and closed 200 times each,
// then 48 hours on the virtual clock with a storage card coming and going every hour: every
// live-object counter ends where it began and the resident size stays flat.
#include "support/AddressSanitizer.h"
#include "support/HostRun.h"
#include "support/ProcessMemory.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace vlt::test {
namespace {

constexpr int kRounds = 200;
constexpr int kHours = 48;

// Sheet, chooser from "...", Color page, picker for the minute hand; Escape closes each.
std::string dialogRounds(int count) {
    std::string script;
    for (int i = 0; i < count; ++i)
        script += "tap 4 158\ntap 208 111\nkey Escape\ntap 80 82\ntap 30 110\nkey Escape\nkey Escape\n";
    return script;
}

std::string hoursWithACard(int hours, const std::string& cardFolder) {
    std::string script;
    for (int i = 0; i < hours; ++i)
        script += "card insert Soak \"" + cardFolder + "\"\nadvance 30m\ncard remove Soak\nadvance 30m\n";
    return script;
}

class Soak : public ::testing::Test {
protected:
    std::string countersAfter(const std::string& commands, int timeoutMs) {
        host->send(commands + "counters\n");
        return host->nextLine(std::chrono::milliseconds(timeoutMs)).value_or("(no answer)");
    }
    long resident() const { return memoryFieldKb(host->pid(), "VmRSS"); }

    HostRun run;
    std::unique_ptr<Program> host = run.start("--time 2026-12-13T10:08");
};

TEST_F(Soak, DialogsAndDaysLeaveEveryCounterWhereItBegan) {
    const std::string card = run.path("card");
    std::filesystem::create_directories(card);
    const auto start = std::chrono::steady_clock::now();
    const std::string warm = countersAfter(dialogRounds(1), 60000);  // fonts and shared icons load once
    const long rssWarm = resident();
    const std::string half = countersAfter(dialogRounds(kRounds / 2 - 1), 600000);
    const long rssHalf = resident();
    const std::string full = countersAfter(dialogRounds(kRounds / 2), 600000);
    const long rssFull = resident();
    const double dialogSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string days = countersAfter(hoursWithACard(kHours, card), 1200000);
    const long rssDays = resident();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    host->send("quit\n");
    const auto status = host->waitForEnd(std::chrono::seconds(60));

    printf("[ figure ] soak: %d rounds of sheet, chooser and picker in %.1f s, then %d h in %.1f s\n", kRounds,
           dialogSeconds, kHours, seconds - dialogSeconds);
    printf("[ figure ] counters after 1 round:    %s\n", warm.c_str());
    printf("[ figure ] counters after %d rounds: %s\n", kRounds, full.c_str());
    printf("[ figure ] counters after %d h:       %s\n", kHours, days.c_str());
    printf("[ figure ] RSS kB after 1 round %ld, %d rounds %ld, %d rounds %ld, %d h %ld\n", rssWarm, kRounds / 2, rssHalf,
           kRounds, rssFull, kHours, rssDays);
    EXPECT_EQ(warm.rfind("gdi=", 0), 0u) << warm;
    EXPECT_EQ(half, warm);
    EXPECT_EQ(full, warm);
    EXPECT_EQ(days, warm);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
#if !defined(VLT_ADDRESS_SANITIZER)
    // AddressSanitizer keeps freed memory in quarantine, so only plain builds measure this.
    EXPECT_LT(rssFull - rssHalf, 512) << "the second hundred rounds grew the resident size";
    EXPECT_LT(rssDays - rssFull, 512) << "the 48 hours grew the resident size";
#endif
}

}  // namespace
}  // namespace vlt::test
