#include "chooser/ChooserFixture.h"

#include "files/DeviceRoot.h"
#include "module/ModuleObjects.h"
#include "support/LoadedPlugin.h"

#include <fstream>

namespace chooser_test {

std::unique_ptr<vlt::test::LoadedPlugin> ChooserTest::module_;

void ChooserTest::SetUpTestSuite() {
    module_ = std::make_unique<vlt::test::LoadedPlugin>("Horlan.vlt");
    horlan::moduleInstance = module_->handle();
}

void ChooserTest::TearDownTestSuite() {
    horlan::moduleInstance = nullptr;
    module_.reset();
}

void ChooserTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "chooser-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    root_ = pattern;
    vlt::files::setRootPath(root_.string());
}

void ChooserTest::TearDown() { std::filesystem::remove_all(root_); }

void ChooserTest::MakeFile(const std::string& path, uintmax_t size) {
    std::filesystem::create_directories(HostPath(path).parent_path());
    std::ofstream(HostPath(path)).put('x');
    std::filesystem::resize_file(HostPath(path), size);
}

void ChooserTest::MakeFolder(const std::string& path) { std::filesystem::create_directories(HostPath(path)); }

bool ChooserTest::Exists(const std::string& path) const { return std::filesystem::exists(HostPath(path)); }

std::filesystem::path ChooserTest::HostPath(const std::string& path) const { return root_ / path; }

}  // namespace chooser_test
