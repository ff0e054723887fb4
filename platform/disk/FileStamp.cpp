#include "disk/FileStamp.h"

namespace vlt::disk {
namespace {

// Times are as coarse as two seconds on some file systems, so a file changed that recently may
// change again without its time moving.
constexpr time_t kCoarsestTimes = 2;

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

FileStamp FileStamp::of(const std::string& hostPath) {
    struct stat info;
    if (stat(hostPath.c_str(), &info) != 0) return {};
    return of(info);
}

FileStamp FileStamp::of(const struct stat& info) {
    FileStamp stamp;
    stamp.exists_ = true;
    stamp.device_ = info.st_dev;
    stamp.inode_ = info.st_ino;
    stamp.mode_ = info.st_mode;
    stamp.size_ = info.st_size;
    stamp.modified_ = info.st_mtim;
    stamp.changed_ = info.st_ctim;
    stamp.seenAt_ = std::time(nullptr);
    return stamp;
}

bool FileStamp::mayDifferFrom(const FileStamp& now) const {
    if (!exists_) return now.exists_;
    return !(*this == now) || seenAt_ - modified_.tv_sec <= kCoarsestTimes;
}

bool FileStamp::operator==(const FileStamp& other) const {
    return exists_ == other.exists_ && device_ == other.device_ && inode_ == other.inode_ && mode_ == other.mode_ &&
           size_ == other.size_ && sameTime(modified_, other.modified_) && sameTime(changed_, other.changed_);
}

}  // namespace vlt::disk
