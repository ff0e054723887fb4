/*
 * Runs the gallery as a modal dialog whose procedure logs each message through RecordMessage
 * before handling it. WM_INITDIALOG fills the controls and starts a one-second timer that counts
 * into gGallery.ticks. Clicks are routed by control id, and the list view's label edits are
 * answered through DWL_MSGRESULT. The owner-drawn swatch is painted from gGallery.swatchColour,
 * and WM_DESTROY stops the timer and frees the list's images, undoing what initialisation made.
 */
#include "GalleryDialog.h"

#include "GalleryList.h"
#include "GallerySheet.h"
#include "GalleryState.h"
#include "MessageRecorder.h"
#include "Swatch.h"
#include "resource.h"

#include <commctrl.h>

#include <initializer_list>

namespace {

// The timer id is checked in WM_TIMER, so any other timer is ignored.
constexpr UINT_PTR kTickTimer = 1;
constexpr UINT kTickMs = 1000;
constexpr int kNameLimit = 12;
// showNumber's buffer size; "Ticks 2147483647" is 16 characters and fits.
constexpr int kShortText = 32;

void fillCombo(HWND dialog, int id, std::initializer_list<const WCHAR*> lines) {
    // CB_ADDSTRING appends, or sorts where the combo has CBS_SORT, so the shown order follows the
    // combo's style.
    for (const WCHAR* line : lines) SendDlgItemMessageW(dialog, id, CB_ADDSTRING, 0, LPARAM(line));
}

void showNumber(HWND dialog, int id, const WCHAR* format, int value) {
    WCHAR text[kShortText];
    wsprintfW(text, format, value);
    SetDlgItemTextW(dialog, id, text);
}

void initGallery(HWND dialog) {
    // gGallery outlives each dialog, so every opening resets the tick count and the swatch's first
    // colour.
    gGallery.ticks = 0;
    gGallery.swatchColour = 0;
    // Caps a typed name at 12 characters.
    SendDlgItemMessageW(dialog, IDC_GALLERY_NAME, EM_LIMITTEXT, kNameLimit, 0);
    SetDlgItemTextW(dialog, IDC_GALLERY_NOTES, u"Notes wrap onto the next line.");
    fillCombo(dialog, IDC_GALLERY_COLOUR, {u"Red", u"Green", u"Blue"});
    // CB_INSERTSTRING never sorts, so Black goes to index 0, ahead of Red, Green and Blue.
    SendDlgItemMessageW(dialog, IDC_GALLERY_COLOUR, CB_INSERTSTRING, 0, LPARAM(u"Black"));
    fillCombo(dialog, IDC_GALLERY_FRUIT, {u"Pear", u"Apple", u"Fig", u"Cherry"});
    // A wParam of -1 searches the whole list from its start for a case-insensitive prefix match,
    // which selects Fig.
    SendDlgItemMessageW(dialog, IDC_GALLERY_FRUIT, CB_SELECTSTRING, WPARAM(-1), LPARAM(u"Fig"));
    FillGalleryList(GetDlgItem(dialog, IDC_GALLERY_LIST));
    // The timer runs until closeGallery kills it on WM_DESTROY.
    SetTimer(dialog, kTickTimer, kTickMs, nullptr);
}

void ask(HWND dialog) {
    const int answer = MessageBoxW(dialog, u"Do you like the gallery?", u"Gallery", MB_YESNO | MB_ICONQUESTION);
    // Any answer other than IDYES is shown as No.
    SetDlgItemTextW(dialog, IDC_GALLERY_ANSWER, answer == IDYES ? u"Yes" : u"No");
}

void openSheet(HWND dialog) {
    const bool broken = IsDlgButtonChecked(dialog, IDC_GALLERY_BROKEN) == BST_CHECKED;
    // Shows the sheet's return value, for example "Sheet -1" when it fails.
    showNumber(dialog, IDC_GALLERY_SHEET_RESULT, u"Sheet %d", int(RunGallerySheet(dialog, broken)));
}

void nextSwatchColour(HWND dialog) {
    // Wraps around: with three colours, index 2 goes back to 0. FALSE skips erasing, since
    // DrawSwatch fills the whole face.
    gGallery.swatchColour = (gGallery.swatchColour + 1) % kSwatchColourCount;
    InvalidateRect(GetDlgItem(dialog, IDC_GALLERY_SWATCH), nullptr, FALSE);
}

void onClick(HWND dialog, int id) {
    switch (id) {
    case IDOK:
    // The id becomes DialogBoxParamW's return value.
    case IDCANCEL: EndDialog(dialog, id); break;
    case IDC_GALLERY_VIEW: ToggleGalleryView(GetDlgItem(dialog, IDC_GALLERY_LIST)); break;
    case IDC_GALLERY_ASK: ask(dialog); break;
    case IDC_GALLERY_SHEET: openSheet(dialog); break;
    case IDC_GALLERY_SWATCH: nextSwatchColour(dialog); break;
    default: break;
    }
}

INT_PTR onNotify(HWND dialog, const NMHDR& header) {
    if (header.code != LVN_ENDLABELEDITW) return FALSE;
    // A dialog procedure hands a notify result back through DWL_MSGRESULT, and returning TRUE
    // makes the dialog manager use it; TRUE keeps the new label, FALSE drops it.
    SetWindowLongPtrW(dialog, DWL_MSGRESULT, AcceptLabel(reinterpret_cast<const NMLVDISPINFOW&>(header)));
    return TRUE;
}

void onTick(HWND dialog) { showNumber(dialog, IDC_GALLERY_TICKS, u"Ticks %d", ++gGallery.ticks); }

void closeGallery(HWND dialog) {
    KillTimer(dialog, kTickTimer);
    ReleaseGalleryList(GetDlgItem(dialog, IDC_GALLERY_LIST));
}

INT_PTR CALLBACK galleryProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Recording first keeps the log in arrival order, so messages to the sheet's pages follow the
    // click that opened it.
    RecordMessage(kGalleryDialog, message, wParam, lParam);
    switch (message) {
    // TRUE lets the dialog manager give the focus to the first tab stop.
    case WM_INITDIALOG: initGallery(dialog); return TRUE;
    case WM_COMMAND:
        // Only clicks are acted on; other codes, such as focus changes, are only logged.
        if (HIWORD(wParam) == BN_CLICKED) onClick(dialog, LOWORD(wParam));
        return TRUE;
    case WM_NOTIFY: return onNotify(dialog, *reinterpret_cast<const NMHDR*>(lParam));
    case WM_DRAWITEM:
        DrawSwatch(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), gGallery.swatchColour);
        return TRUE;
    case WM_TIMER:
        if (wParam == kTickTimer) onTick(dialog);
        return TRUE;
    // FALSE lets default processing continue after the cleanup.
    case WM_DESTROY: closeGallery(dialog); return FALSE;
    default: return FALSE;
    }
}

}  // namespace

INT_PTR OpenGallery(HWND owner) {
    // Blocks until EndDialog runs; the template comes from the module whose instance DllMain
    // stored.
    return DialogBoxParamW(gGallery.instance, MAKEINTRESOURCEW(IDD_GALLERY), owner, galleryProc, 0);
}
