// Every control that draws text shows each glyph whole at the platform's font, whatever font
// that is: the text is drawn unclipped on a canvas of its own, and every pixel it inks there
// must appear, in one piece, inside the control on the screen.
#include "controls/GalleryTestbed.h"

#include "support/MemoryCanvas.h"
#include "user/Desktop.h"

#include <optional>

namespace gallerytest {
namespace {

using TextInkTest = GalleryTestbed;

struct Ink {
    int width = 0;
    int height = 0;
    std::vector<POINT> pixels;
};

constexpr int kPad = 4;

// The pixels the text inks in black on white, drawn unclipped with the window's font.
Ink referenceInk(HWND window, const std::u16string& text) {
    HDC screen = GetDC(window);
    auto font = HGDIOBJ(SendMessageW(window, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font ? SelectObject(screen, font) : nullptr;
    SIZE extent{};
    GetTextExtentPoint32W(screen, text.c_str(), int(text.size()), &extent);
    if (previous) SelectObject(screen, previous);
    ReleaseDC(window, screen);

    Ink ink{extent.cx + 2 * kPad, extent.cy + 2 * kPad, {}};
    MemoryCanvas canvas(ink.width, ink.height);
    canvas.fill(RGB(255, 255, 255));
    if (font) SelectObject(canvas.dc, font);
    SetBkMode(canvas.dc, TRANSPARENT);
    SetTextColor(canvas.dc, RGB(0, 0, 0));
    ExtTextOutW(canvas.dc, kPad, kPad, 0, nullptr, text.c_str(), UINT(text.size()), nullptr);
    const auto* bits = static_cast<const uint32_t*>(canvas.bits);
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if ((bits[y * ink.width + x] & 0xFFFFFF) == 0) ink.pixels.push_back({x, y});
    return ink;
}

// Whether the whole reference ink shows, in `color`, somewhere inside the window's rectangle.
bool showsWhole(HWND window, const Ink& ink, COLORREF color) {
    const auto& screen = vlt::user::desktop().compose();
    const uint32_t wanted = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    RECT rect;
    GetWindowRect(window, &rect);
    auto inked = [&](int x, int y) {
        return x >= rect.left && y >= rect.top && x < rect.right && y < rect.bottom && x < screen.width &&
               y < screen.height && x >= 0 && y >= 0 && screen.at(x, y) == wanted;
    };
    for (int dy = int(rect.top) - ink.height; dy < rect.bottom; ++dy)
        for (int dx = int(rect.left) - ink.width; dx < rect.right; ++dx) {
            bool all = true;
            for (const POINT& p : ink.pixels)
                if (!inked(dx + int(p.x), dy + int(p.y))) {
                    all = false;
                    break;
                }
            if (all) return true;
        }
    return false;
}

struct Sample {
    const char* what;
    std::function<HWND()> window;
    std::u16string text;
    COLORREF color = RGB(0, 0, 0);
};

void expectWhole(const Sample& sample) {
    HWND window = sample.window();
    ASSERT_NE(window, nullptr) << sample.what;
    Ink ink = referenceInk(window, sample.text);
    ASSERT_FALSE(ink.pixels.empty()) << sample.what;
    EXPECT_TRUE(showsWhole(window, ink, sample.color)) << sample.what << ": a row or column of \""
                                                       << std::string(sample.text.begin(), sample.text.end())
                                                       << "\" is lost";
}

// The edit a drop-down combo holds: the child that has the focus once the combo is focused.
HWND comboEdit(int comboId) {
    HWND combo = GetDlgItem(GalleryTestbed::gallery(), comboId);
    SetFocus(combo);
    HWND edit = GetFocus();
    return GetParent(edit) == combo ? edit : nullptr;
}

TEST_F(TextInkTest, GalleryControlsDrawTheirTextWhole) {
    then([] {
        SetDlgItemTextW(gallery(), IDC_GALLERY_NAME, u"Tag 302");
        SetDlgItemTextW(gallery(), IDC_GALLERY_COLOUR, u"302");
    });
    then([] {
        HWND list = GetDlgItem(gallery(), IDC_GALLERY_LIST);
        const Sample samples[] = {
            {"caption", gallery, u"Gallery", RGB(255, 255, 255)},
            {"static", item(IDC_GALLERY_ANSWER), u"No answer"},
            {"push button", item(IDC_GALLERY_VIEW), u"View"},
            {"default push button", item(IDOK), u"OK"},
            {"check box", item(IDC_GALLERY_BROKEN), u"Broken"},
            {"group box", item(IDC_GALLERY_ACTIONS), u"Actions"},
            {"edit", item(IDC_GALLERY_NAME), u"Tag 302"},
            {"combo's edit", [] { return comboEdit(IDC_GALLERY_COLOUR); }, u"302"},
            {"drop-down list field", item(IDC_GALLERY_FRUIT), u"Fig", RGB(0, 0, 0)},
            {"list view header", [list] { return list; }, u"Name"},
            {"list view item", [list] { return list; }, listLabel(1)},
        };
        for (const Sample& sample : samples) expectWhole(sample);
    });
    // The dropped list's rows.
    tapScreen([] {
        RECT rect;
        GetWindowRect(GetDlgItem(gallery(), IDC_GALLERY_FRUIT), &rect);
        return POINT{rect.right - 6, (rect.top + rect.bottom) / 2};
    });
    then([] { expectWhole({"combo's list", activeDialog, u"Cherry"}); });
    key(VK_ESCAPE);
    key(VK_ESCAPE);
    openGallery();
}

TEST_F(TextInkTest, MessageBoxAndSheetTabsDrawTheirTextWhole) {
    tap(item(IDC_GALLERY_ASK));
    then([] {
        HWND box = activeDialog();
        expectWhole({"message box caption", [box] { return box; }, textOf(box), RGB(255, 255, 255)});
        expectWhole({"message box text", [box] { return GetDlgItem(box, IDC_STATIC); }, textOf(GetDlgItem(box, IDC_STATIC))});
        expectWhole({"message box button", [box] { return GetDlgItem(box, IDYES); }, u"Yes"});
    });
    tap(activeItem(IDNO));
    tap(item(IDC_GALLERY_SHEET));
    then([] {
        HWND tabs = HWND(SendMessageW(activeDialog(), PSM_GETTABCONTROL, 0, 0));
        expectWhole({"tab label", [tabs] { return tabs; }, u"Second"});
    });
    key(VK_ESCAPE);
    key(VK_ESCAPE);
    openGallery();
}

}  // namespace
}  // namespace gallerytest
