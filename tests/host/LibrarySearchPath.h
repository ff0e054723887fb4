// The folders ELF files ask the loader to search for libraries (RPATH and RUNPATH), checked for
// entries the loader would take relative to the current folder.
#pragma once

#include <string>
#include <vector>

namespace vlt::test {

// Every ELF file under `folder`, at any depth.
std::vector<std::string> elfFilesUnder(const std::string& folder);

// The RPATH and RUNPATH entries of `elf` that are empty or relative: only absolute folders and
// ones starting at $ORIGIN are safe from the current folder.
std::vector<std::string> unsafeSearchEntries(const std::string& elf);

}  // namespace vlt::test
