#include <sys/wait.h>

#include "support/RegistryFixture.h"

namespace {

class RegTool : public RegistryFixture {
protected:
    int runTool(const std::string& arguments) {
        std::string command = std::string(VLT_BIN_DIR) + "/vlt-reg --registry '" + file_ + "' " + arguments + " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        output_.clear();
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) output_ += buffer;
        int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output_;
};

TEST_F(RegTool, AChangeIsSeenByTheRunningProcessAtItsNextQuery) {
    HKEY key = createKey(u"Software\\Veltrand\\Memslot");
    ASSERT_EQ(setText(key, u"Adjust_X", u"0"), ERROR_SUCCESS);
    ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    std::u16string text;
    ASSERT_EQ(queryText(key, u"Adjust_X", text), ERROR_SUCCESS);

    EXPECT_EQ(runTool(R"(add 'HKCU\Software\Veltrand\Memslot' /v Adjust_X /t REG_SZ /d -20 /f)"), 0) << output_;
    EXPECT_EQ(queryText(key, u"Adjust_X", text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"-20");

    EXPECT_EQ(runTool(R"(delete 'HKEY_CURRENT_USER\Software\Veltrand\Memslot' /v adjust_x /f)"), 0) << output_;
    EXPECT_EQ(queryText(key, u"Adjust_X", text), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(RegTool, QueryShowsWhatTheProcessWrote) {
    HKEY key = createKey(u"Software\\Veltrand\\Clock");
    ASSERT_EQ(setText(key, u"ColorLong", u"0x00ff0000"), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(runTool(R"(query 'HKCU\software\veltrand\clock' /v colorlong)"), 0) << output_;
    EXPECT_NE(output_.find("ColorLong    REG_SZ    0x00ff0000"), std::string::npos) << output_;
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
    ASSERT_EQ(runTool(R"(add 'HKCU\Software\V' /v X /d 1)"), 0) << output_;
    for (const auto& c : cases) {
        EXPECT_EQ(runTool(c.arguments), 1) << c.arguments;
        EXPECT_NE(output_.find(c.message), std::string::npos) << c.arguments << " said: " << output_;
    }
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

}  // namespace
