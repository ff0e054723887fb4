/*
 * Loads Horlan.vlt once per test suite and points horlan::moduleInstance at it, so ChooseFile
 * finds the module's resources. RunChooser converts the steps into the testbed's queue: for each
 * step, an optional passTime followed by a `then` action. It then plays ChooseFile against that
 * queue. The Make/Exists helpers map '/'-separated paths below deviceRoot() to host files.
 */
#include "chooser/ChooserFixture.h"

#include "module/ModuleObjects.h"
#include "settings_ui/ChooseFile.h"
#include "support/LoadedPlugin.h"

#include <fstream>

namespace chooser_test {

std::unique_ptr<vlt::test::LoadedPlugin> ChooserTest::module_;

void ChooserTest::SetUpTestSuite() {
    module_ = std::make_unique<vlt::test::LoadedPlugin>("Horlan.vlt");
    horlan::moduleInstance = module_->handle();
}

void ChooserTest::TearDownTestSuite() {
    // The module pointer is cleared before the library is released, so no dangling handle is left
    // behind.
    horlan::moduleInstance = nullptr;
    module_.reset();
}

// Each step is handed the chooser, the first window to open.
ChooserRun ChooserTest::RunChooser(const std::u16string& start, const std::vector<ChooserStep>& steps, int mustExist) {
    // One HWND is shared by every step closure. The first step fills it from activeDialog(), so
    // later steps get the chooser even while a message box is the active dialog.
    auto chooser = std::make_shared<HWND>();
    for (const ChooserStep& step : steps) {
        // A zero passMs queues no time passing, and the action follows the previous one directly.
        if (step.passMs) passTime(step.passMs);
        then([chooser, act = step.act] {
            if (!*chooser) *chooser = activeDialog();
            act(*chooser);
        });
    }
    WCHAR buffer[MAX_PATH] = {};
    start.copy(buffer, MAX_PATH - 1);
    ChooserRun run;
    // The closure writes into `run` and `buffer` by reference, so play must finish ChooseFile
    // before this frame returns.
    play([&] { run.result = horlan::ChooseFile(nullptr, u"Open", buffer, mustExist); });
    run.buffer = buffer;
    return run;
}

void ChooserTest::MakeFile(const std::string& path, uintmax_t size) {
    std::filesystem::create_directories(HostPath(path).parent_path());
    // This writes one byte and then resizes the file to `size`, which zero-fills or truncates it.
    // A size of 0 therefore leaves an empty file.
    std::ofstream(HostPath(path)).put('x');
    std::filesystem::resize_file(HostPath(path), size);
}

void ChooserTest::MakeFolder(const std::string& path) { std::filesystem::create_directories(HostPath(path)); }

bool ChooserTest::Exists(const std::string& path) const { return std::filesystem::exists(HostPath(path)); }

std::filesystem::path ChooserTest::HostPath(const std::string& path) const { return deviceRoot() / path; }

}  // namespace chooser_test
