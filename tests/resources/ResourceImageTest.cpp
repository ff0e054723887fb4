/*
 * Writes a small .res image with `ResBuilder` and checks how `ResourceImage` reads it. Lookup
 * accepts ordinals, names and "#number" texts, and names match without regard to case. A miss
 * reports whether the type or the name was absent. Parsing stops at a malformed or cut-off record
 * without letting any entry reach past the bytes given. The string-table helpers map ids to blocks
 * and slots.
 */
#include "ResBuilder.h"

#include "resources/ResourceImage.h"
#include "resources/StringTable.h"

#include <gtest/gtest.h>

namespace vlt::resources {
namespace {

using test::ResBuilder;

// After the builder's own empty record come four records. Types 2 and 6 are `RT_BITMAP` and
// `RT_STRING`. String block 1 holds ids 0 to 15, so "Leafturn v0.01" is id 1.
std::vector<uint8_t> sampleRes() {
    return ResBuilder()
        .add(uint16_t(2), uint16_t(102), {1, 2, 3})
        .add(uint16_t(2), std::u16string(u"DIAL"), {4, 5, 6, 7, 8})
        .add(std::u16string(u"SKIN"), uint16_t(5), {9})
        .add(uint16_t(6), uint16_t(1), ResBuilder::stringBlock({u"", u"Leafturn v0.01"}))
        .bytes();
}

// A missing entry becomes an empty vector, which fails any comparison with the expected data.
std::vector<uint8_t> dataOf(const ResourceEntry* entry) {
    return entry ? std::vector<uint8_t>(entry->data.begin(), entry->data.end()) : std::vector<uint8_t>{};
}

TEST(ResourceImage, FindsByOrdinalNameAndHashForm) {
    const auto bytes = sampleRes();
    const ResourceImage image(bytes);
    EXPECT_EQ(dataOf(image.find(RT_BITMAP, MAKEINTRESOURCEW(102))), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(dataOf(image.find(RT_BITMAP, u"#102")), (std::vector<uint8_t>{1, 2, 3}));
    // "dial" finds the record named "DIAL", and "#2" as a type means ordinal 2.
    EXPECT_EQ(dataOf(image.find(RT_BITMAP, u"dial")), (std::vector<uint8_t>{4, 5, 6, 7, 8}));
    EXPECT_EQ(dataOf(image.find(u"Skin", u"#5")), (std::vector<uint8_t>{9}));
    EXPECT_EQ(dataOf(image.find(u"#2", u"DiAl")), (std::vector<uint8_t>{4, 5, 6, 7, 8}));
}

TEST(ResourceImage, TellsAMissingTypeFromAMissingName) {
    const auto bytes = sampleRes();
    const ResourceImage image(bytes);
    LookupFailure failure = LookupFailure::None;
    EXPECT_FALSE(image.find(RT_BITMAP, MAKEINTRESOURCEW(103), &failure));
    EXPECT_EQ(failure, LookupFailure::NameNotFound);
    EXPECT_FALSE(image.find(RT_ICON, MAKEINTRESOURCEW(102), &failure));
    EXPECT_EQ(failure, LookupFailure::TypeNotFound);
    // A name is not its ordinal's text, and "#" forms must be whole numbers.
    EXPECT_FALSE(image.find(RT_BITMAP, u"102"));
    EXPECT_FALSE(image.find(RT_BITMAP, u"#102x"));
    // 65638 is out of 16-bit range. Wrapping it would give 65638 - 65536 = 102, an id that exists,
    // so it must be refused instead.
    EXPECT_FALSE(image.find(RT_BITMAP, u"#65638"));
}

TEST(ResourceImage, KeepsTheRecordsBeforeAMalformedOne) {
    auto bytes = sampleRes();
    const size_t whole = ResourceImage(bytes).entries().size();
    // A record whose data size runs past the end of the image.
    std::vector<uint8_t> broken = ResBuilder().add(uint16_t(2), uint16_t(1), {1, 2, 3, 4}).bytes();
    // The first 32 bytes are the builder's empty record: 8 size bytes plus a 24-byte header. What
    // is left starts at the data-size field of the real record, and 0xF0 raises that size from 4
    // to 240 bytes, past the end.
    broken.erase(broken.begin(), broken.begin() + 32);
    broken[0] = 0xF0;
    bytes.insert(bytes.end(), broken.begin(), broken.end());
    bytes.push_back(0);
    EXPECT_EQ(ResourceImage(bytes).entries().size(), whole);

    // Checks every third prefix length; each entry found in a prefix must end inside it.
    for (size_t cut = 0; cut < bytes.size(); cut += 3) {
        const ResourceImage truncated(std::span<const uint8_t>(bytes).first(cut));
        for (const auto& entry : truncated.entries()) EXPECT_LE(entry.data.data() + entry.data.size(), bytes.data() + cut);
    }
}

TEST(ResourceImage, ReadsStringTableBlocks) {
    const auto block = ResBuilder::stringBlock({u"zero", u"", u"two"});
    // Block numbers are id / 16 + 1, so 1 is in block 1 and 17 in block 2. Slots are id mod 16, so
    // 18 reads slot 2, "two".
    EXPECT_EQ(stringBlockFor(1), 1);
    EXPECT_EQ(stringBlockFor(17), 2);
    EXPECT_EQ(stringInBlock(block, 0), u"zero");
    EXPECT_EQ(stringInBlock(block, 1), u"");
    EXPECT_EQ(stringInBlock(block, 18), u"two");
    // "zero" takes 2 + 8 bytes and the empty slot 1 takes 2, so 12 bytes end just before slot 2's
    // length.
    EXPECT_EQ(stringInBlock(std::span<const uint8_t>(block).first(12), 2), std::nullopt);
}

}  // namespace
}  // namespace vlt::resources
