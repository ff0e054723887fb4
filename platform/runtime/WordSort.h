// Windows' word sort, as lstrcmpW and lstrcmpiW compare: letters by their base letter first, then
// accents, then case, and hyphens and apostrophes only when all that is equal. Symbols come before
// digits and digits before letters.
#pragma once

#include <string_view>

namespace vlt {

enum class CaseRule { matters, ignored };

// -1, 0 or 1.
int compareWordSort(std::u16string_view a, std::u16string_view b, CaseRule caseRule);

}  // namespace vlt
