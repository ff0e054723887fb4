// What the host prints: one line at a time, flushed, so a program driving it reads each step.
#pragma once

#include <string>

namespace vlt::host {

void say(const std::string& line);
void complain(const std::string& line);

}  // namespace vlt::host
