#include "files/TickScan.h"

#include "files/DirectoryListing.h"
#include "files/DiskSpaceQuery.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <utility>

namespace vlt::files {
namespace {

using Clock = std::chrono::steady_clock;
using CardList = std::vector<std::pair<std::u16string, std::string>>;

// Disk usage changes in real time, so a reading stays good for a real second however fast a
// virtual clock runs.
constexpr auto kReuseFor = std::chrono::seconds(1);
// Times are as coarse as two seconds on some file systems, so a folder changed that recently
// may change again without its time moving.
constexpr time_t kCoarsestTimes = 2;

struct FolderState {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{}, changed{};

    bool operator==(const FolderState& other) const {
        auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
        return exists == other.exists && device == other.device && inode == other.inode &&
               same(modified, other.modified) && same(changed, other.changed);
    }
};

FolderState stateOf(const std::string& hostPath) {
    struct stat info;
    if (stat(hostPath.c_str(), &info) != 0) return {};
    return {true, info.st_dev, info.st_ino, info.st_mtim, info.st_ctim};
}

struct Scan {
    std::string rootPath;
    CardList cards;
    std::vector<FolderState> folders;  // the root, then each card
    Clock::time_point taken;
    std::optional<std::vector<DeviceEntry>> rootListing;
    std::map<std::string, std::optional<DiskSpace>> diskSpace;
};

int scopes = 0;
std::optional<Scan> lastScan;

std::vector<FolderState> foldersOf(const std::string& rootPath, const CardList& cards) {
    std::vector<FolderState> folders{stateOf(rootPath)};
    for (const auto& card : cards) folders.push_back(stateOf(card.second));
    return folders;
}

bool changedJustNow(const std::vector<FolderState>& folders) {
    const time_t now = std::time(nullptr);
    return std::any_of(folders.begin(), folders.end(),
                       [&](const FolderState& folder) { return now - folder.modified.tv_sec <= kCoarsestTimes; });
}

// The scan this tick may reuse, started afresh when anything it saw can have changed.
Scan& currentScan(const std::string& rootPath) {
    CardList mapped = cards();
    std::vector<FolderState> folders = foldersOf(rootPath, mapped);
    const bool reusable = lastScan && lastScan->rootPath == rootPath && lastScan->cards == mapped &&
                          lastScan->folders == folders && Clock::now() - lastScan->taken < kReuseFor &&
                          !changedJustNow(folders);
    if (!reusable) lastScan = Scan{rootPath, std::move(mapped), std::move(folders), Clock::now(), {}, {}};
    return *lastScan;
}

}  // namespace

TickScan::TickScan() { ++scopes; }

TickScan::~TickScan() { --scopes; }

std::optional<std::vector<DeviceEntry>> TickScan::rootListing(const ResolvedPath& root) {
    if (scopes == 0) return listFolder(root);
    Scan& scan = currentScan(rootPath());
    if (!scan.rootListing) scan.rootListing = listFolder(root);
    return scan.rootListing;
}

std::optional<DiskSpace> TickScan::diskSpace(const std::string& hostPath) {
    if (scopes == 0) return diskSpaceOf(hostPath);
    Scan& scan = currentScan(rootPath());
    auto [known, added] = scan.diskSpace.try_emplace(hostPath);
    if (added) known->second = diskSpaceOf(hostPath);
    return known->second;
}

}  // namespace vlt::files
