#include "controls/DialogTemplate.h"

#include "controls/TemplateReader.h"

namespace vlt::controls {

namespace {

constexpr uint16_t extendedSignature = 0xFFFF;

RECT readUnitsRect(TemplateReader& reader) {
    int x = reader.signedWord();
    int y = reader.signedWord();
    int cx = reader.signedWord();
    int cy = reader.signedWord();
    return {x, y, x + cx, y + cy};
}

void readFont(TemplateReader& reader, DialogTemplate& dialog) {
    if (!(dialog.style & DS_SETFONT)) return;
    dialog.pointSize = reader.word();
    if (dialog.extended) {
        dialog.weight = reader.word();
        dialog.italic = reader.byte() != 0;
        reader.byte();  // character set: the platform draws every text in Unicode
    }
    dialog.faceName = reader.text();
}

void readItemTail(TemplateReader& reader, DialogItemTemplate& item) {
    item.windowClass = reader.nameOrOrdinal();
    item.text = reader.nameOrOrdinal();
    item.creationData = reader.bytes(reader.word());
}

DialogItemTemplate readItem(TemplateReader& reader) {
    DialogItemTemplate item;
    reader.alignToDword();
    item.style = reader.dword();
    item.exStyle = reader.dword();
    item.unitsRect = readUnitsRect(reader);
    item.id = reader.word();
    readItemTail(reader, item);
    return item;
}

DialogItemTemplate readExtendedItem(TemplateReader& reader) {
    DialogItemTemplate item;
    reader.alignToDword();
    reader.dword();  // help id
    item.exStyle = reader.dword();
    item.style = reader.dword();
    item.unitsRect = readUnitsRect(reader);
    item.id = reader.dword();
    readItemTail(reader, item);
    return item;
}

}  // namespace

std::optional<DialogTemplate> parseDialogTemplate(std::span<const uint8_t> bytes) {
    TemplateReader reader(bytes);
    DialogTemplate dialog;
    uint16_t version = reader.word();
    dialog.extended = reader.word() == extendedSignature && version == 1;
    if (dialog.extended) {
        reader.dword();  // help id
        dialog.exStyle = reader.dword();
        dialog.style = reader.dword();
    } else {
        reader = TemplateReader(bytes);
        dialog.style = reader.dword();
        dialog.exStyle = reader.dword();
    }
    uint16_t itemCount = reader.word();
    dialog.unitsRect = readUnitsRect(reader);
    dialog.menu = reader.nameOrOrdinal();
    dialog.windowClass = reader.nameOrOrdinal();
    dialog.title = reader.text();
    readFont(reader, dialog);
    for (uint16_t i = 0; i < itemCount && !reader.failed(); ++i)
        dialog.items.push_back(dialog.extended ? readExtendedItem(reader) : readItem(reader));
    if (reader.failed()) return std::nullopt;
    return dialog;
}

std::u16string_view predefinedClassName(uint16_t atom) {
    switch (atom) {
    case 0x80: return u"BUTTON";
    case 0x81: return u"EDIT";
    case 0x82: return u"STATIC";
    case 0x83: return u"LISTBOX";
    case 0x84: return u"SCROLLBAR";
    case 0x85: return u"COMBOBOX";
    default: return {};
    }
}

}  // namespace vlt::controls
