// What a file or folder looked like when last seen, to tell whether it may have changed since.
#pragma once

#include <sys/stat.h>

#include <ctime>
#include <string>

namespace vlt::disk {

class FileStamp {
public:
    // Nothing there, or what stat says of the path (links followed).
    static FileStamp of(const std::string& hostPath);
    static FileStamp of(const struct stat& info);

    bool exists() const { return exists_; }
    mode_t mode() const { return mode_; }
    off_t size() const { return size_; }

    // The same file with the same times and size, whenever each was seen.
    bool operator==(const FileStamp& other) const;

    // True unless `now` equals this stamp, and this one was taken long enough after the file's
    // last change that a later change must move its times.
    bool mayDifferFrom(const FileStamp& now) const;

private:

    bool exists_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    mode_t mode_ = 0;
    off_t size_ = 0;
    timespec modified_{}, changed_{};
    time_t seenAt_ = 0;
};

}  // namespace vlt::disk
