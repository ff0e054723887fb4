#include "support/LoadedPlugin.h"
#include "system/ModuleTable.h"

#include "runtime/Utf.h"

namespace {

using vlt::test::LoadedPlugin;

TEST(ModuleLoading, ModuleCarriesItsResourceImageAndEntryPoints) {
    LoadedPlugin plugin("Leafturn.vlt");
    vlt::LoadedModule* module = vlt::moduleFromHandle(plugin.handle());
    ASSERT_NE(module, nullptr);
    EXPECT_GT(module->resources.size(), 32u);
    auto setPlug = plugin.entry<SetPlugFn>("SetPlug");
    ASSERT_NE(setPlug, nullptr);
    EXPECT_EQ(setPlug(), 100);
}

TEST(ModuleLoading, MissingFileAndMissingEntryFailCleanly) {
    EXPECT_EQ(LoadLibraryW(u"/nonexistent/None.vlt"), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));
    LoadedPlugin plugin("Leafturn.vlt");
    EXPECT_EQ(GetProcAddress(plugin.handle(), "NoSuchEntry"), nullptr);
    EXPECT_EQ(GetProcAddress(plugin.handle(), "DllMain"), nullptr) << "only the entry points are exported";
}

}  // namespace
