// A regular file mapped read-only: its pages are read from the disk as they are touched and
// shared with every other process mapping it, never copied onto the heap. Only for files the
// system owns (fonts): a mapped file cut short under the reader would end the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vlt::disk {

class MappedFile {
public:
    // Null with errno set when the file is not a regular file, is empty, or holds more than
    // `maxBytes` (EFBIG).
    static std::unique_ptr<MappedFile> open(const std::string& hostPath, uint64_t maxBytes);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }

private:
    MappedFile(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    const uint8_t* data_;
    size_t size_;
};

}  // namespace vlt::disk
