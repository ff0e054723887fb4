/*
 * Tests the .reg text parser and writer over a RegistryTree. Broken files must fail naming the
 * right line, and a Windows-style export must read into keys and typed values. The writer's output
 * must reparse to an equal tree in lines of at most 80 characters. Sections are written only for
 * keys that need them, and keys are ordered ignoring case while keeping their first spelling.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "registry/RegFileParser.h"
#include "registry/RegFileWriter.h"

namespace {

using vlt::registry::RegFileParser;
using vlt::registry::RegFileWriter;
using vlt::registry::RegistryTree;

// Binary mode hands CR LF endings and every other byte to the parser unchanged.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each file's name carries the line the parser must blame: NAME.lineN.reg.
TEST(RegFile, BrokenFilesAreRefusedNamingTheLine) {
    std::regex lineInName(R"(\.line(\d+)\.reg$)");
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VLT_TEST_DATA "/broken/registry")) {
        std::smatch match;
        std::string name = entry.path().filename().string();
        ASSERT_TRUE(std::regex_search(name, match, lineInName)) << name;
        std::string text = readFile(entry.path());
        RegFileParser parser(text);
        EXPECT_FALSE(parser.parse()) << name;
        EXPECT_EQ(parser.error().line, std::stoi(match[1])) << name << ": " << parser.error().message;
        EXPECT_FALSE(parser.error().message.empty()) << name;
        ++replayed;
    }
    // Fails if the folder held no file, so a missing or misplaced data folder cannot pass
    // unnoticed.
    EXPECT_GT(replayed, 0);
}

TEST(RegFile, ReadsAWindowsExport) {
    // Covers CR LF endings, a comment line, escaped backslashes and quotes in a string, a hex
    // dword, and a hex(2) value continued onto an indented line by a trailing backslash.
    std::string exported =
        "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
        "; comment\r\n"
        "[HKEY_CURRENT_USER\\Software\\Veltrand\\Clock]\r\n"
        "\"ClockBmp\"=\"\\\\Card\\\\dial \\\"1\\\".bmp\"\r\n"
        "\"Count\"=dword:0000000A\r\n"
        "@=hex(2):41,00,\\\r\n"
        "  00,00\r\n"
        "\r\n[HKEY_LOCAL_MACHINE\\System]\r\n";
    RegFileParser parser(exported);
    auto tree = parser.parse();
    ASSERT_TRUE(tree) << parser.error().line << ": " << parser.error().message;
    // Lookups ignore case, so the lower-case path and name find the value written in mixed case.
    const auto* bmp = tree->findValue(u"hkey_current_user\\software\\veltrand\\clock", u"clockbmp");
    ASSERT_TRUE(bmp);
    std::u16string expected = u"\\Card\\dial \"1\".bmp";
    // Strings are held as UTF-16 with their NUL: 18 characters take 38 bytes.
    EXPECT_EQ(bmp->data.size(), expected.size() * 2 + 2);
    // dword:0000000A is held as four little-endian bytes, 10 0 0 0.
    EXPECT_EQ(tree->findValue(u"HKEY_CURRENT_USER\\Software\\Veltrand\\Clock", u"Count")->data,
              (std::vector<uint8_t>{10, 0, 0, 0}));
    const auto* unnamed = tree->findValue(u"HKEY_CURRENT_USER\\Software\\Veltrand\\Clock", u"");
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->type, 2u);
    // hex(2) keeps type 2 and the bytes as listed, joined across the continuation line.
    EXPECT_EQ(unnamed->data, (std::vector<uint8_t>{0x41, 0, 0, 0}));
    EXPECT_TRUE(tree->findKey(u"HKEY_LOCAL_MACHINE\\System"));
    EXPECT_TRUE(tree->findKey(u"HKEY_CURRENT_USER\\Software")) << "parents exist as in an export";
}

TEST(RegFile, LongHexDataWrapsAndReadsBack) {
    RegistryTree tree;
    tree.createKey(u"HKEY_CURRENT_USER\\Blob");
    // 300 varied bytes force the hex text onto several continuation lines.
    std::vector<uint8_t> bytes(300);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7);
    tree.setValue(u"HKEY_CURRENT_USER\\Blob", {u"Data", 3, bytes});
    std::string text = RegFileWriter::write(tree);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    auto reread = RegFileParser(text).parse();
    ASSERT_TRUE(reread);
    // An equal reread tree shows that wrapping lost no byte.
    EXPECT_EQ(*reread, tree);
}

// A key with subkeys and no values needs no section: its subkeys' sections make it. Files of
// the longer layout, with a section for every parent, read to the same keys.
TEST(RegFile, WritesASectionOnlyForKeysWithValuesOrNoSubkeys) {
    const std::string everyParent =
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER]\n\n"
        "[HKEY_CURRENT_USER\\Software]\n\n"
        "[HKEY_CURRENT_USER\\Software\\Empty]\n\n"
        "[HKEY_CURRENT_USER\\Software\\Veltrand]\n\"Shared\"=\"1\"\n\n"
        "[HKEY_CURRENT_USER\\Software\\Veltrand\\Clock]\n\"X\"=dword:00000028\n\n"
        "[HKEY_CURRENT_USER\\Software\\Veltrand\\Clock\\Deeper]\n\n"
        "[HKEY_CURRENT_USER\\Software\\Veltrand\\Leafturn]\n\n"
        "[HKEY_CURRENT_USER\\Software\\Veltrand\\Leafturn\\Keys]\n\"A\"=\"2\"\n";
    const std::string implied =
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\Empty]\n\n"
        "[HKEY_CURRENT_USER\\Software\\Veltrand]\n\"Shared\"=\"1\"\n\n"
        "[HKEY_CURRENT_USER\\Software\\Veltrand\\Clock]\n\"X\"=dword:00000028\n\n"
        "[HKEY_CURRENT_USER\\Software\\Veltrand\\Clock\\Deeper]\n\n"
        "[HKEY_CURRENT_USER\\Software\\Veltrand\\Leafturn\\Keys]\n\"A\"=\"2\"\n";
    auto fromEveryParent = RegFileParser(everyParent).parse();
    auto fromImplied = RegFileParser(implied).parse();
    ASSERT_TRUE(fromEveryParent && fromImplied);
    EXPECT_EQ(*fromEveryParent, *fromImplied);
    // Sections are dropped for keys holding only subkeys, such as Software and Leafturn, but kept
    // for Empty and Deeper, which have neither values nor subkeys.
    EXPECT_EQ(RegFileWriter::write(*fromEveryParent), implied);
    // A starting path, matched ignoring case, limits output to that subtree; a path with no key
    // gives only the header line.
    EXPECT_EQ(RegFileWriter::write(*fromEveryParent, u"hkey_current_user\\software\\veltrand\\leafturn"),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\Veltrand\\Leafturn\\Keys]\n\"A\"=\"2\"\n");
    EXPECT_EQ(RegFileWriter::write(*fromEveryParent, u"HKEY_CURRENT_USER\\Software\\Nothing"),
              "Windows Registry Editor Version 5.00\n");
}

// Subkeys come in the order of their names ignoring case, each spelled as first written.
TEST(RegFile, KeysComeInCaseBlindOrderSpelledAsFirstWritten) {
    RegistryTree tree;
    for (const char16_t* path : {u"HKEY_CURRENT_USER\\b", u"HKEY_CURRENT_USER\\A b", u"HKEY_CURRENT_USER\\a\\Z",
                                 u"HKEY_CURRENT_USER\\A\\y", u"HKEY_LOCAL_MACHINE\\S"}) {
        tree.createKey(path);
    }
    std::vector<std::u16string> visited;
    // visitAll goes depth-first with parents before children and siblings sorted ignoring case.
    // That puts a before A b before b, and y before Z.
    tree.visitAll([&](std::u16string_view path, const auto&) { visited.emplace_back(path); });
    EXPECT_EQ(visited, (std::vector<std::u16string>{u"HKEY_CURRENT_USER", u"HKEY_CURRENT_USER\\a",
                                                    u"HKEY_CURRENT_USER\\a\\y", u"HKEY_CURRENT_USER\\a\\Z",
                                                    u"HKEY_CURRENT_USER\\A b", u"HKEY_CURRENT_USER\\b",
                                                    u"HKEY_LOCAL_MACHINE", u"HKEY_LOCAL_MACHINE\\S"}));
    // pathAsWritten maps any spelling to the stored one and gives nothing for a key that does not
    // exist.
    EXPECT_EQ(tree.pathAsWritten(u"hkey_current_user\\A\\Y"), u"HKEY_CURRENT_USER\\a\\y");
    EXPECT_FALSE(tree.pathAsWritten(u"HKEY_CURRENT_USER\\a\\x"));
}

}  // namespace
