// Replays the broken-file corpora (also the fuzzers' seeds) through the parsers.
#include "resources/BmpDecoder.h"
#include "resources/IconDirectory.h"
#include "resources/IconImageDecoder.h"
#include "resources/ResourceImage.h"
#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vlt::resources {
namespace {

// Keeps the file name so that `SCOPED_TRACE` can report which corpus file failed.
struct CorpusFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Reads every file of `VLT_TEST_DATA/broken/<kind>` whole, in directory order. The `EXPECT_FALSE`
// makes a missing or empty corpus fail the test; otherwise the loops below would run zero times
// and pass. `directory_iterator` throws if the folder does not exist.
std::vector<CorpusFile> corpus(const char* kind) {
    std::vector<CorpusFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VLT_TEST_DATA) + "/broken/" + kind)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // `istreambuf_iterator` on a binary stream copies raw bytes and skips nothing, unlike
        // `istream_iterator`.
        files.push_back({entry.path().filename().string(), {std::istreambuf_iterator<char>(in), {}}});
    }
    EXPECT_FALSE(files.empty()) << kind;
    return files;
}

// Compares pointers only: `part` must start at or after `whole` and end at or before its end. An
// empty `part` at `whole`'s end still counts as inside.
bool within(std::span<const uint8_t> part, std::span<const uint8_t> whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

TEST(BrokenFiles, BitmapsAreRefused) {
    for (const auto& file : corpus("bmp")) {
        SCOPED_TRACE(file.name);
        EXPECT_FALSE(decodeBmpFile(file.bytes));
    }
}

TEST(BrokenFiles, IconsYieldNoImage) {
    for (const auto& file : corpus("ico")) {
        SCOPED_TRACE(file.name);
        const auto entries = parseIcoFile(file.bytes);
        // A refused directory becomes an empty list, so nothing more is checked. If a directory is
        // accepted, none of its images may decode.
        for (const auto& entry : entries.value_or(std::vector<IconEntry>{})) EXPECT_FALSE(decodeIconImage(entry.data));
    }
}

TEST(BrokenFiles, ResourceRecordsStayInsideTheImage) {
    for (const auto& file : corpus("res")) {
        SCOPED_TRACE(file.name);
        const std::span<const uint8_t> bytes(file.bytes);
        const ResourceImage image(bytes);
        for (const auto& entry : image.entries()) {
            // Each record's data span must point into the input bytes, never into memory past
            // them.
            EXPECT_TRUE(within(entry.data, bytes));
            if (!entry.type.matches(RT_STRING)) continue;
            // A string table block holds 16 strings, so ids 0 to 15 cover all of it.
            for (unsigned id = 0; id < 16; ++id) {
                const auto text = stringInBlock(entry.data, id);
                if (!text) continue;
                const auto* start = reinterpret_cast<const uint8_t*>(text->data());
                // `size()` counts UTF-16 units of 2 bytes each, so a 5-unit string must span 10
                // bytes inside the block.
                EXPECT_TRUE(within({start, text->size() * 2}, entry.data));
            }
        }
    }
}

}  // namespace
}  // namespace vlt::resources
