// Whole-file reads and crash-safe replacement of a file.
#pragma once

#include <optional>
#include <string>

namespace vlt::registry {

class AtomicFile {
public:
    // Writes a temporary file beside the target, syncs it and renames it over the target,
    // so readers see either the old or the new contents, never a part.
    static bool replace(const std::string& path, const std::string& contents);
    static bool createParentFolders(const std::string& path);
};

}  // namespace vlt::registry
