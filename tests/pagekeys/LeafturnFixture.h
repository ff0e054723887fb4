// Leafturn.vlt loaded for one test, with a registry file of its own and a memory DC to paint on.
#pragma once

#include "support/LoadedPlugin.h"
#include "support/MemoryCanvas.h"
#include "system/InputJournal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vlt::test {

constexpr HostRect kHostRect = {0, 0, 240, 294};
constexpr COLORREF kBackground = RGB(0, 128, 128);

class LeafturnFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void start(int level);
    void paint(const HostRect& rect = kHostRect);
    int tapUp(int x, int y, const HostRect& rect = kHostRect);
    int setPage(int page);
    // The keys typed since the last call, each checked to be a whole stroke: down, beep, up.
    std::vector<BYTE> typedKeys();
    COLORREF pixel(int x, int y) const { return GetPixel(canvas_->dc, x, y); }

    static void setRegistryText(const char16_t* name, const std::u16string& text);
    struct StoredValue {
        DWORD type = REG_NONE;
        std::u16string text;  // with the NUL that was stored, if any
    };
    static std::optional<StoredValue> registryValue(const char16_t* name);

private:
    std::string tempFolder_;
    std::unique_ptr<LoadedPlugin> plugin_;
    std::unique_ptr<MemoryCanvas> canvas_;
};

}  // namespace vlt::test
