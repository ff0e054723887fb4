// Capameter.vlt loaded for one test, over the fixture's device root and registry.
#pragma once

#include "CardRootFixture.h"
#include "PaintSurface.h"
#include "support/LoadedPlugin.h"

#include <memory>

namespace cardgauge::test {

constexpr HostRect kHostRect = {0, 0, 240, 294};
constexpr int kLowerLeftLevel = 1000;

class LoadedGauge : public CardRootFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // SetPlug, then OnInit with the level.
    void start(int level);
    void paint(PaintSurface& surface, const HostRect& rect = kHostRect);
    // A REG_SZ under the gauge's key, as a user's registry edit would leave it.
    void setRegistryText(const char16_t* name, const std::u16string& text);
    std::u16string registryText(const char16_t* name);

    std::unique_ptr<vlt::test::LoadedPlugin> plugin_;
    OnInitFn onInit_ = nullptr;
    OnPaintFn onPaint_ = nullptr;
    OnTimerFn onTimer_ = nullptr;
    OnDeviceFn onDevice_ = nullptr;
};

}  // namespace cardgauge::test
