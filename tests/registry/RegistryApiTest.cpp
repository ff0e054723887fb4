/*
 * Exercises the emulated registry calls against a .reg text file that the fixture provides,
 * checking both the return codes and the file text read back through fileText().
 * writeFileExternally stands for another program editing the file, which makes the store read it
 * again at its next use. Values set through a handle show in the process at once but reach the
 * file only when that handle is flushed or closed. SingleLook keeps one read of the file for the
 * whole of its scope. The signal and resource headers serve only the test that caps the file size.
 */
#include <signal.h>
#include <sys/resource.h>

#include "support/RegistryFixture.h"

#include "registry/OpenKeys.h"
#include "registry/RegistryStore.h"

namespace {

using RegistryApi = RegistryFixture;

// The second create spells the path in another case. It must open the same key, report
// REG_OPENED_EXISTING_KEY, and find the value under an upper-cased name.
TEST_F(RegistryApi, CreateReportsDispositionAndNamesIgnoreCase) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Veltrand\\Clock", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, DWORD(REG_CREATED_NEW_KEY));
    // keysOpenBefore_ is taken by the fixture, so a successful create adds exactly one counted
    // handle.
    EXPECT_EQ(vlt::registry::openKeyCount(), keysOpenBefore_ + 1);
    EXPECT_EQ(setText(key, u"ColorLong", u"0x00ff0000"), ERROR_SUCCESS);
    RegCloseKey(key);

    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\veltrand\\clock", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, DWORD(REG_OPENED_EXISTING_KEY));
    std::u16string text;
    EXPECT_EQ(queryText(key, u"COLORLONG", text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"0x00ff0000");
    RegCloseKey(key);
    // Closing the handle is what writes the value out, so the file is read only after RegCloseKey.
    // The section keeps the casing of the first create, not the second.
    EXPECT_NE(fileText().find("[HKEY_CURRENT_USER\\Software\\Veltrand\\Clock]\n\"ColorLong\"=\"0x00ff0000\"\n"),
              std::string::npos)
        << fileText();
}

TEST_F(RegistryApi, OpenFailsForAMissingKeyAndBadHandles) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Veltrand\\Memslot", 0, KEY_QUERY_VALUE, &key),
              ERROR_FILE_NOT_FOUND);
    // HKEY_CLASSES_ROOT is refused as a handle, not reported as a missing path. The address of a
    // local variable is likewise no open key.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, u"x", 0, KEY_QUERY_VALUE, &key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(&key)), ERROR_INVALID_HANDLE);
    // Neither failed open nor the bad close may leave a handle counted.
    EXPECT_EQ(vlt::registry::openKeyCount(), keysOpenBefore_);
}

TEST_F(RegistryApi, QueryReportsSizeTypeAndTooSmallBuffers) {
    HKEY key = createKey(u"Software\\Veltrand\\Clock");
    std::u16string path259(259, u'p');
    std::u16string path258(258, u'p');
    ASSERT_EQ(setText(key, u"ClockBmp", path259), ERROR_SUCCESS);

    DWORD type = 0, size = 0;
    EXPECT_EQ(RegQueryValueExW(key, u"ClockBmp", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_SZ));
    // The size is in bytes and includes the terminator: (259 + 1) units × 2 bytes = 520.
    EXPECT_EQ(size, 520u);
    std::u16string text = u"unchanged";
    EXPECT_EQ(queryText(key, u"ClockBmp", text), ERROR_MORE_DATA);
    EXPECT_EQ(text, u"unchanged");
    // One byte short of the 520 needed: the call fails and writes the needed size back into size.
    size = 519;
    BYTE buffer[520];
    EXPECT_EQ(RegQueryValueExW(key, u"ClockBmp", nullptr, nullptr, buffer, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 520u) << "the needed size comes back";

    ASSERT_EQ(setText(key, u"ClockBmp", path258), ERROR_SUCCESS);
    EXPECT_EQ(queryText(key, u"ClockBmp", text), ERROR_SUCCESS);
    EXPECT_EQ(text, path258);
    EXPECT_EQ(queryText(key, u"Missing", text), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

// Each value is written, the file is reloaded, and the bytes must come back exactly. The only
// change is that REG_SZ data without a terminator gains one. For OddSize, 3 bytes come back as 6:
// the odd byte is widened to a whole unit, then a 2-byte terminator follows. Empty comes back as
// just {0, 0}.
TEST_F(RegistryApi, StoredBytesComeBackExactlyAfterReloadFromTheFile) {
    struct Case {
        const WCHAR* name;
        DWORD type;
        std::vector<BYTE> data;
        std::vector<BYTE> returned;  // empty: the data as stored
    };
    // Text stored without its terminator is returned with one.
    const Case cases[] = {
        {u"NoNul", REG_SZ, {'1', 0, '2', 0}, {'1', 0, '2', 0, 0, 0}},
        {u"OddSize", REG_SZ, {'1', 0, '2'}, {'1', 0, '2', 0, 0, 0}},
        {u"InnerNul", REG_SZ, {'a', 0, 0, 0, 'b', 0, 0, 0}, {}},
        {u"LineBreak", REG_SZ, {'a', 0, '\n', 0, 0, 0}, {}},
        {u"Empty", REG_SZ, {}, {0, 0}},
        {u"Dword", REG_DWORD, {0x0a, 0, 0, 0x80}, {}},
        {u"ShortDword", REG_DWORD, {1, 2}, {}},
        {u"Binary", REG_BINARY, std::vector<BYTE>(100, 0xab), {}},
        {u"Quote\"Back\\slash", REG_MULTI_SZ, {'x', 0, 0, 0, 0, 0}, {}},
        {u"", REG_SZ, {0xe9, 0, 0, 0}, {}},
    };
    HKEY key = createKey(u"Software\\Veltrand\\Bytes");
    for (const auto& c : cases) {
        // A terminator just after the counted bytes is not taken: nothing past the count is read.
        std::vector<BYTE> padded = c.data;
        // Two zero bytes follow the data, but only the original count is passed. A store that read
        // past the count would take them as NoNul's terminator and return it unchanged.
        padded.insert(padded.end(), {0, 0});
        ASSERT_EQ(RegSetValueExW(key, c.name, 0, c.type, padded.data(), DWORD(c.data.size())), 0);
    }

    std::string saved = fileText();
    // The extra newline changes the file on disk, so every query below is answered from a fresh
    // parse of the text.
    writeFileExternally(saved + "\n");  // forces a re-read of the file
    for (const auto& c : cases) {
        BYTE buffer[200];
        DWORD type = 0, size = sizeof buffer;
        ASSERT_EQ(RegQueryValueExW(key, c.name, nullptr, &type, buffer, &size), ERROR_SUCCESS);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(std::vector<BYTE>(buffer, buffer + size), c.returned.empty() ? c.data : c.returned) << saved;
    }
    RegCloseKey(key);
}

TEST_F(RegistryApi, DeleteKeyOnlyWithoutSubkeysAndDeleteValue) {
    HKEY key = createKey(u"Software\\Veltrand\\Leafturn");
    ASSERT_EQ(setText(key, u"Adjust_X", u"-116"), ERROR_SUCCESS);
    // Value names match without regard to case on delete too.
    EXPECT_EQ(RegDeleteValueW(key, u"adjust_x"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueW(key, u"Adjust_X"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);

    // Veltrand still has the Leafturn subkey, so its delete is refused with ERROR_ACCESS_DENIED.
    // After the leaf goes, the parent key still opens.
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Veltrand"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Veltrand\\Leafturn"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Veltrand\\Leafturn"), ERROR_FILE_NOT_FOUND);
    HKEY reopened = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Veltrand", 0, KEY_READ, &reopened), ERROR_SUCCESS);
    RegCloseKey(reopened);
    // The delete goes through a root, not an open handle, and reaches the file without any flush.
    EXPECT_EQ(fileText().find("Leafturn"), std::string::npos);
}

TEST_F(RegistryApi, NamesWithLineBreaksAreRefusedRatherThanBreakingTheFile) {
    HKEY key = createKey(u"Software\\Veltrand");
    // A line break inside a name would split a line of the text file. Value names and key names
    // that contain one are both refused.
    EXPECT_EQ(setText(key, u"two\nlines", u"x"), ERROR_INVALID_PARAMETER);
    HKEY sub = nullptr;
    EXPECT_EQ(RegCreateKeyExW(key, u"a\nb", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
}

TEST_F(RegistryApi, AnEditOnDiskIsSeenAtTheNextQuery) {
    HKEY key = createKey(u"Software\\Veltrand\\Memslot");
    ASSERT_EQ(setText(key, u"Adjust_X", u"0"), ERROR_SUCCESS);
    // The flush puts "0" on disk first, so the outside write that follows replaces a saved value
    // rather than a pending one.
    ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    writeFileExternally("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Veltrand\\Memslot]\n"
                        "\"Adjust_X\"=\"-20\"\n");
    std::u16string text;
    EXPECT_EQ(queryText(key, u"Adjust_X", text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"-20");

    writeFileExternally("Windows Registry Editor Version 5.00\n");
    // A file holding only the header no longer has the key. A handle still open on it then gets
    // ERROR_KEY_DELETED for both reading and writing.
    EXPECT_EQ(queryText(key, u"Adjust_X", text), ERROR_KEY_DELETED);
    EXPECT_EQ(setText(key, u"Adjust_X", u"1"), ERROR_KEY_DELETED);
    RegCloseKey(key);
}

// A paint reads in one moment: the file is looked at once, at its first read, and an edit
// made on disk meanwhile shows at the next moment. A save in the moment still keeps that edit.
TEST_F(RegistryApi, InASingleLookTheFileIsReadOnceAndSavesStillKeepEditsOnDisk) {
    const std::string header = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Veltrand\\Memslot]\n";
    HKEY key = createKey(u"Software\\Veltrand\\Memslot");
    ASSERT_EQ(setText(key, u"Adjust_X", u"0"), ERROR_SUCCESS);
    ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    std::u16string text;
    {
        // While oneMoment lives, queries reuse the first read of the file and ignore outside edits
        // made later.
        vlt::registry::RegistryStore::SingleLook oneMoment;
        EXPECT_EQ(queryText(key, u"Adjust_X", text), ERROR_SUCCESS);
        writeFileExternally(header + "\"Adjust_X\"=\"-20\"\n");
        EXPECT_EQ(queryText(key, u"Adjust_X", text), ERROR_SUCCESS);
        EXPECT_EQ(text, u"0") << "the same moment";
    }
    EXPECT_EQ(queryText(key, u"Adjust_X", text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"-20");

    {
        vlt::registry::RegistryStore::SingleLook oneMoment;
        EXPECT_EQ(queryText(key, u"Adjust_X", text), ERROR_SUCCESS);
        writeFileExternally(header + "\"Adjust_X\"=\"-20\"\n\"Adjust_Y\"=\"7\"\n");
        HKEY other = createKey(u"Software\\Veltrand\\Clock");
        // This save happens inside the moment, yet it must merge the Adjust_Y edit from disk
        // rather than write back the stale read. The checks below run after the scope ends and
        // after other has been closed.
        ASSERT_EQ(setText(other, u"Bold", u"3"), ERROR_SUCCESS);
        RegCloseKey(other);
    }
    EXPECT_NE(fileText().find("\"Adjust_Y\"=\"7\""), std::string::npos) << fileText();
    EXPECT_NE(fileText().find("\"Bold\"=\"3\""), std::string::npos) << fileText();
    RegCloseKey(key);
}

TEST_F(RegistryApi, ABrokenFileIsReportedOnceAndSetAsideBeforeTheNextSave) {
    HKEY key = createKey(u"Software\\Veltrand\\Clock");
    ASSERT_EQ(setText(key, u"X", u"40"), ERROR_SUCCESS);
    ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    std::string broken = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software]\n\"X\"=dword:zz\n";
    writeFileExternally(broken);

    std::u16string text;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(queryText(key, u"X", text), ERROR_SUCCESS);
    EXPECT_EQ(queryText(key, u"X", text), ERROR_SUCCESS);
    ASSERT_EQ(setText(key, u"Y", u"128"), ERROR_SUCCESS);
    EXPECT_EQ(fileText(), broken) << "the file changed before the handle was flushed";
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(text, u"40");
    // ":4:" is the line number of the bad dword in the broken text.
    EXPECT_NE(said.find(file_ + ":4:"), std::string::npos) << said;
    // The message names the file, and its next mention of file_ must be the ".broken-" name it was
    // moved to.
    EXPECT_EQ(said.find(file_, said.find(file_) + 1), said.find(file_ + ".broken-")) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "reported more than once: " << said;

    // The path of the moved file is cut from the message up to the next space, and it must hold
    // the broken text unchanged.
    std::string aside = said.substr(said.find(file_ + ".broken-"));
    aside = aside.substr(0, aside.find(' '));
    EXPECT_EQ(readText(aside), broken);
    EXPECT_NE(fileText().find("\"X\"=\"40\"\n\"Y\"=\"128\""), std::string::npos) << fileText();
}

TEST_F(RegistryApi, ValuesThroughOneHandleReachTheFileTogetherAtFlushOrClose) {
    HKEY key = createKey(u"Software\\Veltrand\\Clock");
    ASSERT_EQ(setText(key, u"X", u"10"), ERROR_SUCCESS);
    ASSERT_EQ(setText(key, u"Y", u"20"), ERROR_SUCCESS);
    EXPECT_EQ(fileText().find("\"X\""), std::string::npos) << "saved before the handle was flushed";

    HKEY other = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Veltrand\\Clock", 0, KEY_READ, &other), ERROR_SUCCESS);
    std::u16string text;
    EXPECT_EQ(queryText(other, u"Y", text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"20") << "the process sees each write at once";
    EXPECT_EQ(RegCloseKey(other), ERROR_SUCCESS);
    // Closing a different handle must not save the values still pending on key.
    EXPECT_EQ(fileText().find("\"X\""), std::string::npos) << "closing another handle saved this one's values";

    EXPECT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    EXPECT_NE(fileText().find("\"X\"=\"10\"\n\"Y\"=\"20\""), std::string::npos) << fileText();
    ASSERT_EQ(RegDeleteValueW(key, u"X"), ERROR_SUCCESS);
    // A deleted value also stays in the file until the handle is closed.
    EXPECT_NE(fileText().find("\"X\""), std::string::npos);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(fileText().find("\"X\""), std::string::npos) << fileText();
    // After the close the handle is no longer valid, so the flush fails.
    EXPECT_EQ(RegFlushKey(key), ERROR_INVALID_HANDLE);
}

// A file size limit stops writes even for root; it is above what the message needs, since
// the captured stderr is a file too.
TEST_F(RegistryApi, AFailedSaveChangesNothing) {
    HKEY key = createKey(u"Software\\Veltrand");
    // The 4000-unit padding makes the saved text far larger than the 1024-byte limit set below, so
    // the save fails partway through writing.
    ASSERT_EQ(setText(key, u"Padding", std::u16string(4000, u'p')), ERROR_SUCCESS);
    ASSERT_EQ(setText(key, u"X", u"1"), ERROR_SUCCESS);
    ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    std::string before = fileText();

    ASSERT_EQ(setText(key, u"X", u"2"), ERROR_SUCCESS);
    struct rlimit limit;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    struct rlimit small = limit;
    small.rlim_cur = 1024;
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would end the process. When it is ignored,
    // the write fails with EFBIG ("File too large") instead.
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    ::testing::internal::CaptureStderr();
    LONG status = RegFlushKey(key);
    std::string said = ::testing::internal::GetCapturedStderr();
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, oldHandler);

    // A failed flush returns ERROR_CANTWRITE. It also brings the value in memory back to "1" and
    // leaves the file byte for byte as it was.
    EXPECT_EQ(status, ERROR_CANTWRITE);
    EXPECT_NE(said.find("File too large; settings will not be kept"), std::string::npos) << said;
    std::u16string text;
    EXPECT_EQ(queryText(key, u"X", text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"1");
    EXPECT_EQ(fileText(), before);
    RegCloseKey(key);
}

}  // namespace
