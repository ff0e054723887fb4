// A device root and one storage card in fresh temporary host folders.
#pragma once

#include "files/DeviceRoot.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vlt::test {

class DeviceRootFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vlt-files-XXXXXX";
        base_ = mkdtemp(pattern);
        std::filesystem::create_directories(root());
        std::filesystem::create_directories(card());
        files::setRootPath(root());
        files::mapCard(u"Storage Card", card());
    }

    void TearDown() override {
        for (const auto& mapped : files::cards()) files::unmapCard(mapped.first);
        files::setDiskSpaceSource({});
        std::filesystem::remove_all(base_);
        EXPECT_EQ(files::openFindCount(), 0);
    }

    std::string root() const { return base_ + "/root"; }
    std::string card() const { return base_ + "/card"; }
    std::string outside() const { return base_ + "/outside"; }

    static void writeFile(const std::string& hostPath, size_t size = 0) {
        std::ofstream(hostPath) << std::string(size, 'x');
    }

private:
    std::string base_;
};

}  // namespace vlt::test
