// A FindFirstFileW name pattern: "*" any run of characters, "?" exactly one, ignoring case;
// a pattern ending in ".*" also matches the name without that part, so "*.*" matches every name,
// and one ending in "." matches names without an extension, so "*." finds those.
#pragma once

#include <string>
#include <string_view>

namespace vlt::files {

class WildcardPattern {
public:
    explicit WildcardPattern(std::u16string_view pattern);
    bool matches(std::u16string_view name) const;

private:
    static bool globMatches(std::u16string_view pattern, std::u16string_view name);
    static bool matchesWithoutExtension(std::u16string_view pattern, std::u16string_view name);

    std::u16string folded_;
};

}  // namespace vlt::files
