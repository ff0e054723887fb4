// The keyboard on both kinds of drop-down combo in the gallery: a dropped list owns the moving
// keys, Enter and Escape; a closed one steps with Up and Down and drops with F4 or Alt+Down.
#include "controls/GalleryTestbed.h"

#include <algorithm>

namespace gallerytest {
namespace {

using ComboKeysTest = GalleryTestbed;

struct Press {
    BYTE modifier;
    BYTE key;
};

struct Case {
    const char* how;
    int combo;
    int tabsToReach;  // from the first control, which has the focus when the gallery opens
    std::vector<Press> presses;
    const char16_t* shown;
    int selChanges;
    int endOk;
    int endCancel;
    int drops;
};

// Fruit is sorted (Apple, Cherry, Fig, Pear) with Fig chosen; Colour has an edit, no choice yet
// and Black, Red, Green, Blue. Each key that moves the dropped list's highlight selects its entry,
// and Escape keeps it, as in Win32.
const Case kCases[] = {
    {"F4, Down, Enter", IDC_GALLERY_FRUIT, 3, {{0, VK_F4}, {0, VK_DOWN}, {0, VK_RETURN}}, u"Pear", 1, 1, 0, 1},
    {"Alt+Down, Up, Escape", IDC_GALLERY_FRUIT, 3, {{VK_MENU, VK_DOWN}, {0, VK_UP}, {0, VK_ESCAPE}}, u"Cherry", 1, 0, 1, 1},
    {"F4, Home, Enter", IDC_GALLERY_FRUIT, 3, {{0, VK_F4}, {0, VK_HOME}, {0, VK_RETURN}}, u"Apple", 1, 1, 0, 1},
    {"F4, PageUp, Enter", IDC_GALLERY_FRUIT, 3, {{0, VK_F4}, {0, VK_PRIOR}, {0, VK_RETURN}}, u"Apple", 1, 1, 0, 1},
    {"F4, End, F4", IDC_GALLERY_FRUIT, 3, {{0, VK_F4}, {0, VK_END}, {0, VK_F4}}, u"Pear", 1, 1, 0, 1},
    {"Down while closed", IDC_GALLERY_FRUIT, 3, {{0, VK_DOWN}}, u"Pear", 1, 0, 0, 0},
    {"Up while closed", IDC_GALLERY_FRUIT, 3, {{0, VK_UP}}, u"Cherry", 1, 0, 0, 0},
    {"edit: F4, Down, Down, Enter", IDC_GALLERY_COLOUR, 1, {{0, VK_F4}, {0, VK_DOWN}, {0, VK_DOWN}, {0, VK_RETURN}},
     u"Red", 2, 1, 0, 1},
    {"edit: Alt+Down, Down, Escape", IDC_GALLERY_COLOUR, 1, {{VK_MENU, VK_DOWN}, {0, VK_DOWN}, {0, VK_ESCAPE}},
     u"Black", 1, 0, 1, 1},
    {"edit: Down while closed", IDC_GALLERY_COLOUR, 1, {{0, VK_DOWN}}, u"Black", 1, 0, 0, 0},
};

TEST_F(ComboKeysTest, DroppedListOwnsTheKeysAndClosedOneStepsOrDrops) {
    for (const Case& c : kCases) {
        const size_t before = log().size();
        for (int i = 0; i < c.tabsToReach; ++i) key(VK_TAB);
        for (const Press& press : c.presses) chord(press.modifier, press.key);
        bool stillOpen = false;
        bool dropped = true;
        std::u16string shown;
        then([&] {
            stillOpen = activeDialog() == gallery();
            dropped = SendDlgItemMessageW(gallery(), c.combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
            shown = itemText(c.combo);
        });
        key(VK_ESCAPE);
        openGallery();
        EXPECT_TRUE(stillOpen) << c.how << ": the dialog acted on a key the combo owns";
        EXPECT_FALSE(dropped) << c.how;
        EXPECT_EQ(shown, c.shown) << c.how;
        auto entries = log();
        auto count = [&](UINT code) {
            return std::count_if(entries.begin() + long(before), entries.end(), [&](const GalleryEntry& e) {
                return e.message == WM_COMMAND && e.controlId == c.combo && e.code == code;
            });
        };
        EXPECT_EQ(count(CBN_SELCHANGE), c.selChanges) << c.how;
        EXPECT_EQ(count(CBN_SELENDOK), c.endOk) << c.how;
        EXPECT_EQ(count(CBN_SELENDCANCEL), c.endCancel) << c.how;
        EXPECT_EQ(count(CBN_DROPDOWN), c.drops) << c.how;
        EXPECT_EQ(count(CBN_CLOSEUP), c.drops) << c.how;
    }
}

}  // namespace
}  // namespace gallerytest
