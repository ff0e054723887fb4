// The text and bar of one card's row, for every row form and the boundaries between them.
#include "CardRow.h"

#include <gtest/gtest.h>

namespace {

struct RowCase {
    const char* name;
    uint64_t totalBytes;
    uint64_t freeBytes;
    const char16_t* text;
    UINT barWidth;
};

CardSlot CardOf(uint64_t totalBytes, uint64_t freeBytes, WCHAR letter = u'S', int32_t index = 1) {
    CardSlot slot{};
    slot.labelLetter = letter;
    slot.index = index;
    slot.present = 1;
    slot.totalBytes = totalBytes;
    slot.freeBytes = freeBytes;
    return slot;
}

class RowForms : public testing::TestWithParam<RowCase> {};

TEST_P(RowForms, TextAndBarFollowTheCardsFigures) {
    const RowCase& c = GetParam();
    CardRow row;
    ASSERT_TRUE(MakeCardRow(CardOf(c.totalBytes, c.freeBytes), row));
    EXPECT_EQ(std::u16string(row.text), std::u16string(c.text));
    EXPECT_EQ(row.barWidth, c.barWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, RowForms,
    testing::Values(
        RowCase{"MegabytesUsed", 64000000, 52000000, u"S1:  12/  64MB", 18},
        RowCase{"OneMegabyteUsed", 256000000, 255500000, u"S1:   1/ 256MB", 0},
        RowCase{"UnderOneMegabyteUsedShowsUsedHundredths", 64050000, 64000000, u"S1:0.05/  64MB", 0},
        RowCase{"NothingUsed", 64000000, 64000000, u"S1:0.00/  64MB", 0},
        RowCase{"AlmostOneMegabyteUsedInSameWholeMegabyte", 64999999, 64000000, u"S1:0.99/  64MB", 0},
        RowCase{"FreeAboveTotalCountsAsNothingUsed", 64000000, 64500000, u"S1:0.00/  64MB", 0},
        RowCase{"LargestMegabyteTotal", 999999999, 0, u"S1: 999/ 999MB", 100},
        RowCase{"LargestMegabyteTotalNothingUsed", 999999999, 999999999, u"S1:0.00/ 999MB", 0},
        RowCase{"SmallestGigabyteTotalNothingUsed", 1000000000, 1000000000, u"S1:0.0M/ 1.0G", 0},
        RowCase{"GigabytesUsed", 1024000000, 24000000, u"S1: 1.0/ 1.0GB", 97},
        RowCase{"SmallestGigabyteTotal", 1000000000, 0, u"S1: 1.0/ 1.0GB", 100},
        RowCase{"MegabytesUsedOfGigabytes", 2000000000, 1500000000, u"S1: 500M/ 2.0G", 25},
        RowCase{"UnderOneMegabyteUsedOfGigabytesShowsTenths", 2000300000, 2000000000, u"S1:0.3M/ 2.0G", 0},
        RowCase{"TenthsOfGigabytesTruncate", 12345678901, 2999000000, u"S1: 9.3/12.3GB", 75},
        RowCase{"BarOfHugeCardDoesNotWrap", 100000000000000, 50000000000000, u"S1:50000.0/100000.0GB", 50}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(RowSlots, CardsWithoutAWholeMegabyteOrNotPresentTakeNoRow) {
    CardRow row;
    EXPECT_FALSE(MakeCardRow(CardOf(999999, 0), row));
    EXPECT_FALSE(MakeCardRow(CardSlot{}, row));
    CardSlot absent = CardOf(64000000, 0);
    absent.present = 0;
    EXPECT_FALSE(MakeCardRow(absent, row));
}

TEST(RowSlots, LabelLetterAndIndexLeadTheText) {
    CardRow row;
    ASSERT_TRUE(MakeCardRow(CardOf(64000000, 52000000, u'\u0416', 7), row));
    EXPECT_EQ(std::u16string(row.text), u"\u04167:  12/  64MB");
}

}  // namespace
