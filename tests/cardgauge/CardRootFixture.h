// A device root in a temporary folder whose storage cards are test folders of exact sizes, and a
// registry file of the test's own.
#pragma once

#include "files/DeviceRoot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace cardgauge::test {

class CardRootFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A card folder "\name" whose disk-space query answers these sizes.
    void insertCard(const std::u16string& name, uint64_t totalBytes, uint64_t freeBytes);
    // A card folder whose disk-space query fails.
    void insertCardWithoutSpace(const std::u16string& name);
    void setCardSpace(const std::u16string& name, uint64_t totalBytes, uint64_t freeBytes);
    void removeCard(const std::u16string& name);
    // A root folder that is no card.
    void addPlainFolder(const std::string& name);
    // The root becomes a folder that does not exist, with no cards.
    void makeRootUnlistable();

    std::filesystem::path temp_;

private:
    std::string hostFolderFor(const std::u16string& name);

    std::map<std::u16string, std::string> cardFolders_;
    std::map<std::string, vlt::files::DiskSpace> spaces_;
};

}  // namespace cardgauge::test
