#include "files/NativeFolder.h"

#include <dirent.h>

#include <memory>

namespace vlt::files {
namespace {

struct FolderCloser {
    void operator()(DIR* folder) const { closedir(folder); }
};

}  // namespace

bool forEachNativeName(const std::string& folder, const std::function<void(const std::string&)>& visit) {
    std::unique_ptr<DIR, FolderCloser> handle(opendir(folder.c_str()));
    if (!handle) return false;
    while (const dirent* entry = readdir(handle.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") visit(name);
    }
    return true;
}

}  // namespace vlt::files
