// Saves that fail for reasons root cannot get around: a file system of its own that is full
// or read-only. Nothing changes, nothing is left behind, and the failure is said once.
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

#include "support/RegistryFixture.h"

namespace {

namespace fs = std::filesystem;

class RegistrySaveFailure : public RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        fs::create_directories(folder_);
        // A mount namespace of our own, so the mount neither shows nor stays outside this process.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
            GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno)
                         << "); this test needs root or CAP_SYS_ADMIN";
        }
        mounted_ = true;
    }

    void TearDown() override {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        RegistryFixture::TearDown();
    }

    // X is "1" on disk through a closed handle; then the file system turns hostile.
    void saveFirstValue() {
        HKEY key = createKey(u"Software\\Veltrand\\Clock");
        ASSERT_EQ(setText(key, u"X", u"1"), ERROR_SUCCESS);
        ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
        before_ = fileText();
    }

    void expectTheSecondSaveFails(const char* reason) {
        HKEY key = createKey(u"Software\\Veltrand\\Clock");
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(setText(key, u"X", u"2"), ERROR_SUCCESS);
        ASSERT_EQ(setText(key, u"Y", u"2"), ERROR_SUCCESS);
        EXPECT_EQ(RegFlushKey(key), ERROR_CANTWRITE);
        ASSERT_EQ(setText(key, u"X", u"3"), ERROR_SUCCESS);
        EXPECT_EQ(RegCloseKey(key), ERROR_CANTWRITE);
        std::string said = ::testing::internal::GetCapturedStderr();
        std::printf("[ figures  ] %s: %s", reason, said.c_str());

        std::u16string text;
        key = createKey(u"Software\\Veltrand\\Clock");
        EXPECT_EQ(queryText(key, u"X", text), ERROR_SUCCESS);
        EXPECT_EQ(text, u"1") << "a failed save must change nothing, not even in memory";
        EXPECT_EQ(queryText(key, u"Y", text), ERROR_FILE_NOT_FOUND);
        RegCloseKey(key);
        EXPECT_EQ(fileText(), before_);
        EXPECT_NE(said.find(reason), std::string::npos) << said;
        EXPECT_NE(said.find("settings will not be kept"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "said more than once: " << said;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
        }
    }

    bool mounted_ = false;
    std::string before_;
};

TEST_F(RegistrySaveFailure, OnAFullDisk) {
    saveFirstValue();
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    std::string block(4096, 'x');
    while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
    }
    expectTheSecondSaveFails("No space left on device");
}

TEST_F(RegistrySaveFailure, OnAReadOnlyFileSystem) {
    saveFirstValue();
    ASSERT_EQ(::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    expectTheSecondSaveFails("Read-only file system");
}

}  // namespace
