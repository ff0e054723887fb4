#include "runtime/WordSort.h"

#include <cstdint>
#include <vector>

#include "runtime/CaseFold.h"

namespace vlt {

namespace {

// The symbols in the order Windows sorts them; tab sorts as a symbol too.
constexpr std::u16string_view kSymbolOrder = u" \t!\"#$%&()*,./:;?@[\\]^_`{|}~+<=>\u00d7\u00a7\u00b0";

enum Group : uint32_t { symbols, digits, latinLetters, otherLetters };

enum Accent : uint8_t { none, acute, grave, circumflex, diaeresis, tilde, ring, cedilla, stroke };

// Latin-1's accented letters 0xC0-0xFF (capitals and small letters alike): the base letter and
// its accent; two letters for a ligature, none for a character that has no base.
struct Latin1Letter {
    char base[3];
    Accent accent;
};

constexpr Latin1Letter kLatin1[32] = {
    {"a", grave},     {"a", acute}, {"a", circumflex}, {"a", tilde},      {"a", diaeresis}, {"a", ring},
    {"ae", none},     {"c", cedilla}, {"e", grave},    {"e", acute},      {"e", circumflex}, {"e", diaeresis},
    {"i", grave},     {"i", acute}, {"i", circumflex}, {"i", diaeresis},  {"", none},       {"n", tilde},
    {"o", grave},     {"o", acute}, {"o", circumflex}, {"o", tilde},      {"o", diaeresis}, {"", none},
    {"o", stroke},    {"u", grave}, {"u", acute},      {"u", circumflex}, {"u", diaeresis}, {"y", acute},
    {"", none},       {"ss", none},
};

struct Weight {
    uint32_t primary;
    uint8_t accent;
    uint8_t upper;
};

// A hyphen or apostrophe: where it stood, counted in weights before it, and which it was.
struct Ignored {
    size_t position;
    int kind;
};

struct SortKey {
    std::vector<Weight> weights;
    std::vector<Ignored> ignored;
};

uint32_t primaryOf(Group group, uint32_t rank) { return uint32_t(group) << 16 | rank; }

Weight plainWeight(char16_t c, bool upper) {
    char16_t lower = lowerCase(c);
    if (c >= u'0' && c <= u'9') return {primaryOf(digits, c), none, 0};
    if (lower >= u'a' && lower <= u'z') return {primaryOf(latinLetters, lower), none, uint8_t(upper)};
    size_t symbol = kSymbolOrder.find(c);
    if (symbol != std::u16string_view::npos) return {primaryOf(symbols, uint32_t(symbol)), none, 0};
    bool hasCase = upperCase(c) != lower;
    if (hasCase || c >= 0xC0) return {primaryOf(otherLetters, lower), none, uint8_t(upper)};
    // Other symbols follow the measured ones, by code point.
    return {primaryOf(symbols, uint32_t(kSymbolOrder.size()) + c), none, 0};
}

void addWeights(char16_t c, std::vector<Weight>& out) {
    bool upper = lowerCase(c) != c;
    char16_t lower = lowerCase(c);
    if (lower == 0x153) {  // the oe ligature sorts as its two letters
        out.push_back({primaryOf(latinLetters, u'o'), none, uint8_t(upper)});
        out.push_back({primaryOf(latinLetters, u'e'), none, uint8_t(upper)});
        return;
    }
    if (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) {
        // The small letters mirror the capitals 0x20 above them, but for y with diaeresis.
        constexpr Latin1Letter yDiaeresis{"y", diaeresis};
        const Latin1Letter& letter = c == 0xFF ? yDiaeresis : kLatin1[(c - 0xC0) & 0x1F];
        for (const char* base = letter.base; *base; ++base) {
            out.push_back({primaryOf(latinLetters, char16_t(*base)), letter.accent, uint8_t(upper)});
        }
        if (*letter.base) return;
    }
    out.push_back(plainWeight(c, upper));
}

SortKey keyOf(std::u16string_view text) {
    SortKey key;
    for (char16_t c : text) {
        if (c == u'\'' || c == u'-') {
            key.ignored.push_back({key.weights.size(), c == u'-'});
        } else {
            addWeights(c, key.weights);
        }
    }
    return key;
}

template <class Field>
int compareSequences(const std::vector<Weight>& a, const std::vector<Weight>& b, Field field) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (field(a[i]) != field(b[i])) return field(a[i]) < field(b[i]) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// A hyphen or apostrophe further right sorts first; at the same place an apostrophe does.
int compareIgnored(const std::vector<Ignored>& a, const std::vector<Ignored>& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i].position != b[i].position) return a[i].position > b[i].position ? -1 : 1;
        if (a[i].kind != b[i].kind) return a[i].kind < b[i].kind ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

int compareWordSort(std::u16string_view a, std::u16string_view b, CaseRule caseRule) {
    SortKey x = keyOf(a);
    SortKey y = keyOf(b);
    if (int order = compareSequences(x.weights, y.weights, [](const Weight& w) { return w.primary; })) return order;
    if (int order = compareSequences(x.weights, y.weights, [](const Weight& w) { return w.accent; })) return order;
    if (caseRule == CaseRule::matters) {
        if (int order = compareSequences(x.weights, y.weights, [](const Weight& w) { return w.upper; })) return order;
    }
    return compareIgnored(x.ignored, y.ignored);
}

}  // namespace vlt
