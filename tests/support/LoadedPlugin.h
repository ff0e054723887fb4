// A module loaded through the platform for the length of a test.
#pragma once

#include "plugin_api.h"

#include <gtest/gtest.h>

#include <string>

namespace vlt::test {

class LoadedPlugin {
public:
    // Loads bin/<fileName> of this build; fails the test when it cannot.
    explicit LoadedPlugin(const std::string& fileName);
    ~LoadedPlugin();
    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;

    HMODULE handle() const { return handle_; }

    // The exported entry point of that name cast to its signature, or null.
    template <typename Fn>
    Fn entry(const char* name) const {
        return reinterpret_cast<Fn>(GetProcAddress(handle_, name));
    }

private:
    HMODULE handle_ = nullptr;
};

std::string binaryPath(const std::string& fileName);

}  // namespace vlt::test
