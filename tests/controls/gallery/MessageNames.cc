/*
 * Turns control ids and notification codes into readable names for the stderr account. Each known
 * control has a name and a kind. WM_COMMAND codes are looked up by that kind because command codes
 * are unique only within one control class, while WM_NOTIFY codes come from per-class ranges and
 * are looked up on their own. An unknown id reads as "control" and an unknown code as "code N".
 */
#include "MessageNames.h"

#include "resource.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>

namespace {

// No command row uses Other, so commands from such controls print as numbers.
enum class Kind { Button, Edit, Combo, Other };

struct ControlInfo {
    int id;
    const char* name;
    Kind kind;
};

// findControl returns the first row with a matching id, so each id should appear only once.
constexpr ControlInfo kControls[] = {
    {0, "sheet", Kind::Other},  // the sender of the pages' notices
    {IDOK, "OK", Kind::Button},
    {IDCANCEL, "Cancel", Kind::Button},
    {IDC_GALLERY_NAME, "name edit", Kind::Edit},
    {IDC_GALLERY_NOTES, "notes edit", Kind::Edit},
    {IDC_GALLERY_COLOUR, "colour combo", Kind::Combo},
    {IDC_GALLERY_FRUIT, "fruit combo", Kind::Combo},
    {IDC_GALLERY_SWATCH, "swatch button", Kind::Button},
    {IDC_GALLERY_LIST, "list view", Kind::Other},
    {IDC_GALLERY_VIEW, "View button", Kind::Button},
    {IDC_GALLERY_ASK, "Ask button", Kind::Button},
    {IDC_GALLERY_SHEET, "Sheet button", Kind::Button},
    {IDC_GALLERY_BROKEN, "Broken check box", Kind::Button},
    {IDC_GALLERY_PAGE_TEXT, "page edit", Kind::Edit},
    {IDC_GALLERY_PAGE_CHECK, "Ready check box", Kind::Button},
};

struct CodeName {
    Kind kind;
    UINT code;
    const char* name;
};

// Example: CBN_SELCHANGE from the colour combo prints by name, while the same code from the list
// view, whose kind is Other, prints as "code 1".
constexpr CodeName kCommands[] = {
    {Kind::Button, BN_CLICKED, "BN_CLICKED"},       {Kind::Button, BN_SETFOCUS, "BN_SETFOCUS"},
    {Kind::Button, BN_KILLFOCUS, "BN_KILLFOCUS"},   {Kind::Edit, EN_CHANGE, "EN_CHANGE"},
    {Kind::Edit, EN_UPDATE, "EN_UPDATE"},           {Kind::Edit, EN_SETFOCUS, "EN_SETFOCUS"},
    {Kind::Edit, EN_KILLFOCUS, "EN_KILLFOCUS"},     {Kind::Edit, EN_MAXTEXT, "EN_MAXTEXT"},
    {Kind::Combo, CBN_SELCHANGE, "CBN_SELCHANGE"},  {Kind::Combo, CBN_SETFOCUS, "CBN_SETFOCUS"},
    {Kind::Combo, CBN_KILLFOCUS, "CBN_KILLFOCUS"},  {Kind::Combo, CBN_EDITCHANGE, "CBN_EDITCHANGE"},
    {Kind::Combo, CBN_EDITUPDATE, "CBN_EDITUPDATE"}, {Kind::Combo, CBN_DROPDOWN, "CBN_DROPDOWN"},
    {Kind::Combo, CBN_CLOSEUP, "CBN_CLOSEUP"},      {Kind::Combo, CBN_SELENDOK, "CBN_SELENDOK"},
};

struct NoticeInfo {
    UINT code;
    const char* name;
};

// The wide label-edit codes are listed under names without the W.
constexpr NoticeInfo kNotices[] = {
    {NM_CLICK, "NM_CLICK"},
    {NM_DBLCLK, "NM_DBLCLK"},
    {NM_RCLICK, "NM_RCLICK"},
    {NM_SETFOCUS, "NM_SETFOCUS"},
    {NM_KILLFOCUS, "NM_KILLFOCUS"},
    {LVN_ITEMCHANGING, "LVN_ITEMCHANGING"},
    {LVN_ITEMCHANGED, "LVN_ITEMCHANGED"},
    {LVN_KEYDOWN, "LVN_KEYDOWN"},
    {LVN_BEGINLABELEDITW, "LVN_BEGINLABELEDIT"},
    {LVN_ENDLABELEDITW, "LVN_ENDLABELEDIT"},
    {PSN_SETACTIVE, "PSN_SETACTIVE"},
    {PSN_KILLACTIVE, "PSN_KILLACTIVE"},
    {PSN_APPLY, "PSN_APPLY"},
    {PSN_RESET, "PSN_RESET"},
    {PSN_QUERYCANCEL, "PSN_QUERYCANCEL"},
};

const ControlInfo* findControl(int controlId) {
    auto it = std::find_if(std::begin(kControls), std::end(kControls),
                           [controlId](const ControlInfo& info) { return info.id == controlId; });
    return it == std::end(kControls) ? nullptr : it;
}

// The cast to int prints notify codes, which are negative values held in a UINT, with their sign;
// for example, NM_CUSTOMDRAW reads "code -12".
std::string numbered(UINT code) { return "code " + std::to_string(int(code)); }

}  // namespace

const char* ControlName(int controlId) {
    const ControlInfo* info = findControl(controlId);
    return info ? info->name : "control";
}

std::string CommandName(int controlId, UINT code) {
    const ControlInfo* info = findControl(controlId);
    // An unknown id counts as Other, so its code always comes out numbered.
    const Kind kind = info ? info->kind : Kind::Other;
    for (const CodeName& entry : kCommands)
        if (entry.kind == kind && entry.code == code) return entry.name;
    return numbered(code);
}

std::string NoticeName(UINT code) {
    for (const NoticeInfo& entry : kNotices)
        if (entry.code == code) return entry.name;
    return numbered(code);
}
