// A registry file of its own in a temporary folder for each test.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "registry/OpenKeys.h"
#include "registry/RegistryConfig.h"

class RegistryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vlt-registry-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        file_ = (folder_ / "registry.reg").string();
        vlt::registry::setStorePath(file_);
        keysOpenBefore_ = vlt::registry::openKeyCount();
    }

    void TearDown() override {
        EXPECT_EQ(vlt::registry::openKeyCount(), keysOpenBefore_) << "a key handle was left open";
        vlt::registry::setStorePath("");
        std::filesystem::remove_all(folder_);
    }

    std::string fileText() const { return readText(file_); }

    static std::string readText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Replaces the file the way another program would: a new file renamed over it.
    void writeFileExternally(const std::string& text) const {
        std::filesystem::create_directories(folder_);
        std::string temporary = file_ + ".editor";
        std::ofstream(temporary) << text;
        std::filesystem::rename(temporary, file_);
    }

    HKEY createKey(const WCHAR* path) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }

    static LONG setText(HKEY key, const WCHAR* name, std::u16string text) {
        return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                              DWORD(text.size() * 2 + 2));
    }

    // The text of a value read the way the modules read it: at most 519 bytes.
    static LONG queryText(HKEY key, const WCHAR* name, std::u16string& text) {
        WCHAR buffer[260] = {};
        DWORD size = 519;
        LONG status = RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
        if (status == ERROR_SUCCESS) text = buffer;
        return status;
    }

    std::filesystem::path folder_;
    std::string file_;
    int keysOpenBefore_ = 0;
};
