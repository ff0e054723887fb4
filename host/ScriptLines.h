// The lines of a script: a whole file read at once, or standard input read as it arrives.
#pragma once

#include <optional>
#include <string>

namespace vlt::host {

class ScriptLines {
public:
    // Reads the file; false with the reason in `error` when it cannot.
    bool openFile(const std::string& path, std::string& error);
    void openStream(int fd);

    int fd() const { return ended_ ? -1 : fd_; }
    // Takes what the stream has now without blocking.
    void readAvailable();
    std::optional<std::string> nextLine();
    bool lineReady() const;
    bool finished() const { return ended_ && buffer_.empty(); }

private:
    std::string buffer_;
    int fd_ = -1;
    bool ended_ = false;
};

}  // namespace vlt::host
