// The placement values as a user's edits may leave them in the registry.
#include "Adjustments.h"
#include "CardRootFixture.h"

#include <string>

namespace {

using cardgauge::test::CardRootFixture;

constexpr char16_t kMemslotKey[] = u"Software\\Veltrand\\Memslot";
constexpr int32_t kBefore = 11;

std::string Bytes(const std::u16string& units) {
    return std::string(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t));
}

struct StoredValue {
    const char* name;
    DWORD type;
    std::string data;
    int32_t expected;
};

class StoredValues : public CardRootFixture, public testing::WithParamInterface<StoredValue> {
protected:
    void store(const char16_t* name, DWORD type, const std::string& data) {
        HKEY key;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kMemslotKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                  nullptr),
                  ERROR_SUCCESS);
        RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()), DWORD(data.size()));
        RegCloseKey(key);
    }
};

TEST_P(StoredValues, ReadByTheLeadingNumberWithinTheLimit) {
    const StoredValue& c = GetParam();
    store(u"Adjust_X", c.type, c.data);
    Adjustments adjustments{kBefore, kBefore};
    LoadAdjustments(adjustments);
    EXPECT_EQ(adjustments.x, c.expected);
    EXPECT_EQ(adjustments.y, kBefore) << "a missing value leaves its offset";
}

const std::u16string kZeros258(258, u'0');

INSTANTIATE_TEST_SUITE_P(
    Values, StoredValues,
    testing::Values(
        StoredValue{"Negative", REG_SZ, Bytes(std::u16string(u"-20") + u'\0'), -20},
        StoredValue{"NotANumber", REG_SZ, Bytes(std::u16string(u"abc") + u'\0'), 0},
        StoredValue{"Empty", REG_SZ, Bytes(std::u16string(1, u'\0')), 0},
        StoredValue{"SpacesSignAndTrailingText", REG_SZ, Bytes(std::u16string(u"  +7px") + u'\0'), 7},
        StoredValue{"TypeIsNotExamined", REG_BINARY, Bytes(std::u16string(u"42") + u'\0'), 42},
        StoredValue{"LongestThatFits", REG_SZ, Bytes(std::u16string(257, u'0') + u"6" + u'\0'), 6},
        StoredValue{"OverTheLimitIsLeftUnread", REG_SZ, Bytes(kZeros258 + u"5" + u'\0'), kBefore},
        // 519 bytes without a terminator: 259 whole units, then half of one that must not count.
        StoredValue{"UnterminatedAtTheLimit", REG_BINARY, Bytes(kZeros258 + u"4") + "9", 4},
        StoredValue{"UnterminatedShort", REG_BINARY, Bytes(u"12") + "3", 12}),
    [](const testing::TestParamInfo<StoredValue>& info) { return std::string(info.param.name); });

class SavedValues : public CardRootFixture {};

TEST_F(SavedValues, WrittenAsTextWithItsTerminator) {
    SaveAdjustments({-20, 2147483647});
    HKEY key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kMemslotKey, 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
    WCHAR text[32] = {};
    DWORD bytes = sizeof(text);
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueExW(key, u"Adjust_X", nullptr, &type, reinterpret_cast<BYTE*>(text), &bytes),
              ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_SZ));
    EXPECT_EQ(bytes, 8u);
    EXPECT_EQ(std::u16string(text), u"-20");
    RegCloseKey(key);

    Adjustments loaded{0, 0};
    LoadAdjustments(loaded);
    EXPECT_EQ(loaded.x, -20);
    EXPECT_EQ(loaded.y, 2147483647);
}

TEST_F(SavedValues, MissingKeyLeavesTheOffsets) {
    Adjustments adjustments{kBefore, -kBefore};
    LoadAdjustments(adjustments);
    EXPECT_EQ(adjustments.x, kBefore);
    EXPECT_EQ(adjustments.y, -kBefore);
}

}  // namespace
