// Another program's edits are seen even when the file's identity hardly moves: written in place,
// with the same size and its modification time put back.
#include "support/RegistryFixture.h"

#include "registry/RegistryStore.h"

namespace {

namespace fs = std::filesystem;

using RegistryReload = RegistryFixture;

TEST_F(RegistryReload, AnEditInPlaceKeepingSizeAndTimeIsSeenAndCountedOnce) {
    HKEY key = createKey(u"Software\\Veltrand\\Memslot");
    ASSERT_EQ(setText(key, u"Adjust_X", u"-20"), ERROR_SUCCESS);
    // Flushing makes the fixture's file hold "-20", so the edit below has text to find and
    // replace.
    ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    std::u16string text;
    // Reading once before the edit means changesBefore is taken after the store has seen the
    // flushed file, so the +1 checked later counts only the in-place edit.
    ASSERT_EQ(queryText(key, u"Adjust_X", text), ERROR_SUCCESS);
    auto& store = vlt::registry::RegistryStore::instance();
    const uint64_t changesBefore = store.changesFromDisk();

    const fs::file_time_type modified = fs::last_write_time(file_);
    std::string edited = fileText();
    // "-20" and "-21" are both three bytes, so the file keeps its size.
    edited.replace(edited.find("-20"), 3, "-21");
    {
        // Opening for both reading and writing does not truncate, so the bytes are overwritten in
        // the same file rather than written to a new one.
        std::fstream inPlace(file_, std::ios::in | std::ios::out | std::ios::binary);
        inPlace.write(edited.data(), std::streamsize(edited.size()));
    }
    // Putting the old write time back leaves size and modification time exactly as before the
    // edit.
    fs::last_write_time(file_, modified);

    EXPECT_EQ(queryText(key, u"Adjust_X", text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"-21");
    EXPECT_EQ(store.changesFromDisk(), changesBefore + 1);
    EXPECT_EQ(queryText(key, u"Adjust_X", text), ERROR_SUCCESS);
    // No bytes changed between the two reads, so the counter must stay at one.
    EXPECT_EQ(store.changesFromDisk(), changesBefore + 1) << "the same bytes read again counted as a change";
    RegCloseKey(key);
}

}  // namespace
