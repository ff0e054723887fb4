#include "controls/ControlClasses.h"

#include "controls/ButtonControl.h"
#include "controls/ComboBoxControl.h"
#include "controls/ComboDropList.h"
#include "controls/ControlStateText.h"
#include "controls/Dialog.h"
#include "controls/EditControl.h"
#include "controls/ListViewControl.h"
#include "controls/StaticControl.h"
#include "controls/StylePainter.h"
#include "controls/TabControl.h"
#include "user/WindowSystem.h"

#include <commctrl.h>

namespace vlt::controls {

namespace {

void registerClass(const char16_t* name, WNDPROC procedure, int extraBytes, UINT style = 0) {
    WNDCLASSW windowClass{};
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = extraBytes;
    windowClass.lpszClassName = name;
    RegisterClassW(&windowClass);
}

constexpr int controlExtraBytes = sizeof(LONG_PTR);

}  // namespace

void registerControlClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    user::setNonClientPainter(StylePainter::nonClientFrame);
    user::setWindowStateDescriber(controlStateText);
    registerClass(u"BUTTON", controlProc<ButtonControl>, controlExtraBytes, CS_DBLCLKS);
    registerClass(u"STATIC", controlProc<StaticControl>, controlExtraBytes);
    registerClass(u"EDIT", controlProc<EditControl>, controlExtraBytes, CS_DBLCLKS);
    registerClass(u"COMBOBOX", controlProc<ComboBoxControl>, controlExtraBytes);
    registerClass(ComboDropList::className, controlProc<ComboDropList>, controlExtraBytes);
    registerClass(WC_LISTVIEWW, controlProc<ListViewControl>, controlExtraBytes, CS_DBLCLKS);
    registerClass(WC_TABCONTROLW, controlProc<TabControl>, controlExtraBytes);
    registerClass(Dialog::className, Dialog::windowProc, DLGWINDOWEXTRA, CS_DBLCLKS);
}

namespace {
const bool registeredAtLoad = (registerControlClasses(), true);
}

}  // namespace vlt::controls

VLT_API void InitCommonControls() {
    vlt::controls::registerControlClasses();
}

VLT_API BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
    if (!init || init->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
    vlt::controls::registerControlClasses();
    return TRUE;
}
