// A dialog template (DLGTEMPLATE or DLGTEMPLATEEX) decoded from its resource bytes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vlt::controls {

// A template field that is either a number (ordinal, class atom) or a text.
struct NameOrOrdinal {
    std::u16string name;
    uint16_t ordinal = 0;  // non-zero when the field is a number

    bool empty() const { return ordinal == 0 && name.empty(); }
};

struct DialogItemTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT unitsRect{};  // dialog units
    uint32_t id = 0;
    NameOrOrdinal windowClass;
    NameOrOrdinal text;
    std::vector<uint8_t> creationData;
};

struct DialogTemplate {
    bool extended = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT unitsRect{};  // dialog units
    NameOrOrdinal menu;
    NameOrOrdinal windowClass;
    std::u16string title;
    uint16_t pointSize = 0;  // with DS_SETFONT only
    uint16_t weight = 0;
    bool italic = false;
    std::u16string faceName;
    std::vector<DialogItemTemplate> items;
};

// Null when the bytes end early or hold a field that cannot be right.
std::optional<DialogTemplate> parseDialogTemplate(std::span<const uint8_t> bytes);

// The class name an ordinal in a template stands for ("BUTTON" for 0x80 ...), or empty.
std::u16string_view predefinedClassName(uint16_t atom);

}  // namespace vlt::controls
