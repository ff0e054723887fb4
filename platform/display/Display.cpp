/*
 * Holds the process's one display back-end. It starts headless on first use and is replaced by
 * install.
 */
#include "display/Display.h"

#include "display/HeadlessBackend.h"

namespace vlt::display {
namespace {

std::unique_ptr<DisplayBackend>& current() {
    static std::unique_ptr<DisplayBackend> instance = std::make_unique<HeadlessBackend>();
    return instance;
}

}  // namespace

DisplayBackend& backend() { return *current(); }

void install(std::unique_ptr<DisplayBackend> replacement) {
    // The new back-end takes the old one's sink, end handler, command source and watches before
    // the old one is destroyed by the assignment.
    replacement->takeOver(*current());
    current() = std::move(replacement);
}

}  // namespace vlt::display
