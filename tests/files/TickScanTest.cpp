// A tick's listing of the root and its cards' disk space are reused while nothing can have
// changed, and read afresh at the next tick after anything that can change them.
#include "DeviceRootFixture.h"

#include "files/TickScan.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace vlt::test {
namespace {

namespace fs = std::filesystem;

class TickScanTest : public DeviceRootFixture {
protected:
    void SetUp() override {
        DeviceRootFixture::SetUp();
        // Counts every disk-space read and answers with fixed figures, so the tests measure how
        // often the disk is asked.
        files::setDiskSpaceSource([this](const std::string&) {
            ++diskReads_;
            return std::optional<files::DiskSpace>(files::DiskSpace{1, 2, 1});
        });
    }

    // Dated a minute back, as folders nobody touched lately are.
    static void settle(const std::string& folder) {
        // Backdating means a change the test makes afterwards gives the folder a write time that
        // differs from the one the last tick saw.
        fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::minutes(1));
    }

    // What the gauge asks at a tick: the root's names, and the disk space of each card.
    std::vector<std::u16string> tick() {
        // Calls made while this object lives belong to one tick, and it is destroyed on return.
        files::TickScan scan;
        std::vector<std::u16string> names;
        WIN32_FIND_DATAW entry;
        HANDLE search = FindFirstFileW(u"\\*.*", &entry);
        if (search == INVALID_HANDLE_VALUE) return names;
        do {
            names.emplace_back(entry.cFileName);
            ULARGE_INTEGER available, total, free;
            // Only cards carry the temporary attribute, so each card gets one disk-space query.
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_TEMPORARY) {
                EXPECT_TRUE(GetDiskFreeSpaceExW((u"\\" + names.back()).c_str(), &available, &total, &free));
            }
        } while (FindNextFileW(search, &entry));
        FindClose(search);
        return names;
    }

    static bool lists(const std::vector<std::u16string>& names, std::u16string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    int diskReads_ = 0;
};

// With one card, the first tick reads once and an identical tick reads nothing. A call outside any
// tick reads, and after more than a second the next tick reads again.
TEST_F(TickScanTest, ATickThatChangesNothingReadsTheDiskOnceAndOtherCallsEveryTime) {
    settle(root());
    settle(card());
    tick();
    const int afterFirstTick = diskReads_;
    EXPECT_EQ(afterFirstTick, 1);
    EXPECT_TRUE(lists(tick(), u"Storage Card"));
    EXPECT_EQ(diskReads_, afterFirstTick) << "a tick that changed nothing read the disk again";

    ULARGE_INTEGER available;
    ASSERT_TRUE(GetDiskFreeSpaceExW(u"\\Storage Card", &available, nullptr, nullptr));
    EXPECT_EQ(diskReads_, afterFirstTick + 1) << "outside a tick the disk is always read";

    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    tick();
    EXPECT_EQ(diskReads_, afterFirstTick + 2) << "a real second later the disk is read again";
}

TEST_F(TickScanTest, EveryChangeOfCardsOrRootIsSeenAtTheNextTick) {
    const std::string second = outside();
    fs::create_directories(second);
    struct Change {
        const char* what;
        std::function<void()> make;
        std::u16string name;
        bool listed;
    };
    const Change changes[] = {
        {"card inserted", [&] { files::mapCard(u"Second", second); }, u"Second", true},
        {"card removed", [&] { files::unmapCard(u"Storage Card"); }, u"Storage Card", false},
        {"card folder gone on disk", [&] { fs::remove_all(second); }, u"Second", false},
        {"folder made in the root on disk", [&] { fs::create_directory(root() + "/Made"); }, u"Made", true},
        {"folder removed from the root on disk", [&] { fs::remove(root() + "/Made"); }, u"Made", false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each round starts settled and primes the scan with two ticks, before making one change
        // that the third tick must show.
        for (const std::string& folder : {root(), card(), second})
            if (fs::exists(folder)) settle(folder);
        tick();
        tick();  // reused
        change.make();
        // Changes made directly on disk must be seen just as mapping calls are.
        EXPECT_EQ(lists(tick(), change.name), change.listed);
    }
}

}  // namespace
}  // namespace vlt::test
