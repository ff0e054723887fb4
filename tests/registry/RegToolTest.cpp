/*
 * Runs the vlt-reg command-line tool on the registry file of RegistryFixture and checks that it
 * agrees with the process's registry calls. Changes the tool makes are seen through handles
 * already open, and query and export show what the process wrote. Refused commands leave the file
 * byte for byte as it was, and files the tool cannot use are left untouched. Each runTool call
 * replaces output_ with that run's combined output for the assertions after it.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <functional>

#include "support/RegistryFixture.h"

namespace {

// Adds a way to run vlt-reg on the fixture's file and keep everything it printed.
class RegTool : public RegistryFixture {
protected:
    // Run by bash, so that $'...' can spell any byte.
    int runTool(const std::string& arguments, const std::string& prefix = "") {
        // --registry points the tool at the fixture's file, and 2>&1 folds error messages into the
        // captured text. prefix goes first so a case can run the tool as another user.
        std::string command = prefix + std::string(VLT_BIN_DIR) + "/vlt-reg --registry '" + file_ + "' " + arguments + " 2>&1";
        // The command is quoted again for bash -c, and exec replaces the popen shell with bash.
        command = "exec bash -c " + shellQuoted(command);
        FILE* pipe = ::popen(command.c_str(), "r");
        output_.clear();
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) output_ += buffer;
        int status = ::pclose(pipe);
        // Any end other than a normal exit, such as death by a signal, reads as -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::string shellQuoted(const std::string& text) {
        std::string quoted = "'";
        // Each single quote becomes '\'' (close the quote, escaped quote, reopen), so it's turns
        // into 'it'\''s'.
        for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }

    std::string output_;
};

TEST_F(RegTool, AChangeIsSeenByTheRunningProcessAtItsNextQuery) {
    HKEY key = createKey(u"Software\\Veltrand\\Memslot");
    ASSERT_EQ(setText(key, u"Adjust_X", u"0"), ERROR_SUCCESS);
    ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    std::u16string text;
    // The value is read once before the tool runs, so the later queries show changes made after
    // this process had read the key.
    ASSERT_EQ(queryText(key, u"Adjust_X", text), ERROR_SUCCESS);

    EXPECT_EQ(runTool(R"(add 'HKCU\Software\Veltrand\Memslot' /v Adjust_X /t REG_SZ /d -20 /f)"), 0) << output_;
    EXPECT_EQ(queryText(key, u"Adjust_X", text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"-20");

    // Delete matches value names ignoring case, so adjust_x removes Adjust_X.
    EXPECT_EQ(runTool(R"(delete 'HKEY_CURRENT_USER\Software\Veltrand\Memslot' /v adjust_x /f)"), 0) << output_;
    EXPECT_EQ(queryText(key, u"Adjust_X", text), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

// Another program deleting the key is a deletion too: the handle's key is not made again.
TEST_F(RegTool, AKeyDeletedByAnotherProgramStaysDeletedThroughAnOpenHandle) {
    HKEY key = createKey(u"Software\\Veltrand\\Memslot");
    ASSERT_EQ(setText(key, u"Adjust_X", u"3"), ERROR_SUCCESS);
    ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    ASSERT_EQ(runTool(R"(delete 'HKCU\Software\Veltrand\Memslot' /f)"), 0) << output_;

    HKEY child = nullptr;
    // Creating a subkey, setting, enumerating and querying all fail with ERROR_KEY_DELETED through
    // the stale handle rather than bringing the key back.
    EXPECT_EQ(RegCreateKeyExW(key, u"Child", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr), ERROR_KEY_DELETED);
    EXPECT_EQ(setText(key, u"Adjust_Y", u"4"), ERROR_KEY_DELETED);
    WCHAR name[16];
    DWORD units = 16;
    EXPECT_EQ(RegEnumValueW(key, 0, name, &units, nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    EXPECT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr),
              ERROR_KEY_DELETED);
    // Closing a handle whose key was deleted still succeeds.
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Veltrand\\Memslot", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(runTool(R"(query 'HKCU\Software\Veltrand')"), 0) << output_;
    // Only the path line is printed: the parent has no values, and Memslot is gone.
    EXPECT_EQ(output_, "HKEY_CURRENT_USER\\Software\\Veltrand\n");
}

TEST_F(RegTool, QueryShowsWhatTheProcessWrote) {
    HKEY key = createKey(u"Software\\Veltrand\\Clock");
    ASSERT_EQ(setText(key, u"ColorLong", u"0x00ff0000"), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(runTool(R"(query 'HKCU\software\veltrand\clock' /v colorlong)"), 0) << output_;
    // The value name appears as written, ColorLong, though the query spelled it in lower case.
    EXPECT_NE(output_.find("ColorLong    REG_SZ    0x00ff0000"), std::string::npos) << output_;
}

TEST_F(RegTool, QueryListsValuesThenDirectSubkeysInCaseBlindOrder) {
    for (const WCHAR* path : {u"Software\\Veltrand\\leafturn", u"Software\\Veltrand\\Clock\\Deeper", u"Software\\Veltrand"}) {
        HKEY key = createKey(path);
        ASSERT_EQ(setText(key, u"N", u"1"), ERROR_SUCCESS);
        RegCloseKey(key);
    }
    EXPECT_EQ(runTool(R"(query 'HKCU\software\VELTRAND')"), 0) << output_;
    // Values come first, then each direct subkey with a trailing backslash, sorted ignoring case
    // (Clock before leafturn). Clock\Deeper sits a level further down, so it is not listed.
    EXPECT_EQ(output_, "HKEY_CURRENT_USER\\Software\\Veltrand\n    N    REG_SZ    1\n    Clock\\\n    leafturn\\\n");
}

TEST_F(RegTool, RefusesWithoutForceAndExplainsErrors) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    const Case cases[] = {
        {R"(add 'HKCU\Software\V' /v X /d 2)", "add /f"},
        {R"(delete 'HKCU\Software\V' /v X)", "add /f"},
        {R"(query 'HKCU\Software\Nothing')", "no key"},
        {R"(add 'HKCR\x' /v X /d 1)", "HKCU or HKLM"},
        {R"(add 'HKCU\x' /v X /t REG_BINARY /d 1)", "REG_SZ or REG_DWORD"},
        {R"(add 'HKCU\x' /v X /t REG_DWORD /d 4294967296)", "32-bit"},
        {R"(import /nonexistent/file.reg)", "cannot read"},
        {R"(frob)", "unknown operation"},
        {R"(add 'HKCU\x' /v)", "needs a value"},
    };
    // X is set to 1 first, so the adds and deletes without /f meet an existing value.
    ASSERT_EQ(runTool(R"(add 'HKCU\Software\V' /v X /d 1)"), 0) << output_;
    for (const auto& c : cases) {
        EXPECT_EQ(runTool(c.arguments), 1) << c.arguments;
        EXPECT_NE(output_.find(c.message), std::string::npos) << c.arguments << " said: " << output_;
    }
    // A refused add of 2 must leave X at 1.
    EXPECT_EQ(runTool(R"(query 'HKCU\Software\V' /v X)"), 0);
    EXPECT_NE(output_.find("REG_SZ    1"), std::string::npos) << "a refused add changed the value: " << output_;
    EXPECT_EQ(runTool("--help"), 0);
}

TEST_F(RegTool, ExportThenImportRestoresTheKeys) {
    std::string exported = (folder_ / "clock.reg").string();
    ASSERT_EQ(runTool(R"(add 'HKCU\Software\Veltrand\Clock' /v N /t REG_DWORD /d 10)"), 0) << output_;
    ASSERT_EQ(runTool(R"(add 'HKCU\Software\Veltrand\Clock\Sub' /v T /d "a \"b\"")"), 0) << output_;
    ASSERT_EQ(runTool(R"(export 'HKCU\Software\Veltrand' ')" + exported + "'"), 0) << output_;
    ASSERT_EQ(runTool(R"(delete 'HKCU\Software\Veltrand' /f)"), 0) << output_;
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Veltrand\\Clock", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(runTool("import '" + exported + "'"), 0) << output_;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Veltrand\\Clock\\Sub", 0, KEY_READ, &key), ERROR_SUCCESS);
    std::u16string text;
    EXPECT_EQ(queryText(key, u"T", text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"a \"b\"");
    RegCloseKey(key);
}

// What the registry file could not hold is refused before anything is written, so the file
// still loads.
TEST_F(RegTool, RefusesNamesTheFileCannotHold) {
    std::string deep = "HKCU";
    // 513 levels below HKCU go one past the 512-deep limit named in the expected message.
    for (int depth = 0; depth < 513; ++depth) deep += "\\d";
    struct Case {
        std::string arguments;
        const char* message;
    };
    // 256 and 16384 characters are each one past the limits in the messages. The $'...' cases pass
    // a raw line break, or the listed bytes, inside a key or value name.
    const Case cases[] = {
        {"add 'HKCU\\" + std::string(256, 'k') + "'", "longer than 255"},
        {"add '" + deep + "'", "more than 512 deep"},
        {"add 'HKCU\\S' /v " + std::string(16384, 'v') + " /d 1", "longer than 16383"},
        {"add $'HKCU\\\\a\nb'", "line break"},
        {"add 'HKCU\\S' /v $'a\nb' /d 1", "line break"},
        {"add 'HKCU\\S\\\\'", "empty"},
        {"add $'HKCU\\\\\xed\xa0\x80'", "no valid UTF-8"},
        {"add 'HKCU\\S' /v $'\xed\xa0\x80' /d 1", "no valid UTF-8"},
    };
    ASSERT_EQ(runTool(R"(add 'HKCU\S' /v A /d 1)"), 0) << output_;
    std::string before = fileText();
    for (const Case& c : cases) {
        EXPECT_EQ(runTool(c.arguments), 1) << c.arguments.substr(0, 80);
        EXPECT_NE(output_.find(c.message), std::string::npos) << c.arguments.substr(0, 80) << " said: " << output_;
    }
    // No refused command may change the file.
    EXPECT_EQ(fileText(), before);
}

// Each import alone is within what its file may make, but together their keys would need more
// memory than the registry file they make may take: the second is refused and the file stays.
TEST_F(RegTool, AnImportWhoseKeysTheFileCouldNotLoadIsRefused) {
    std::string chain;
    // Each file makes 300 top keys, each with 511 levels below it. The first import fits, but the
    // second would make a file too large to load again.
    for (int depth = 1; depth < 512; ++depth) chain += "\\a";
    std::filesystem::create_directories(folder_);
    for (const char* part : {"first", "second"}) {
        std::string text = "Windows Registry Editor Version 5.00\n";
        for (int i = 0; i < 300; ++i) text += "\n[HKEY_CURRENT_USER\\" + std::string(part) + std::to_string(i) + chain + "]\n";
        std::ofstream((folder_ / (std::string(part) + ".reg")).string()) << text;
    }
    ASSERT_EQ(runTool("import '" + (folder_ / "first.reg").string() + "'"), 0) << output_;
    std::string before = fileText();
    EXPECT_EQ(runTool("import '" + (folder_ / "second.reg").string() + "'"), 1);
    // The message names the registry file rather than the import, because the failure comes when
    // saving.
    EXPECT_EQ(output_, "vlt-reg: cannot save " + file_ + ": the registry would be too large to load again\n");
    EXPECT_EQ(fileText(), before);
}

// One failed save, one message, naming the file that could not be made and why.
TEST_F(RegTool, ALockFileThatCannotBeMadeIsReportedOnceWithItsCause) {
    ASSERT_EQ(runTool(R"(add 'HKCU\S' /v A /d 1)"), 0) << output_;
    // With the lock file removed and the folder made read-only, the next save must make a new lock
    // file and cannot.
    std::filesystem::remove(file_ + ".lock");
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                             std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                             std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // Root may write anywhere; the tool then runs as nobody.
    std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    EXPECT_EQ(runTool(R"(add 'HKCU\S' /v B /d 2)", asUser), 1);
    // Write permission is given back before the output is checked, so the folder can still be
    // cleaned up if the expectation fails.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    EXPECT_EQ(output_, "vlt-reg: cannot save " + file_ + ": its lock file " + file_ + ".lock cannot be made (Permission denied)\n");
}

TEST_F(RegTool, LeavesAFileItCannotUseAsItIs) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* said;
    };
    const std::string typo = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\S]\n\"A\"=\"1\"\nKeep2=\"typo\"\n";
    const Case cases[] = {
        {"typo", [&](const std::string& path) { std::ofstream(path) << typo; }, ":5: expected a [key]"},
        {"FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }, " is a pipe"},
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }, " is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder in which the registry path is made into the case's
        // unusable form.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        c.make(file_);
        // Every operation, reading or writing, must refuse the file, name it with the cause, and
        // say that it is left as it is.
        for (const char* operation : {R"(add 'HKCU\S' /v B /d 2)", R"(query 'HKCU\S')", R"(delete 'HKCU\S' /f)"}) {
            EXPECT_EQ(runTool(operation), 1) << operation;
            EXPECT_NE(output_.find(file_ + c.said), std::string::npos) << output_;
            EXPECT_NE(output_.find("it is left as it is"), std::string::npos) << output_;
        }
        // Only the text file's content can be compared; the pipe and folder cases rely on the
        // check of what sits beside them.
        if (std::string(c.name) == "typo") {
            EXPECT_EQ(fileText(), typo);
        }
        int entries = 0;
        // Counts every entry other than the registry file itself, so a lock or temporary file left
        // behind fails the case.
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) entries += entry.path() != file_;
        EXPECT_EQ(entries, 0) << "vlt-reg made a file beside the registry";
    }
}

}  // namespace
