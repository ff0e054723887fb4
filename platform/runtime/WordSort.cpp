#include "runtime/WordSort.h"

#include <cstdint>
#include <vector>

#include "runtime/CaseFold.h"

namespace vlt {

namespace {

// The symbols in the order Windows sorts them; tab sorts as a symbol too.
constexpr std::u16string_view kSymbolOrder = u" \t!\"#$%&()*,./:;?@[\\]^_`{|}~+<=>\u00d7\u00a7\u00b0";

enum Group : uint32_t { symbols, digits, latinLetters, otherLetters };

// In the order Windows sorts a letter's forms; an ordinal indicator sorts as its letter and a
// superscript digit as its digit.
enum Accent : uint8_t { none, ordinal, acute, grave, circumflex, diaeresis, tilde, ring, cedilla, stroke, superscript };

// A character that sorts as other letters or digits with an accent: several for a ligature.
struct Variant {
    const char* base;
    Accent accent;
};

// Latin-1's letters 0xC0-0xDF; the small letters mirror them 0x20 above, but for y with diaeresis.
constexpr Variant kLatin1[32] = {
    {"a", grave},  {"a", acute}, {"a", circumflex}, {"a", tilde},      {"a", diaeresis}, {"a", ring},
    {"ae", none},  {"c", cedilla}, {"e", grave},    {"e", acute},      {"e", circumflex}, {"e", diaeresis},
    {"i", grave},  {"i", acute}, {"i", circumflex}, {"i", diaeresis},  {"d", stroke},    {"n", tilde},
    {"o", grave},  {"o", acute}, {"o", circumflex}, {"o", tilde},      {"o", diaeresis}, {nullptr, none},
    {"o", stroke}, {"u", grave}, {"u", acute},      {"u", circumflex}, {"u", diaeresis}, {"y", acute},
    {"th", none},  {"ss", none},
};

Variant variantOf(char16_t c) {
    switch (c) {
    case 0xAA: return {"a", ordinal};
    case 0xBA: return {"o", ordinal};
    case 0xB9: return {"1", superscript};
    case 0xB2: return {"2", superscript};
    case 0xB3: return {"3", superscript};
    case 0xF7: return {nullptr, none};
    case 0xFF: return {"y", diaeresis};
    case 0x152:
    case 0x153: return {"oe", none};
    default: return c >= 0xC0 && c <= 0xFF ? kLatin1[(c - 0xC0) & 0x1F] : Variant{nullptr, none};
    }
}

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
    // Letters of other scripts, and whatever lies beyond Latin-1, follow the Latin letters.
    bool hasCase = upperCase(c) != lower;
    if (hasCase || c >= 0x100) return {primaryOf(otherLetters, lower), none, uint8_t(upper)};
    // Other symbols follow the measured ones, by code point.
    return {primaryOf(symbols, uint32_t(kSymbolOrder.size()) + c), none, 0};
}

void addWeights(char16_t c, std::vector<Weight>& out) {
    bool upper = lowerCase(c) != c;
    Variant variant = variantOf(c);
    if (!variant.base) {
        out.push_back(plainWeight(c, upper));
        return;
    }
    for (const char* base = variant.base; *base; ++base) {
        Weight weight = plainWeight(char16_t(*base), upper);
        weight.accent = variant.accent;
        out.push_back(weight);
    }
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
