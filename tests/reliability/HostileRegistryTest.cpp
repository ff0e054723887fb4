// Registry files a hostile or careless user leaves: none of them hangs the process, none is
// replaced, and each is reported once.
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "runtime/Utf.h"
#include "support/RegistryFixture.h"

namespace {

namespace fs = std::filesystem;

const std::string header = "Windows Registry Editor Version 5.00\n\n";

// Fifty settings and then one typo.
std::string fiftyValuesAndATypo() {
    std::string text = header + "[HKEY_CURRENT_USER\\Software\\Veltrand\\Keep]\n";
    for (int i = 0; i < 50; ++i) text += "\"Keep" + std::to_string(i) + "\"=\"value " + std::to_string(i) + "\"\n";
    return text + "Keep2=\"typo\"\n";
}

// line is the number the store must name in its report as "file:line:".
struct BrokenCase {
    const char* name;
    std::string bytes;
    int line;
};

class HostileRegistry : public RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        // The tests write file_ and scan folder_ for set-aside copies, so the folder must exist
        // before either happens.
        fs::create_directories(folder_);
    }

    static double millisecondsSince(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    // Sets one value through a handle and closes it; what the store said on stderr.
    std::string saveOneValue(LONG& closed, const std::u16string& x = u"40") {
        ::testing::internal::CaptureStderr();
        HKEY key = nullptr;
        LONG created = RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Veltrand\\Clock", 0, nullptr, 0,
                                       KEY_ALL_ACCESS, nullptr, &key, nullptr);
        // When the key cannot be created, closed carries that error, so the caller sees a failure
        // either way.
        closed = created;
        if (created == ERROR_SUCCESS) {
            setText(key, u"X", x);
            // The tests judge the save by this result: ERROR_SUCCESS when kept, ERROR_CANTWRITE
            // when the file is refused.
            closed = RegCloseKey(key);
        }
        // Capture runs from before the create through the close, so any report made while loading
        // or saving lands in the returned text.
        return ::testing::internal::GetCapturedStderr();
    }

    // The registry file as a link to a file of mode 0600 in another folder; that file.
    fs::path makeLinkedTarget() const {
        fs::path target = folder_ / "real" / "settings.reg";
        fs::create_directories(target.parent_path());
        std::ofstream(target) << header;
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
        // The relative target resolves from the link's own folder, which reaches folder_/real only
        // while file_ sits directly in folder_.
        fs::create_symlink("real/settings.reg", file_);
        return target;
    }

    // The save went through the link into `target`, kept its mode and left no temporary file.
    void expectSavedInPlace(const fs::path& target) const {
        // A save that replaced the link with a regular file would fail here even if the text were
        // right.
        EXPECT_TRUE(fs::is_symlink(file_));
        EXPECT_NE(readText(target).find("\"X\"=\"40\""), std::string::npos);
        EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        // Temporary files are recognised by ".tmp." anywhere in the name, searched through every
        // folder under folder_, including real/.
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
        }
    }

    // Copies set aside are recognised by the "registry.reg.broken-" prefix; counting them shows
    // how many times a file was set aside.
    std::vector<fs::path> setAsideCopies() const {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            if (entry.path().filename().string().starts_with("registry.reg.broken-")) copies.push_back(entry.path());
        }
        return copies;
    }
};

TEST_F(HostileRegistry, AFileThatCannotBeParsedIsSetAsideWholeAndReportedOnce) {
    std::string junk = header;
    // Since 37 is odd, i * 37 + 11 modulo 256 gives each of the 256 byte values once in a
    // scrambled order; i = 0 gives 11 and i = 1 gives 48.
    for (int i = 0; i < 256; ++i) junk += char((i * 37 + 11) % 256);
    const BrokenCase cases[] = {
        {"malformed line", fiftyValuesAndATypo(), 54},
        {"binary junk", junk, 3},
        {"invalid UTF-8", header + "[HKEY_CURRENT_USER\\Software]\n\"Name\"=\"caf\xE9\"\n", 4},
        {"keys too deep", header + "[HKEY_CURRENT_USER" + [] { std::string k; for (int i = 0; i < 513; ++i) k += "\\k"; return k; }() + "]\n", 3},
        {"key name too long", header + "[HKEY_CURRENT_USER\\" + std::string(256, 'k') + "]\n", 3},
        {"value name too long", header + "[HKEY_CURRENT_USER\\S]\n\"" + std::string(16384, 'v') + "\"=dword:1\n", 4},
    };
    int saved = 0;
    for (const BrokenCase& broken : cases) {
        SCOPED_TRACE(broken.name);
        // Each case starts from an empty folder, so the single copy found afterwards belongs to
        // this case.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        writeFileExternally(broken.bytes);
        fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

        auto start = std::chrono::steady_clock::now();
        LONG closed = 0;
        std::string said = saveOneValue(closed, vlt::toUtf16(std::to_string(++saved)));
        double took = millisecondsSince(start);
        std::printf("[ figures  ] %-20s set aside and saved in %.1f ms\n", broken.name, took);

        EXPECT_EQ(closed, ERROR_SUCCESS);
        EXPECT_NE(said.find(file_ + ":" + std::to_string(broken.line) + ":"), std::string::npos) << said;
        EXPECT_NE(said.find(file_ + ".broken-"), std::string::npos) << said;
        // One newline in all of stderr means the broken file was reported exactly once.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        auto copies = setAsideCopies();
        ASSERT_EQ(copies.size(), 1u);
        // The copy must match the broken bytes exactly: the file is set aside whole, not cleaned
        // up.
        EXPECT_EQ(readText(copies[0]), broken.bytes);
        EXPECT_EQ(fs::status(copies[0]).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_NE(fileText().find("\"X\"=\"" + std::to_string(saved) + "\""), std::string::npos) << fileText();
    }
}

// Clears the capabilities that let root read and search any file, so that a mode means to this
// process what it means to an ordinary user. Without them, nothing changes.
bool dropReadingAnyFile() {
    // This local header shadows the file-level header string inside this function.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    // capget fills in the current sets so that only the two capabilities below are cleared and
    // every other one is written back unchanged.
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        data[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        // Clearing them from permitted as well as effective stops the process from raising them
        // again.
        data[CAP_TO_INDEX(capability)].permitted &= ~CAP_TO_MASK(capability);
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

const std::string keptByHand = header + "[HKEY_CURRENT_USER\\Software\\Veltrand\\Keep]\n\"A\"=\"1\"\n";

// Whoever runs the tests: the save happens in a child that cannot read past a file's mode.
TEST_F(HostileRegistry, AnUnreadableFileIsSetAsideWholeNeverReplaced) {
    // keptByHand is written with mode 000 and read back at the end to prove the set-aside copy
    // holds it byte for byte.
    writeFileExternally(keptByHand);
    fs::permissions(file_, fs::perms::none);
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Capabilities are dropped only in the child, so the test process keeps them for later tests
    // and for the fixture's cleanup.
    if (child == 0) {
        ::close(channel[0]);
        bool dropped = dropReadingAnyFile();
        LONG closed = 0;
        std::string said = std::to_string(closed) + "\n";
        // Without the drop, the child sends only "0" and exits with 3; with it, the store's stderr
        // comes first and the close result is always the last line.
        if (dropped) said = saveOneValue(closed) + std::to_string(closed) + "\n";
        bool written = ::write(channel[1], said.data(), said.size()) == ssize_t(said.size());
        ::_exit(dropped && written ? 0 : 3);
    }
    ::close(channel[1]);
    std::string said;
    char buffer[4096];
    // Reading stops at end of file, which comes only because the parent has closed its own write
    // end and the child's end closes when it exits.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(got));
    ::close(channel[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not drop its capabilities";

    // The last line the child sent is the close result, so it must be exactly ERROR_SUCCESS.
    EXPECT_TRUE(said.ends_with("\n" + std::to_string(ERROR_SUCCESS) + "\n")) << "the save did not succeed: " << said;
    EXPECT_NE(said.find("cannot be read (Permission denied)"), std::string::npos) << said;
    ASSERT_EQ(setAsideCopies().size(), 1u);
    // The copy keeps mode 000; the next line adds owner read only so that this process can compare
    // its contents without the child's restrictions.
    EXPECT_EQ(fs::status(setAsideCopies()[0]).permissions(), fs::perms::none);
    fs::permissions(setAsideCopies()[0], fs::perms::owner_read);  // so that anyone may look inside
    EXPECT_EQ(readText(setAsideCopies()[0]), keptByHand);
    EXPECT_NE(fileText().find("\"X\"=\"40\""), std::string::npos);
}

// Root reads a file of mode 000 anyway: it is kept, and so is its mode.
TEST_F(HostileRegistry, AFileOfModeNoneIsReadAndKeptAsRoot) {
    // Without root the store cannot read the file, which is the case the previous test covers.
    if (::geteuid() != 0) GTEST_SKIP() << "only root reads a file of mode 000";
    writeFileExternally(keptByHand);
    fs::permissions(file_, fs::perms::none);
    LONG closed = 0;
    saveOneValue(closed);
    EXPECT_EQ(closed, ERROR_SUCCESS);
    EXPECT_NE(fileText().find("\"A\"=\"1\""), std::string::npos) << fileText();
    // The store rewrote the file with the old value A and the new X but left its mode at 000.
    EXPECT_EQ(fs::status(file_).permissions(), fs::perms::none) << "the mode was not kept";
    EXPECT_NE(fileText().find("\"X\"=\"40\""), std::string::npos);
}

// make creates the odd thing at file_, said is the text expected right after the path in the
// report, and stays is the type file_ must still have afterwards; for /dev/zero, fs::status
// follows the link and sees a character device.
struct OddPath {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* said;
    fs::file_type stays;
};

TEST_F(HostileRegistry, WhatIsNoRegularFileIsNeitherReadNorReplaced) {
    const OddPath cases[] = {
        {"FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }, "is a pipe", fs::file_type::fifo},
        {"/dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }, "is a device",
         fs::file_type::character},
        {"folder", [](const std::string& path) { fs::create_directory(path); }, "is a folder", fs::file_type::directory},
    };
    for (const OddPath& odd : cases) {
        SCOPED_TRACE(odd.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        odd.make(file_);

        auto start = std::chrono::steady_clock::now();
        LONG closed = 0;
        std::string said = saveOneValue(closed);
        said += saveOneValue(closed);
        std::printf("[ figures  ] %-20s refused in %.1f ms\n", odd.name, millisecondsSince(start));

        // closed holds the result of the second save, so refusals must keep failing, not only the
        // first.
        EXPECT_EQ(closed, ERROR_CANTWRITE);
        EXPECT_NE(said.find(file_ + " " + odd.said), std::string::npos) << said;
        EXPECT_NE(said.find("settings will not be kept"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "said more than once: " << said;
        EXPECT_EQ(fs::status(file_).type(), odd.stays);
        // Nothing that is not a regular file is ever set aside as a broken copy.
        EXPECT_TRUE(setAsideCopies().empty());
    }
}

TEST_F(HostileRegistry, ASaveKeepsModeAndLink) {
    fs::path target = makeLinkedTarget();
    LONG closed = 0;
    saveOneValue(closed);
    ASSERT_EQ(closed, ERROR_SUCCESS);
    expectSavedInPlace(target);
}

TEST_F(HostileRegistry, ASaveKeepsTheOwnerAsRoot) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root gives a file to another owner";
    fs::path target = makeLinkedTarget();
    // Only root can give the target to another owner; the save must leave owner and group as set
    // here.
    ASSERT_EQ(::chown(target.c_str(), 4321, 4321), 0);
    LONG closed = 0;
    saveOneValue(closed);
    ASSERT_EQ(closed, ERROR_SUCCESS);
    expectSavedInPlace(target);
    struct stat status;
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4321u);
}

}  // namespace
