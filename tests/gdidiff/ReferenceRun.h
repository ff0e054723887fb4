// One run of gdi-reference.exe under Wine per test program: it draws every scene and answers
// every table of calls into a folder of the build tree, which both differential tests read.
#pragma once

#include <filesystem>

namespace gdidiff {

const std::filesystem::path& referenceFolder();

// Runs gdi-reference.exe once (later calls answer at once); false when it could not run.
bool referencesReady();

}  // namespace gdidiff
