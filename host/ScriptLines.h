// The lines of a script: a whole file read at once, or standard input read as it arrives.
#pragma once

#include <optional>
#include <string>

namespace vlt::host {

class ScriptLines {
public:
    // Reads the file, a regular one of bounded size; false with the reason in `error` when it
    // cannot.
    bool openFile(const std::string& path, std::string& error);
    void openStream(int fd);

    int fd() const { return ended_ ? -1 : fd_; }
    // Takes what the stream has now without blocking.
    void readAvailable();
    std::optional<std::string> nextLine();
    bool lineReady() const;
    bool finished() const { return ended_ && unread() == 0; }

private:
    size_t unread() const { return buffer_.size() - start_; }
    // Drops the lines already taken once they are most of the buffer, so each byte is moved at
    // most a few times however long the script.
    void compact();

    std::string buffer_;
    size_t start_ = 0;  // the first byte not yet taken as a line
    int fd_ = -1;
    bool ended_ = false;
};

}  // namespace vlt::host
