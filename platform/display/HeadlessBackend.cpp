#include "display/HeadlessBackend.h"

#include <cerrno>

namespace vlt::display {

void HeadlessBackend::block(std::vector<pollfd>& fds, int timeoutMs) {
    while (poll(fds.data(), fds.size(), timeoutMs) < 0 && errno == EINTR) {
        // A signal's handler wrote to the wake pipe; the next poll sees it at once.
    }
}

}  // namespace vlt::display
