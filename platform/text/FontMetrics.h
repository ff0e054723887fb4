// A font's cell in pixels, in the terms TEXTMETRIC uses.
#pragma once

namespace vlt::text {

struct FontMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int averageCharWidth = 0;
    int maxCharWidth = 0;
};

}  // namespace vlt::text
