// The standard control classes and the dialog class, registered under their Win32 names.
#pragma once

namespace vlt::controls {

// Safe to call any number of times; the library also calls it when it is loaded.
void registerControlClasses();

}  // namespace vlt::controls
