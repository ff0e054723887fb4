// The dialog manager's Win32 calls.
#include "controls/ControlClasses.h"
#include "controls/Dialog.h"
#include "controls/DialogBuilder.h"
#include "controls/DialogNavigation.h"
#include "controls/ModalLoop.h"

#include <string>

using namespace vlt::controls;

namespace {

HWND createFrom(HINSTANCE instance, const void* bytes, HWND owner, DLGPROC procedure, LPARAM param, bool modal) {
    auto dialogTemplate = templateAt(instance, bytes);
    if (!dialogTemplate) return nullptr;
    return buildDialog(*dialogTemplate, {instance, owner, procedure, param, modal});
}

const void* templateResource(HINSTANCE instance, LPCWSTR name) {
    HRSRC found = FindResourceW(instance, name, RT_DIALOG);
    return found ? LockResource(LoadResource(instance, found)) : nullptr;
}

bool insideDialog(HWND dialog, HWND window) {
    return window == dialog || IsChild(dialog, window);
}

}  // namespace

VLT_API INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                                        DLGPROC procedure, LPARAM initParam) {
    HWND dialog = createFrom(instance, dialogTemplate, owner, procedure, initParam, true);
    if (!dialog) return -1;
    return runModalDialog(dialog);
}

VLT_API HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                                        DLGPROC procedure, LPARAM initParam) {
    return createFrom(instance, dialogTemplate, owner, procedure, initParam, false);
}

VLT_API INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR name, HWND owner, DLGPROC procedure, LPARAM initParam) {
    const void* bytes = templateResource(instance, name);
    if (!bytes) return -1;
    return DialogBoxIndirectParamW(instance, static_cast<LPCDLGTEMPLATEW>(bytes), owner, procedure, initParam);
}

VLT_API HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR name, HWND owner, DLGPROC procedure, LPARAM initParam) {
    const void* bytes = templateResource(instance, name);
    return bytes ? createFrom(instance, bytes, owner, procedure, initParam, false) : nullptr;
}

VLT_API BOOL EndDialog(HWND dialog, INT_PTR result) {
    Dialog* state = Dialog::of(dialog);
    if (!state) return FALSE;
    state->end(result);
    return TRUE;
}

VLT_API HWND GetDlgItem(HWND dialog, int id) {
    return childWithId(dialog, id);
}

VLT_API int GetDlgCtrlID(HWND control) {
    return GetWindowLongW(control, GWL_ID);
}

VLT_API BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
    HWND item = GetDlgItem(dialog, id);
    return item && SetWindowTextW(item, text);
}

VLT_API UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int bufferMax) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) {
        if (buffer && bufferMax > 0) buffer[0] = 0;
        return 0;
    }
    return UINT(GetWindowTextW(item, buffer, bufferMax));
}

// Leading spaces are skipped, a sign read (a minus only when signed) and digits taken up to
// the first other character; at least one digit and a value in range make a success.
VLT_API UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    WCHAR text[64] = {};
    GetDlgItemTextW(dialog, id, text, 64);
    const WCHAR* at = text;
    while (*at == u' ') ++at;
    bool negative = isSigned && *at == u'-';
    if (negative || *at == u'+') ++at;
    const WCHAR* digits = at;
    long long value = 0;
    for (; *at >= u'0' && *at <= u'9' && value <= 0xFFFFFFFFLL; ++at) value = value * 10 + (*at - u'0');
    long long limit = isSigned ? 0x7FFFFFFFLL + negative : 0xFFFFFFFFLL;
    bool ok = at != digits && value <= limit;
    if (translated) *translated = ok;
    return ok ? UINT(negative ? -value : value) : 0;
}

VLT_API BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    std::string digits = isSigned ? std::to_string(int(value)) : std::to_string(value);
    std::u16string text(digits.begin(), digits.end());
    return SetDlgItemTextW(dialog, id, text.c_str());
}

VLT_API LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessageW(item, message, wParam, lParam) : 0;
}

VLT_API BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) return FALSE;
    SendMessageW(item, BM_SETCHECK, check, 0);
    return TRUE;
}

VLT_API UINT IsDlgButtonChecked(HWND dialog, int id) {
    return UINT(SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0));
}

VLT_API BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    Dialog* state = Dialog::of(dialog);
    if (!state || !rect) return FALSE;
    *rect = unitsToPixels(*rect, state->units());
    return TRUE;
}

VLT_API LONG GetDialogBaseUnits() {
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DialogBaseUnits units = measureBaseUnits(dc);
    DeleteDC(dc);
    return MAKELONG(units.x, units.y);
}

VLT_API HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    return nextTabStop(dialog, control, previous);
}

VLT_API HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    // Without a control the search starts from the last child (or the first, going back).
    return nextInGroup(control ? control : edgeChild(dialog, !previous), previous);
}

VLT_API BOOL IsDialogMessageW(HWND dialog, LPMSG msg) {
    if (!msg || !insideDialog(dialog, msg->hwnd)) return FALSE;
    if (translateDialogKey(dialog, *msg)) return TRUE;
    TranslateMessage(msg);
    DispatchMessageW(msg);
    return TRUE;
}

VLT_API LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    Dialog* state = Dialog::of(dialog);
    return state ? state->defaultHandling(message, wParam, lParam) : DefWindowProcW(dialog, message, wParam, lParam);
}
