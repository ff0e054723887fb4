#include "files/TickScan.h"

#include "disk/FileStamp.h"
#include "files/DirectoryListing.h"
#include "files/DiskSpaceQuery.h"

#include <chrono>
#include <map>
#include <utility>

namespace vlt::files {
namespace {

using Clock = std::chrono::steady_clock;
using CardList = std::vector<std::pair<std::u16string, std::string>>;

// Disk usage changes in real time, so a reading stays good for a real second however fast a
// virtual clock runs.
constexpr auto kReuseFor = std::chrono::seconds(1);

struct Scan {
    std::string rootPath;
    CardList cards;
    std::vector<disk::FileStamp> folders;  // the root, then each card
    Clock::time_point taken;
    std::optional<std::vector<DeviceEntry>> rootListing;
    std::map<std::string, std::optional<DiskSpace>> diskSpace;
};

int scopes = 0;
std::optional<Scan> lastScan;

std::vector<disk::FileStamp> foldersOf(const std::string& rootPath, const CardList& cards) {
    std::vector<disk::FileStamp> folders{disk::FileStamp::of(rootPath)};
    for (const auto& card : cards) folders.push_back(disk::FileStamp::of(card.second));
    return folders;
}

bool mayDiffer(const std::vector<disk::FileStamp>& seen, const std::vector<disk::FileStamp>& now) {
    if (seen.size() != now.size()) return true;
    for (size_t i = 0; i < seen.size(); ++i)
        if (seen[i].mayDifferFrom(now[i])) return true;
    return false;
}

// The scan this tick may reuse, started afresh when anything it saw can have changed.
Scan& currentScan(const std::string& rootPath) {
    CardList mapped = cards();
    std::vector<disk::FileStamp> folders = foldersOf(rootPath, mapped);
    const bool reusable = lastScan && lastScan->rootPath == rootPath && lastScan->cards == mapped &&
                          !mayDiffer(lastScan->folders, folders) && Clock::now() - lastScan->taken < kReuseFor;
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
