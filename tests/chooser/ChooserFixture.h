// A fixture device root for the chooser, with the clock module loaded for its resources.
#pragma once

#include "chooser/ChooserDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace vlt::test {
class LoadedPlugin;
}

namespace chooser_test {

class ChooserTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Paths below the device root, '/'-separated.
    void MakeFile(const std::string& path, uintmax_t size = 10);
    void MakeFolder(const std::string& path);
    bool Exists(const std::string& path) const;
    std::filesystem::path HostPath(const std::string& path) const;

    std::filesystem::path root_;

private:
    static std::unique_ptr<vlt::test::LoadedPlugin> module_;
};

}  // namespace chooser_test
