#include "host/ScriptLines.h"

#include "disk/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vlt::host {

bool ScriptLines::openFile(const std::string& path, std::string& error) {
    auto text = disk::readRegularText(path, disk::kMaxNamedFileBytes, error);
    if (!text) return false;
    buffer_ = std::move(*text);
    ended_ = true;
    return true;
}

void ScriptLines::openStream(int fd) {
    fd_ = fd;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

void ScriptLines::readAvailable() {
    compact();
    char chunk[4096];
    for (;;) {
        ssize_t n = read(fd_, chunk, sizeof chunk);
        if (n > 0) {
            buffer_.append(chunk, size_t(n));
            continue;
        }
        if (n == 0 || (errno != EAGAIN && errno != EINTR)) ended_ = true;
        if (n == 0 || errno != EINTR) return;
    }
}

bool ScriptLines::lineReady() const {
    return buffer_.find('\n', start_) != std::string::npos || (ended_ && unread() > 0);
}

std::optional<std::string> ScriptLines::nextLine() {
    if (!lineReady()) return std::nullopt;
    const size_t end = buffer_.find('\n', start_);
    const size_t length = (end == std::string::npos ? buffer_.size() : end) - start_;
    std::string line = buffer_.substr(start_, length);
    start_ = end == std::string::npos ? buffer_.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void ScriptLines::compact() {
    if (start_ < buffer_.size() / 2) return;
    buffer_.erase(0, start_);
    start_ = 0;
}

}  // namespace vlt::host
