// How a script line splits into words; shared by veltrand-host and the Win32 host.
#pragma once

#include <string>
#include <vector>

namespace vlt::host {

// Words split at white space; a word in double quotes may hold spaces ("Storage Card").
std::vector<std::string> words(const std::string& line);

// The line after its first word, as typed ("type" keeps its spaces).
std::string afterFirstWord(const std::string& line);

}  // namespace vlt::host
