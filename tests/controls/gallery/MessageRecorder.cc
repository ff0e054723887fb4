/*
 * Turns each message a gallery dialog procedure receives into a fixed-size GalleryEntry, appends
 * it to one process-wide vector and, for WM_COMMAND and WM_NOTIFY, prints a readable line on
 * stderr. makeEntry copies the control id, code, a detail number and any text out of the message's
 * own structures while they are valid, so entries never point back at them. GalleryLog hands out
 * the vector's storage, and that pointer stays valid only until the next RecordMessage, because
 * push_back may reallocate.
 */
#include "MessageRecorder.h"

#include "MessageNames.h"
#include "resource.h"

#include "plugin_api.h"

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<GalleryEntry>& galleryLog() {
    // Built on first call and shared by every source.
    static std::vector<GalleryEntry> entries;
    return entries;
}

void copyText(GalleryEntry& entry, const WCHAR* text) {
    entry.hasText = text != nullptr;
    // lstrcpynW copies at most 63 characters plus the terminator, cutting longer text.
    if (text) lstrcpynW(entry.text, text, kGalleryTextMax);
}

// A drop-down list's window text lags its selection, so the picked line is read instead.
void recordCommandText(GalleryEntry& entry, HWND control) {
    WCHAR text[kGalleryTextMax] = {};
    // For any other code, picked stays CB_ERR and the window text is read instead.
    const LRESULT picked = entry.code == CBN_SELCHANGE ? SendMessageW(control, CB_GETCURSEL, 0, 0) : CB_ERR;
    // A line of 64 or more characters falls back to the window text, which is cut at 63.
    if (picked != CB_ERR && SendMessageW(control, CB_GETLBTEXTLEN, picked, 0) < kGalleryTextMax)
        SendMessageW(control, CB_GETLBTEXT, picked, LPARAM(text));
    else
        GetWindowTextW(control, text, kGalleryTextMax);
    // hasText is always true here, since text is a buffer and never null.
    copyText(entry, text);
}

void recordNotice(GalleryEntry& entry, LPARAM lParam) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    entry.controlId = int(header->idFrom);
    entry.code = header->code;
    switch (header->code) {
    case LVN_ITEMCHANGED:
    case NM_CLICK:
    case NM_DBLCLK:
    // detail holds the item index; for codes not listed it stays 0.
    case NM_RCLICK: entry.detail = reinterpret_cast<const NMLISTVIEW*>(lParam)->iItem; break;
    case LVN_KEYDOWN: entry.detail = reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey; break;
    case LVN_BEGINLABELEDITW:
    case LVN_ENDLABELEDITW: {
        const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(lParam);
        entry.detail = info->item.iItem;
        // pszText is null when a label edit is cancelled, which leaves hasText false.
        copyText(entry, info->item.pszText);
        break;
    }
    default: break;
    }
}

GalleryEntry makeEntry(int source, UINT message, WPARAM wParam, LPARAM lParam) {
    // Every field starts at zero and hasText at false; only the messages decoded below fill in
    // more.
    GalleryEntry entry{source, message, wParam, 0, 0, 0, false, {}};
    if (message == WM_COMMAND) {
        entry.controlId = LOWORD(wParam);
        entry.code = HIWORD(wParam);
        // lParam is zero for menu and accelerator commands, which have no control to read.
        if (lParam) recordCommandText(entry, HWND(lParam));
    } else if (message == WM_NOTIFY) {
        recordNotice(entry, lParam);
    } else if (message == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        entry.controlId = int(item->CtlID);
        entry.detail = int(item->itemState);
    }
    return entry;
}

std::string toUtf8(const WCHAR* text) {
    std::string out;
    for (; *text; ++text) {
        uint32_t unit = *text;
        // A surrogate pair is joined: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
        // written as F0 9F 98 80. The terminator lies outside the low range, so the check never
        // reads past the end.
        if (unit >= 0xD800 && unit < 0xDC00 && text[1] >= 0xDC00 && text[1] < 0xE000)
            unit = 0x10000 + ((unit - 0xD800) << 10) + (*++text - 0xDC00);
        // Writes one to four bytes depending on the value: below 0x80, 0x800, 0x10000, or above.
        if (unit < 0x80) {
            out += char(unit);
        } else if (unit < 0x800) {
            out += char(0xC0 | unit >> 6);
            out += char(0x80 | (unit & 0x3F));
        } else if (unit < 0x10000) {
            out += char(0xE0 | unit >> 12);
            out += char(0x80 | ((unit >> 6) & 0x3F));
            out += char(0x80 | (unit & 0x3F));
        } else {
            out += char(0xF0 | unit >> 18);
            out += char(0x80 | ((unit >> 12) & 0x3F));
            out += char(0x80 | ((unit >> 6) & 0x3F));
            out += char(0x80 | (unit & 0x3F));
        }
    }
    return out;
}

const char* sourceName(int source) {
    constexpr const char* kNames[] = {"gallery", "page 1", "page 2", "sheet"};
    // Indexed by the GallerySource values 0 to 3.
    return kNames[source];
}

void tell(const GalleryEntry& entry) {
    // Builds a line such as: gallery: name edit: EN_CHANGE "abc".
    std::string line = std::string(sourceName(entry.source)) + ": " + ControlName(entry.controlId) + ": ";
    line += entry.message == WM_COMMAND ? CommandName(entry.controlId, entry.code) : NoticeName(entry.code);
    // Only the list view's notices get " item N", with N taken from detail.
    if (entry.message == WM_NOTIFY && entry.controlId == IDC_GALLERY_LIST) line += " item " + std::to_string(entry.detail);
    if (entry.hasText) line += " \"" + toUtf8(entry.text) + "\"";
    // An end edit with null text is shown as cancelled.
    if (entry.code == LVN_ENDLABELEDITW && !entry.hasText) line += " (cancelled)";
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void RecordMessage(int source, UINT message, WPARAM wParam, LPARAM lParam) {
    galleryLog().push_back(makeEntry(source, message, wParam, lParam));
    // Every message is kept, but only commands and notices are printed; printing after the append
    // lets back() be the new entry.
    if (message == WM_COMMAND || message == WM_NOTIFY) tell(galleryLog().back());
}

void ClearGalleryLog() { galleryLog().clear(); }

// The count and the pointer cover the entries made since the last ClearGalleryLog.
VLT_PLUGIN_EXPORT const GalleryEntry* GalleryLog(int* count) {
    *count = int(galleryLog().size());
    return galleryLog().data();
}
