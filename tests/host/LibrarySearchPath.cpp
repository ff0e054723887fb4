#include "LibrarySearchPath.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

namespace vlt::test {
namespace {

bool isElf(const std::filesystem::path& file) {
    char magic[4] = {};
    std::ifstream(file, std::ios::binary).read(magic, sizeof magic);
    return std::string(magic, sizeof magic) == "\x7f" "ELF";
}

std::string outputOf(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[4096];
        for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
        pclose(pipe);
    }
    return out;
}

bool safe(const std::string& entry) {
    return entry.starts_with("/") || entry == "$ORIGIN" || entry.starts_with("$ORIGIN/") || entry == "${ORIGIN}" ||
           entry.starts_with("${ORIGIN}/");
}

}  // namespace

std::vector<std::string> elfFilesUnder(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && isElf(entry.path())) files.push_back(entry.path().string());
    return files;
}

std::vector<std::string> unsafeSearchEntries(const std::string& elf) {
    const std::string dynamic = outputOf("readelf -d '" + elf + "' 2>&1");
    const std::regex searchPath(R"(\((RPATH|RUNPATH)\)[^\[]*\[([^\]]*)\])");
    std::vector<std::string> unsafe;
    for (auto it = std::sregex_iterator(dynamic.begin(), dynamic.end(), searchPath); it != std::sregex_iterator(); ++it) {
        const std::string list = (*it)[2];
        size_t start = 0;
        for (;;) {
            const size_t end = list.find(':', start);
            const std::string entry = list.substr(start, end - start);
            if (!safe(entry)) unsafe.push_back((*it)[1].str() + " entry '" + entry + "' in " + list);
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    return unsafe;
}

}  // namespace vlt::test
