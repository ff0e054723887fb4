#include "controls/DialogBuilder.h"

#include "controls/ControlClasses.h"
#include "controls/Dialog.h"
#include "controls/DialogNavigation.h"
#include "controls/ModalLoop.h"
#include "runtime/TextBuffer.h"
#include "system/ModuleTable.h"

#include <cstring>

namespace vlt::controls {

namespace {

constexpr int pointsPerInch = 72;
constexpr int pixelsPerInch = 96;
constexpr size_t trustedTemplateSize = size_t(1) << 20;

HFONT dialogFont(const DialogTemplate& dialogTemplate) {
    LOGFONTW font{};
    // Rounded as MulDiv rounds: 8 points are 11 pixels, not 10.
    font.lfHeight = -mulDiv(dialogTemplate.pointSize ? dialogTemplate.pointSize : 9, pixelsPerInch, pointsPerInch);
    font.lfWeight = dialogTemplate.weight ? dialogTemplate.weight : FW_NORMAL;
    font.lfItalic = dialogTemplate.italic;
    copyToBuffer(dialogTemplate.faceName.empty() ? u"System" : dialogTemplate.faceName, font.lfFaceName, LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

DialogBaseUnits unitsOf(HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    DialogBaseUnits units = measureBaseUnits(dc);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return units;
}

POINT placement(const DialogTemplate& dialogTemplate, DWORD style, SIZE size, HWND owner, DialogBaseUnits units) {
    if (style & WS_CHILD) return {unitsToPixelsX(dialogTemplate.unitsRect.left, units), unitsToPixelsY(dialogTemplate.unitsRect.top, units)};
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    if (style & DS_CENTER || !owner) {
        return {area.left + (area.right - area.left - size.cx) / 2, area.top + (area.bottom - area.top - size.cy) / 2};
    }
    POINT origin{unitsToPixelsX(dialogTemplate.unitsRect.left, units), unitsToPixelsY(dialogTemplate.unitsRect.top, units)};
    ClientToScreen(owner, &origin);
    return origin;
}

std::u16string itemClass(const DialogItemTemplate& item) {
    if (item.windowClass.ordinal) return std::u16string(predefinedClassName(item.windowClass.ordinal));
    return item.windowClass.name;
}

// An ordinal text (an SS_ICON's icon) travels as "#number", as a resource name can.
std::u16string itemText(const DialogItemTemplate& item) {
    if (!item.text.ordinal) return item.text.name;
    std::string digits = std::to_string(item.text.ordinal);
    return u"#" + std::u16string(digits.begin(), digits.end());
}

bool createItem(HWND dialog, const DialogItemTemplate& item, HINSTANCE instance, HFONT font) {
    DialogBaseUnits units = Dialog::of(dialog)->units();
    RECT pixels = unitsToPixels(item.unitsRect, units);
    std::u16string className = itemClass(item);
    std::u16string text = itemText(item);
    HWND control = CreateWindowExW(item.exStyle, className.c_str(), text.c_str(), (item.style | WS_CHILD) & ~WS_POPUP,
                                   pixels.left, pixels.top, pixels.right - pixels.left,
                                   pixels.bottom - pixels.top, dialog, reinterpret_cast<HMENU>(uintptr_t(item.id)),
                                   instance, nullptr);
    if (!control) return false;
    SendMessageW(control, WM_SETFONT, WPARAM(font), FALSE);
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) Dialog::of(dialog)->noteTemplateDefault(int(item.id));
    return true;
}

HWND createDialogWindow(const DialogTemplate& dialogTemplate, const DialogRequest& request, HFONT font) {
    DialogBaseUnits units = unitsOf(font);
    DWORD style = ((dialogTemplate.style | request.extraStyle) & ~request.removedStyle);
    DWORD exStyle = dialogTemplate.exStyle | (style & DS_MODALFRAME && !(style & WS_CHILD) ? WS_EX_DLGMODALFRAME : 0);
    RECT frame{0, 0, unitsToPixelsX(dialogTemplate.unitsRect.right - dialogTemplate.unitsRect.left, units),
               unitsToPixelsY(dialogTemplate.unitsRect.bottom - dialogTemplate.unitsRect.top, units)};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    SIZE size{frame.right - frame.left, frame.bottom - frame.top};
    HWND owner = style & WS_CHILD ? request.owner : topLevelOwner(request.owner);
    POINT at = placement(dialogTemplate, style, size, owner, units);
    const char16_t* className = dialogTemplate.windowClass.name.empty() ? Dialog::className : dialogTemplate.windowClass.name.c_str();
    HWND window = CreateWindowExW(exStyle, className, dialogTemplate.title.c_str(), style & ~WS_VISIBLE,
                                  at.x, at.y, size.cx, size.cy, owner, nullptr, request.instance, nullptr);
    if (!window) return nullptr;
    SetWindowLongPtrW(window, Dialog::stateSlot, LONG_PTR(new Dialog(window, font, units)));
    SetWindowLongPtrW(window, DWL_DLGPROC, LONG_PTR(request.procedure));
    return window;
}

}  // namespace

HWND buildDialog(const DialogTemplate& dialogTemplate, const DialogRequest& request) {
    registerControlClasses();
    HFONT font = dialogFont(dialogTemplate);
    HWND dialog = createDialogWindow(dialogTemplate, request, font);
    if (!dialog) {
        DeleteObject(font);
        return nullptr;
    }
    if (request.modal) Dialog::of(dialog)->beginModal(GetParent(dialog));
    // The dialog hears of its font before its controls are made, as each control does after.
    if (dialogTemplate.style & DS_SETFONT) SendMessageW(dialog, WM_SETFONT, WPARAM(font), FALSE);
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        if (!createItem(dialog, item, request.instance, font)) {
            DestroyWindow(dialog);
            return nullptr;
        }
    }
    HWND first = firstTabStop(dialog);
    const DWORD style = (dialogTemplate.style | request.extraStyle) & ~request.removedStyle;
    const bool visible = style & WS_VISIBLE;
    // A hidden dialog inside another (a sheet's page) leaves the focus to its container.
    const bool takesFocus = !(style & DS_CONTROL) || visible;
    // WM_INITDIALOG may have reordered the controls: the focus goes to the first tab stop after it.
    if (SendMessageW(dialog, WM_INITDIALOG, WPARAM(first), request.initParam) && takesFocus && IsWindow(dialog)) {
        if (HWND firstNow = firstTabStop(dialog)) focusControl(firstNow);
    }
    if (IsWindow(dialog) && visible && !request.modal) ShowWindow(dialog, SW_SHOW);
    return IsWindow(dialog) ? dialog : nullptr;
}

void centreWithClientSize(HWND dialog, SIZE client) {
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLongW(dialog, GWL_STYLE)), FALSE, DWORD(GetWindowLongW(dialog, GWL_EXSTYLE)));
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    MoveWindow(dialog, area.left + (area.right - area.left - width) / 2,
               std::max<LONG>(area.top, area.top + (area.bottom - area.top - height) / 2), width, height, FALSE);
}

std::optional<DialogTemplate> templateAt(HINSTANCE instance, const void* bytes) {
    if (!bytes) return std::nullopt;
    auto* start = static_cast<const uint8_t*>(bytes);
    if (LoadedModule* module = moduleFromHandle(instance)) {
        const uint8_t* begin = module->resources.data();
        const uint8_t* end = begin + module->resources.size();
        if (start >= begin && start < end) return parseDialogTemplate({start, size_t(end - start)});
    }
    return parseDialogTemplate({start, trustedTemplateSize});
}

}  // namespace vlt::controls
