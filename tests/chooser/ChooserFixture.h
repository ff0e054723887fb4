// The clock's file chooser on the dialog test bench, over a fixture device root, with the clock
// module loaded for its resources.
#pragma once

#include "chooser/ChooserControls.h"
#include "support/DialogTestbed.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlt::test {
class LoadedPlugin;
}

namespace chooser_test {

using vlt::test::penAt;
using vlt::test::pressKey;
using vlt::test::typeText;

struct ChooserStep {
    std::function<void(HWND chooser)> act;
    unsigned passMs = 0;  // virtual time the chooser runs on its own before this step
};

struct ChooserRun {
    INT_PTR result = 0;
    std::u16string buffer;  // the caller's buffer afterwards
};

class ChooserTest : public vlt::test::DialogTestbed {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // Calls ChooseFile with `start` in a 260-unit buffer and plays `steps` while it runs; the
    // steps must leave it closed.
    ChooserRun RunChooser(const std::u16string& start, const std::vector<ChooserStep>& steps, int mustExist = 1);

    // Paths below the device root, '/'-separated.
    void MakeFile(const std::string& path, uintmax_t size = 10);
    void MakeFolder(const std::string& path);
    bool Exists(const std::string& path) const;
    std::filesystem::path HostPath(const std::string& path) const;

private:
    static std::unique_ptr<vlt::test::LoadedPlugin> module_;
};

}  // namespace chooser_test
