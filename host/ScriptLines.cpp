#include "host/ScriptLines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vlt::host {

// A FIFO is read to its end (`--script <(...)`); a folder fails with EISDIR at its first read.
bool ScriptLines::openFile(const std::string& path, std::string& error) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = strerror(errno);
        return false;
    }
    char chunk[4096];
    ssize_t n;
    while ((n = read(fd, chunk, sizeof chunk)) != 0) {
        if (n > 0) buffer_.append(chunk, size_t(n));
        else if (errno != EINTR) break;
    }
    if (n < 0) error = strerror(errno);
    close(fd);
    ended_ = true;
    return n == 0;
}

void ScriptLines::openStream(int fd) {
    fd_ = fd;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

void ScriptLines::readAvailable() {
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

bool ScriptLines::lineReady() const { return buffer_.find('\n') != std::string::npos || (ended_ && !buffer_.empty()); }

std::optional<std::string> ScriptLines::nextLine() {
    if (!lineReady()) return std::nullopt;
    size_t end = buffer_.find('\n');
    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end == std::string::npos ? buffer_.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace vlt::host
