// Whole-file reads and crash-safe replacement of a file.
#pragma once

#include <string>

namespace vlt::registry {

class AtomicFile {
public:
    // Writes the contents into an unnamed file beside the target, syncs it and renames it over
    // the target, so readers see either the old or the new contents, never a part. A link is
    // followed to its target, and the target keeps its mode and owner. errno tells why it failed.
    static bool replace(const std::string& path, const std::string& contents);
    // Where the bytes of the path live: symbolic links followed, even to a target not made yet.
    static std::string linkTarget(const std::string& path);
    static bool createParentFolders(const std::string& path);
    // Temporary files that a writer killed between linking and renaming left beside the target.
    // Call only while no other writer can be at work.
    static void removeLeftovers(const std::string& path);
};

}  // namespace vlt::registry
