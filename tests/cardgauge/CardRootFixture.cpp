#include "CardRootFixture.h"

#include "registry/RegistryConfig.h"

#include <stdlib.h>

namespace cardgauge::test {

namespace fs = std::filesystem;

namespace {

std::string canonical(const std::string& hostPath) { return fs::weakly_canonical(hostPath).string(); }

}  // namespace

void CardRootFixture::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "cardgauge-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    temp_ = pattern;
    fs::create_directories(temp_ / "root");
    fs::create_directories(temp_ / "cards");
    vlt::files::setRootPath((temp_ / "root").string());
    vlt::registry::setStorePath((temp_ / "registry.reg").string());
    vlt::files::setDiskSpaceSource([this](const std::string& hostPath) -> std::optional<vlt::files::DiskSpace> {
        auto found = spaces_.find(canonical(hostPath));
        if (found == spaces_.end()) return std::nullopt;
        return found->second;
    });
}

void CardRootFixture::TearDown() {
    for (const auto& card : vlt::files::cards()) vlt::files::unmapCard(card.first);
    vlt::files::setDiskSpaceSource({});
    fs::remove_all(temp_);
}

std::string CardRootFixture::hostFolderFor(const std::u16string& name) {
    auto known = cardFolders_.find(name);
    if (known != cardFolders_.end()) return known->second;
    const fs::path folder = temp_ / "cards" / std::to_string(cardFolders_.size());
    fs::create_directories(folder);
    return cardFolders_[name] = canonical(folder.string());
}

void CardRootFixture::insertCard(const std::u16string& name, uint64_t totalBytes, uint64_t freeBytes) {
    insertCardWithoutSpace(name);
    setCardSpace(name, totalBytes, freeBytes);
}

void CardRootFixture::insertCardWithoutSpace(const std::u16string& name) {
    vlt::files::mapCard(name, hostFolderFor(name));
}

void CardRootFixture::setCardSpace(const std::u16string& name, uint64_t totalBytes, uint64_t freeBytes) {
    spaces_[hostFolderFor(name)] = {freeBytes, totalBytes, freeBytes};
}

void CardRootFixture::removeCard(const std::u16string& name) { vlt::files::unmapCard(name); }

void CardRootFixture::addPlainFolder(const std::string& name) { fs::create_directories(temp_ / "root" / name); }

void CardRootFixture::makeRootUnlistable() {
    for (const auto& card : vlt::files::cards()) vlt::files::unmapCard(card.first);
    vlt::files::setRootPath((temp_ / "missing").string());
}

}  // namespace cardgauge::test
