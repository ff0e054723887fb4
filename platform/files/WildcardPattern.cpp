#include "files/WildcardPattern.h"

#include "runtime/CaseFold.h"

#include <algorithm>

namespace vlt::files {

WildcardPattern::WildcardPattern(std::u16string_view pattern) : folded_(foldCase(pattern)) {}

bool WildcardPattern::matches(std::u16string_view name) const {
    const std::u16string foldedName = foldCase(name);
    const std::u16string_view pattern = folded_;
    if (globMatches(pattern, foldedName)) return true;
    if (pattern.ends_with(u".*")) return globMatches(pattern.substr(0, pattern.size() - 2), foldedName);
    if (pattern.ends_with(u".")) return matchesWithoutExtension(pattern.substr(0, pattern.size() - 1), foldedName);
    return false;
}

// The name has no dot beyond those the pattern spells out, so none starts an extension.
bool WildcardPattern::matchesWithoutExtension(std::u16string_view pattern, std::u16string_view name) {
    auto dots = [](std::u16string_view text) { return std::count(text.begin(), text.end(), u'.'); };
    return dots(name) == dots(pattern) && globMatches(pattern, name);
}

// Greedy walk that, on a mismatch, lets the latest "*" swallow one more character.
bool WildcardPattern::globMatches(std::u16string_view pattern, std::u16string_view name) {
    size_t p = 0, n = 0;
    size_t starAt = std::u16string_view::npos, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt != std::u16string_view::npos) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

}  // namespace vlt::files
