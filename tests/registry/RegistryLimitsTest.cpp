// Whatever the registry accepts it writes to a file that loads again to the same keys; what
// the file could not hold is refused where it comes in, with the device's error codes.
#include <algorithm>

#include "support/RegistryFixture.h"

#include "registry/RegFileParser.h"
#include "registry/RegFileWriter.h"
#include "registry/RegistryLimits.h"
#include "registry/RegistryStore.h"
#include "runtime/Utf.h"

namespace {

using vlt::registry::RegFileParser;
using vlt::registry::RegFileWriter;
using vlt::registry::RegistryTree;

class RegistryLimits : public RegistryFixture {
protected:
    // The file as it is now loads to exactly what the process sees.
    void expectFileLoadsAsSeen() {
        std::string text = fileText();
        RegFileParser parser(text);
        auto loaded = parser.parse();
        ASSERT_TRUE(loaded) << parser.error().line << ": " << parser.error().message;
        RegistryTree seen;
        vlt::registry::RegistryStore::instance().read([&](const RegistryTree& tree) { seen = tree; });
        EXPECT_TRUE(*loaded == seen);
    }

    static std::u16string chain(size_t depth, std::u16string_view name) {
        std::u16string path(name);
        for (size_t i = 1; i < depth; ++i) path += u"\\" + std::u16string(name);
        return path;
    }
};

TEST_F(RegistryLimits, KeyNamesBeyondTheFileAreRefusedAndThoseWithinAreKept) {
    struct Case {
        const char* what;
        std::u16string subKey;
        LONG expected;
    };
    const std::u16string lone = std::u16string(u"a") + char16_t(0xD800) + u"b";
    const Case cases[] = {
        {"name of 255", u"Software\\" + std::u16string(255, u'n'), ERROR_SUCCESS},
        {"name of 256", u"Software\\" + std::u16string(256, u'n'), ERROR_INVALID_PARAMETER},
        {"512 deep", chain(512, u"d"), ERROR_SUCCESS},
        {"513 deep", chain(513, u"e"), ERROR_FILENAME_EXCED_RANGE},
        {"empty last name", u"Software\\X\\\\", ERROR_INVALID_PARAMETER},
        {"empty inner name", u"Software\\\\X", ERROR_INVALID_PARAMETER},
        {"line feed", u"Software\\a\nb", ERROR_INVALID_PARAMETER},
        {"carriage return", u"Software\\a\rb", ERROR_INVALID_PARAMETER},
        {"lone high surrogate", u"Software\\" + lone, ERROR_INVALID_PARAMETER},
        {"lone low surrogate", u"Software\\" + std::u16string(1, char16_t(0xDC00)), ERROR_INVALID_PARAMETER},
        {"surrogate pair", u"Software\\\U0001F600", ERROR_SUCCESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, c.subKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                  nullptr),
                  c.expected);
        if (key) RegCloseKey(key);
        expectFileLoadsAsSeen();
    }
}

TEST_F(RegistryLimits, ValueNamesBeyondTheFileAreRefusedAndThoseWithinAreKept) {
    struct Case {
        const char* what;
        std::u16string name;
        LONG expected;
    };
    const Case cases[] = {
        {"name of 16383", std::u16string(16383, u'v'), ERROR_SUCCESS},
        {"name of 16384", std::u16string(16384, u'w'), ERROR_INVALID_PARAMETER},
        {"line feed", u"a\nb", ERROR_INVALID_PARAMETER},
        {"lone high surrogate", std::u16string(u"x") + char16_t(0xDBFF), ERROR_INVALID_PARAMETER},
        {"lone low surrogate", std::u16string(1, char16_t(0xDFFF)) + u"x", ERROR_INVALID_PARAMETER},
        {"surrogate pair", u"\U0001F600", ERROR_SUCCESS},
    };
    HKEY key = createKey(u"Software\\Names");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(setText(key, c.name.c_str(), u"1"), c.expected);
        EXPECT_EQ(RegFlushKey(key), ERROR_SUCCESS);
        expectFileLoadsAsSeen();
    }
    RegCloseKey(key);
}

// Two names that differ only in a lone surrogate would come back from the file as one.
TEST_F(RegistryLimits, NamesDifferingInALoneSurrogateNeverReachOneValue) {
    HKEY key = createKey(u"Software\\Names");
    const std::u16string first = std::u16string(u"n") + char16_t(0xD800);
    const std::u16string second = std::u16string(u"n") + char16_t(0xD801);
    EXPECT_EQ(setText(key, first.c_str(), u"1"), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(setText(key, second.c_str(), u"2"), ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
    writeFileExternally(fileText() + "\n");
    key = createKey(u"Software\\Names");
    std::u16string text;
    EXPECT_EQ(queryText(key, first.c_str(), text), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

// A value whose text would pass the file's size limit is refused by the call, through a
// root (saved at once) and through an opened key (saved at close), and the file stays.
TEST_F(RegistryLimits, AValueTooLargeForTheFileIsRefusedAndTheFileStays) {
    HKEY key = createKey(u"Software\\Big");
    ASSERT_EQ(setText(key, u"Small", u"1"), ERROR_SUCCESS);
    ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    std::string before = fileText();
    std::vector<BYTE> huge(45u << 20, 0x5a);
    EXPECT_EQ(RegSetValueExW(key, u"Huge", 0, REG_BINARY, huge.data(), DWORD(huge.size())), ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(RegSetValueExW(HKEY_CURRENT_USER, u"Huge", 0, REG_BINARY, huge.data(), DWORD(huge.size())),
              ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(fileText(), before);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(HKEY_CURRENT_USER, u"Huge", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
}

// The length the writer predicts is the length it writes, for hex data breaking anywhere.
TEST_F(RegistryLimits, TheFileSizeForeseenIsTheSizeWritten) {
    RegistryTree tree;
    tree.createKey(u"HKEY_CURRENT_USER\\S");
    for (size_t length : {0u, 1u, 24u, 25u, 26u, 50u, 51u, 300u}) {
        for (size_t nameLength : {0u, 1u, 70u, 80u}) {
            std::u16string name(nameLength, u'n');
            name += std::u16string(1, char16_t(u'a' + length % 26));
            tree.setValue(u"HKEY_CURRENT_USER\\S", {name + u"b", 3, std::vector<uint8_t>(length, 1)});
            tree.setValue(u"HKEY_CURRENT_USER\\S", {name + u"t", 7, std::vector<uint8_t>(length, 2)});
        }
    }
    EXPECT_EQ(RegFileWriter::size(tree), RegFileWriter::write(tree).size());
}

// A few hundred bytes of text can name hundreds of keys: a file may make its keys take only a
// bounded multiple of its size, and a tree beyond that is refused on the way out as well.
TEST_F(RegistryLimits, KeysTakingMoreMemoryThanTheirFileAllowsAreRefusedBothWays) {
    auto chainsOf = [](int count) {
        RegistryTree tree;
        for (int i = 0; i < count; ++i) tree.createKey(u"HKEY_CURRENT_USER\\c" + vlt::toUtf16(std::to_string(i)) + u"\\" + chain(511, u"a"));
        return tree;
    };
    const int fitting = 300;
    const int beyond = 700;
    for (int count : {fitting, beyond}) {
        SCOPED_TRACE(count);
        RegistryTree tree = chainsOf(count);
        std::string text = RegFileWriter::write(tree);
        bool refusedOnSave = vlt::registry::fileProblem(tree, text.size()).has_value();
        RegFileParser parser(text);
        bool refusedOnLoad = !parser.parse();
        EXPECT_EQ(refusedOnSave, count == beyond);
        EXPECT_EQ(refusedOnLoad, count == beyond) << parser.error().message;
    }
}

TEST_F(RegistryLimits, AFileWhoseKeysNeedTooMuchMemoryIsSetAsideWithOneMessage) {
    std::string text = "Windows Registry Editor Version 5.00\n";
    for (int i = 0; i < 700; ++i) {
        text += "\n[HKEY_CURRENT_USER\\c" + std::to_string(i) + vlt::toUtf8(u"\\" + chain(511, u"a")) + "]\n";
    }
    writeFileExternally(text);
    ::testing::internal::CaptureStderr();
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"c1", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"c2", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegSetValueExW(HKEY_CURRENT_USER, u"After", 0, REG_DWORD, reinterpret_cast<const BYTE*>("\1\0\0\0"), 4),
              ERROR_SUCCESS);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("need more memory than a file of this size may take"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    std::string aside = said.substr(said.find(file_ + ".broken-"));
    EXPECT_EQ(readText(aside.substr(0, aside.find(' '))), text);
    expectFileLoadsAsSeen();
}

}  // namespace
