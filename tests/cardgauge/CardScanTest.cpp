// ScanCards over a device root whose card folders are fixtures: what lands in which slot, and
// when a scan reports a change.
#include "CardRootFixture.h"
#include "CardTable.h"

#include <string>

namespace {

using cardgauge::test::CardRootFixture;

constexpr uint64_t kCardBytes = 64000000;

std::u16string PathOf(const CardSlot& slot) { return std::u16string(slot.path); }

class CardScan : public CardRootFixture {
protected:
    int scan() { return ScanCards(table_); }
    const CardSlot& slot(int position) const { return table_.slots[position]; }

    CardTable table_{};
};

struct NameCase {
    const char* name;
    std::u16string folder;
    int32_t labelLetter;
    int32_t index;
};

class CardNames : public CardScan, public testing::WithParamInterface<NameCase> {};

TEST_P(CardNames, NameGivesLabelIndexAndPath) {
    const NameCase& c = GetParam();
    insertCard(c.folder, kCardBytes, 0);
    scan();
    EXPECT_EQ(slot(0).labelLetter, c.labelLetter);
    EXPECT_EQ(slot(0).index, c.index);
    EXPECT_EQ(PathOf(slot(0)), u"\\" + c.folder);
    EXPECT_EQ(slot(0).totalBytes, kCardBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, CardNames,
    testing::Values(NameCase{"PlainName", u"Card", 'C', 1},
                    NameCase{"TrailingDigit", u"Card2", 'C', 2},
                    NameCase{"TrailingZero", u"Storage Card0", 'S', 1},
                    NameCase{"TrailingNine", u"sd9", 's', 9},
                    NameCase{"TrailingSignIsNoDigit", u"Card-", 'C', 1},  // a trailing space is dropped from device names
                    NameCase{"CyrillicTeReadsAsS", u"\u0422\u0435\u043a3", 'S', 3},
                    NameCase{"OtherCyrillicKept", u"\u0416ix", 0x0416, 1},
                    NameCase{"SingleCharacter", u"7", '7', 7}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST_F(CardScan, CardsTakeSlotsInListingOrderPassingOverPlainFolders) {
    addPlainFolder("Alpha");
    insertCard(u"Card", kCardBytes, 0);
    addPlainFolder("Card1 plain");
    insertCard(u"Card2", 2 * kCardBytes, 0);
    EXPECT_EQ(scan(), 1);
    EXPECT_EQ(PathOf(slot(0)), u"\\Card");
    EXPECT_EQ(PathOf(slot(1)), u"\\Card2");
    EXPECT_EQ(slot(1).index, 2);
    EXPECT_EQ(slot(1).totalBytes, 2 * kCardBytes);
    EXPECT_EQ(slot(2).present, 0);
    EXPECT_EQ(table_.previousCardCount, 2);
}

TEST_F(CardScan, FifthCardIsLeftOutAndTheListingClosed) {
    for (char16_t n = u'1'; n <= u'5'; ++n) insertCard(std::u16string(u"Card") + n, kCardBytes, 0);
    scan();
    for (int position = 0; position < kCardSlotCount; ++position) EXPECT_EQ(slot(position).index, position + 1);
    EXPECT_EQ(table_.previousCardCount, 4);
    EXPECT_EQ(vlt::files::openFindCount(), 0);
}

TEST_F(CardScan, NameLongerThan78IsCutAndItsFailedQueryLeavesNoFigures) {
    const std::u16string longName(100, u'L');
    insertCard(longName, kCardBytes, 0);
    scan();
    EXPECT_EQ(PathOf(slot(0)), u"\\" + longName.substr(0, 78));
    EXPECT_EQ(slot(0).present, 1);
    EXPECT_EQ(slot(0).totalBytes, 0u);
}

TEST_F(CardScan, FailedQueryDoesNotInheritTheFiguresOfTheCardBefore) {
    insertCard(u"Card", kCardBytes, kCardBytes / 2);
    scan();
    removeCard(u"Card");
    insertCardWithoutSpace(u"Gone before its query");
    EXPECT_EQ(scan(), 1);
    EXPECT_EQ(slot(0).present, 1);
    EXPECT_EQ(slot(0).totalBytes, 0u);
    EXPECT_EQ(slot(0).freeBytes, 0u);
}

struct SpaceChange {
    const char* name;
    uint64_t freeBefore;
    uint64_t freeAfter;
    int result;
};

class SpaceChanges : public CardScan, public testing::WithParamInterface<SpaceChange> {};

TEST_P(SpaceChanges, OnlyWholeMegabyteMovesAreReported) {
    const SpaceChange& c = GetParam();
    insertCard(u"Card", kCardBytes, c.freeBefore);
    scan();
    setCardSpace(u"Card", kCardBytes, c.freeAfter);
    EXPECT_EQ(scan(), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Free, SpaceChanges,
    testing::Values(SpaceChange{"Unchanged", 12345678, 12345678, 0},
                    SpaceChange{"WithinOneMegabyte", 12345678, 12000001, 0},
                    SpaceChange{"OneByteAcrossABoundary", 12000000, 11999999, 1},
                    SpaceChange{"ManyMegabytes", 40000000, 12000000, 1}),
    [](const testing::TestParamInfo<SpaceChange>& info) { return std::string(info.param.name); });

TEST_F(CardScan, TotalChangeIsReported) {
    insertCard(u"Card", kCardBytes, 0);
    scan();
    setCardSpace(u"Card", 2 * kCardBytes, 0);
    EXPECT_EQ(scan(), 1);
}

TEST_F(CardScan, FirstScanWithACardReportsAChange) {
    insertCard(u"Card", kCardBytes, 0);
    EXPECT_EQ(scan(), 1);
    EXPECT_EQ(scan(), 0);
}

TEST_F(CardScan, RemovingTheOnlyCardClearsItsSlotOnce) {
    insertCard(u"Card", kCardBytes, 0);
    scan();
    removeCard(u"Card");
    EXPECT_EQ(scan(), 1);
    EXPECT_EQ(slot(0).present, 0);
    EXPECT_EQ(PathOf(slot(0)), u"");
    EXPECT_EQ(scan(), 0);
}

TEST_F(CardScan, UnlistableRootClearsEverySlotOnce) {
    insertCard(u"Card", kCardBytes, 0);
    insertCard(u"Card2", kCardBytes, 0);
    scan();
    makeRootUnlistable();
    EXPECT_EQ(scan(), 1);
    for (const CardSlot& cleared : table_.slots) EXPECT_EQ(cleared.totalBytes, 0u);
    EXPECT_EQ(table_.previousCardCount, 0);
    EXPECT_EQ(scan(), 0);
    EXPECT_EQ(vlt::files::openFindCount(), 0);
}

TEST_F(CardScan, ClearingSlotsKeepsThePreviousCount) {
    insertCard(u"Card", kCardBytes, 0);
    scan();
    ClearCardSlots(table_);
    EXPECT_EQ(slot(0).totalBytes, 0u);
    EXPECT_EQ(table_.previousCardCount, 1);
    EXPECT_EQ(scan(), 1) << "the same card is new to a cleared slot";
}

}  // namespace
