// A logical font and the face it resolved to.
#pragma once

#include "gdi/GdiObject.h"
#include "text/ResolvedFont.h"

namespace vlt::gdi {

class Font : public GdiObject {
public:
    explicit Font(const LOGFONTW& logical, bool stock = false)
        : GdiObject(OBJ_FONT, stock), logical_(logical),
          resolved_(text::ResolvedFont::resolve(logical)) {}

    const LOGFONTW& record() const { return logical_; }
    const text::ResolvedFont& resolved() const { return resolved_; }

private:
    LOGFONTW logical_;
    text::ResolvedFont resolved_;
};

}  // namespace vlt::gdi
