// A picture drawn at another size: each new pixel is the average of the area of old pixels it
// covers, so whole-number enlargements keep the pixels crisp and reductions blend them.
#pragma once

#include "Picture.h"

namespace vlt::art {

Picture resample(const Picture& picture, int width, int height);

}  // namespace vlt::art
