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
    EXPECT_GT(replayed, 0);
}

TEST(RegFile, ReadsAWindowsExport) {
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
    const auto* bmp = tree->findValue(u"hkey_current_user\\software\\veltrand\\clock", u"clockbmp");
    ASSERT_TRUE(bmp);
    std::u16string expected = u"\\Card\\dial \"1\".bmp";
    EXPECT_EQ(bmp->data.size(), expected.size() * 2 + 2);
    EXPECT_EQ(tree->findValue(u"HKEY_CURRENT_USER\\Software\\Veltrand\\Clock", u"Count")->data,
              (std::vector<uint8_t>{10, 0, 0, 0}));
    const auto* unnamed = tree->findValue(u"HKEY_CURRENT_USER\\Software\\Veltrand\\Clock", u"");
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->type, 2u);
    EXPECT_EQ(unnamed->data, (std::vector<uint8_t>{0x41, 0, 0, 0}));
    EXPECT_TRUE(tree->findKey(u"HKEY_LOCAL_MACHINE\\System"));
    EXPECT_TRUE(tree->findKey(u"HKEY_CURRENT_USER\\Software")) << "parents exist as in an export";
}

TEST(RegFile, LongHexDataWrapsAndReadsBack) {
    RegistryTree tree;
    tree.createKey(u"HKEY_CURRENT_USER\\Blob");
    std::vector<uint8_t> bytes(300);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7);
    tree.setValue(u"HKEY_CURRENT_USER\\Blob", {u"Data", 3, bytes});
    std::string text = RegFileWriter::write(tree.allKeys());
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    auto reread = RegFileParser(text).parse();
    ASSERT_TRUE(reread);
    EXPECT_EQ(*reread, tree);
}

}  // namespace
