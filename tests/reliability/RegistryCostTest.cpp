// A registry file is written back at about the size it was read, however deep its keys or
// however many values one key holds: the store keeps keys as a tree and writes no section a
// key's subkeys already imply.
#include "runtime/Utf.h"
#include "support/RegistryFixture.h"

namespace {

const std::string header = "Windows Registry Editor Version 5.00\n\n";

// 512 names of 255 characters, the deepest key with the longest path the device accepts.
std::u16string deepestKey() {
    std::u16string path = std::u16string(255, u'k');
    for (int depth = 1; depth < 512; ++depth) path += u"\\" + std::u16string(255, u'k');
    return path;
}

std::string manyValues(int count) {
    std::string text = header + "[HKEY_CURRENT_USER\\Software\\Many]\n";
    for (int value = 0; value < count; ++value) text += "\"Value" + std::to_string(value) + "\"=dword:00000001\n";
    return text;
}

struct SizeCase {
    const char* name;
    std::u16string key;
    std::string text;
};

using RegistryCost = RegistryFixture;

TEST_F(RegistryCost, AFileIsWrittenBackAtTheSizeItWasRead) {
    const SizeCase cases[] = {
        {"key 512 deep, names of 255", deepestKey(),
         header + "[HKEY_CURRENT_USER\\" + vlt::toUtf8(deepestKey()) + "]\n\"Value0\"=dword:00000001\n"},
        {"40,000 values in one key", u"Software\\Many", manyValues(40000)},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeFileExternally(c.text);
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, c.key.c_str(), 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
        ASSERT_EQ(setText(key, u"Added", u"1"), ERROR_SUCCESS);
        ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

        const size_t written = fileText().size();
        std::printf("[ figures  ] %-28s read %zu bytes, written back %zu\n", c.name, c.text.size(), written);
        EXPECT_GE(written, c.text.size());
        EXPECT_LE(written, c.text.size() + 64) << "the file grew beyond the one added value";
        EXPECT_NE(fileText().find("\"Added\"=\"1\"\n"), std::string::npos);
    }
}

}  // namespace
