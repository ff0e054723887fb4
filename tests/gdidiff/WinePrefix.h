// The Wine prefix the differential tests share: inside the build tree, made on first use (about
// a minute), run without a display.
#pragma once

#include <string>

namespace gdidiff {

std::string winePrefix();

// Makes the prefix ready once: the fonts the references need, and Wine's null display driver,
// with which windows and input work without a display. False when Wine cannot run.
bool prepareWinePrefix();

// A shell command running the Win32 program with the arguments (already quoted) under Wine.
std::string wineCommand(const std::string& program, const std::string& args);

}  // namespace gdidiff
