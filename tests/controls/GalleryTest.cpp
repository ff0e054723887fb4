#include "controls/GalleryTestbed.h"

#include <algorithm>

namespace gallerytest {
namespace {

using GalleryTest = GalleryTestbed;

std::u16string entryText(const GalleryEntry& entry) { return entry.hasText ? entry.text : u"<null>"; }

TEST_F(GalleryTest, LeavesWithOkOrCancelFromTapsAndKeys) {
    struct Case {
        const char* how;
        std::function<void(GalleryTest&)> leave;
        int answer;
    };
    const Case cases[] = {
        {"OK button", [](GalleryTest& t) { t.tap(item(IDOK)); }, IDOK},
        {"Enter", [](GalleryTest& t) { t.key(VK_RETURN); }, IDOK},
        {"Cancel button", [](GalleryTest& t) { t.tap(item(IDCANCEL)); }, IDCANCEL},
        {"Escape", [](GalleryTest& t) { t.key(VK_ESCAPE); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        const size_t before = log().size();
        then([] { EXPECT_FALSE(IsWindowEnabled(host())) << "the owner is disabled while the gallery runs"; });
        c.leave(*this);
        openGallery();
        EXPECT_EQ(gallery(), nullptr) << c.how;
        auto entries = log();
        ASSERT_GT(entries.size(), before + 1) << c.how;
        // A DS_SETFONT template's font reaches the dialog before anything else.
        EXPECT_EQ(entries[before].message, UINT(WM_SETFONT)) << c.how;
        EXPECT_EQ(entries[before + 1].message, UINT(WM_INITDIALOG)) << c.how;
        auto answered = std::find_if(entries.begin() + long(before), entries.end(), [](const GalleryEntry& e) {
            return e.message == WM_COMMAND && (e.controlId == IDOK || e.controlId == IDCANCEL);
        });
        ASSERT_NE(answered, entries.end()) << c.how;
        EXPECT_EQ(answered->controlId, c.answer) << c.how;
    }
    EXPECT_TRUE(IsWindowEnabled(host())) << "the host is enabled again";
}

// Like any button, the caption's OK acts when the stylus is lifted on it.
TEST_F(GalleryTest, CaptionOkAnswersIdOkWhenTheStylusIsLifted) {
    auto captionOk = [] {
        RECT rect;
        GetWindowRect(gallery(), &rect);
        return POINT{rect.right - 16, rect.top + 12};
    };
    bool openWhilePressed = false;
    tapScreen(captionOk, [&openWhilePressed] { openWhilePressed = gallery() != nullptr; });
    openGallery();
    EXPECT_TRUE(openWhilePressed) << "the gallery closed as soon as the stylus went down";
    EXPECT_EQ(gallery(), nullptr);
    EXPECT_EQ(countCommands(IDOK, BN_CLICKED), 1);
}

TEST_F(GalleryTest, TabAndShiftTabVisitTheTabStopsInTemplateOrder) {
    const std::vector<int> order = {IDC_GALLERY_NAME,   IDC_GALLERY_COLOUR, IDC_GALLERY_NOTES, IDC_GALLERY_FRUIT,
                                    IDC_GALLERY_SWATCH, IDC_GALLERY_LIST,   IDC_GALLERY_VIEW,  IDC_GALLERY_ASK,
                                    IDC_GALLERY_SHEET,  IDC_GALLERY_BROKEN, IDOK,              IDCANCEL};
    std::vector<int> forwards, backwards;
    auto note = [this](std::vector<int>& visited) {
        then([&visited] { visited.push_back(GetDlgCtrlID(focusedControl())); });
    };
    note(forwards);
    for (size_t i = 0; i < order.size(); ++i) {
        key(VK_TAB);
        note(forwards);
    }
    for (size_t i = 0; i < order.size(); ++i) {
        key(VK_TAB, true);
        note(backwards);
    }
    key(VK_ESCAPE);
    openGallery();
    std::vector<int> expectedForwards = order;
    expectedForwards.push_back(order.front());  // and round again
    EXPECT_EQ(forwards, expectedForwards);
    EXPECT_EQ(backwards, std::vector<int>(order.rbegin(), order.rend()));
}

TEST_F(GalleryTest, SingleLineEditKeepsToItsLimitAndEditsByKeys) {
    type(u"Hello gallery!");
    then([] { EXPECT_EQ(itemText(IDC_GALLERY_NAME), u"Hello galler"); });
    key(VK_HOME);
    key(VK_DELETE);
    key(VK_END);
    key(VK_BACK);
    key(VK_LEFT);
    type(u"X");
    then([] { EXPECT_EQ(itemText(IDC_GALLERY_NAME), u"ello gallXe"); });
    key(VK_ESCAPE);
    openGallery();
    EXPECT_EQ(countCommands(IDC_GALLERY_NAME, EN_MAXTEXT), 2) << "two characters past the limit";
    auto changes = logged(WM_COMMAND);
    auto last = std::find_if(changes.rbegin(), changes.rend(), [](const GalleryEntry& e) {
        return e.controlId == IDC_GALLERY_NAME && e.code == EN_CHANGE;
    });
    ASSERT_NE(last, changes.rend());
    EXPECT_EQ(entryText(*last), u"ello gallXe");
}

TEST_F(GalleryTest, MultiLineEditWrapsWhatIsTyped) {
    tap(item(IDC_GALLERY_NOTES));
    key(VK_END);
    type(u" And a few more words.");
    then([] {
        EXPECT_EQ(itemText(IDC_GALLERY_NOTES), u"Notes wrap onto the next line. And a few more words.");
        EXPECT_GE(SendDlgItemMessageW(gallery(), IDC_GALLERY_NOTES, EM_GETLINECOUNT, 0, 0), 3);
    });
    key(VK_ESCAPE);
    openGallery();
    EXPECT_GT(countCommands(IDC_GALLERY_NOTES, EN_CHANGE), 1);
}

TEST_F(GalleryTest, CombosPickFromTheirDroppedListsByTaps) {
    struct Case {
        int combo;
        int line;
        const char16_t* picked;
    };
    const Case cases[] = {
        {IDC_GALLERY_COLOUR, 0, u"Black"},  // put first by CB_INSERTSTRING
        {IDC_GALLERY_COLOUR, 3, u"Blue"},
        {IDC_GALLERY_FRUIT, 0, u"Apple"},  // sorted
        {IDC_GALLERY_FRUIT, 3, u"Pear"},
    };
    for (const Case& c : cases) {
        pickFromCombo(c.combo, c.line);
        then([c] {
            EXPECT_EQ(activeDialog(), gallery()) << "the list closed after the pick";
            EXPECT_EQ(itemText(c.combo), c.picked);
        });
    }
    key(VK_ESCAPE);
    openGallery();
    std::vector<std::pair<int, std::u16string>> picks;
    for (const GalleryEntry& entry : logged(WM_COMMAND))
        if (entry.code == CBN_SELCHANGE) picks.push_back({entry.controlId, entryText(entry)});
    std::vector<std::pair<int, std::u16string>> expected;
    for (const Case& c : cases) expected.push_back({c.combo, c.picked});
    EXPECT_EQ(picks, expected);
}

TEST_F(GalleryTest, DropDownComboTakesTypedText) {
    tap(item(IDC_GALLERY_COLOUR));
    type(u"Teal");
    then([] { EXPECT_EQ(itemText(IDC_GALLERY_COLOUR), u"Teal"); });
    key(VK_ESCAPE);
    openGallery();
    EXPECT_EQ(countCommands(IDC_GALLERY_COLOUR, CBN_EDITCHANGE), 4);
}

TEST_F(GalleryTest, OwnerDrawnSwatchIsDrawnByTheDialogAndChangesColourWhenTapped) {
    auto swatchPixel = [] {
        RECT rect;
        GetWindowRect(GetDlgItem(gallery(), IDC_GALLERY_SWATCH), &rect);
        return screenPixel({rect.left + 4, rect.top + 4});
    };
    then([swatchPixel] { EXPECT_EQ(swatchPixel(), RGB(255, 0, 0)); });
    tap(item(IDC_GALLERY_SWATCH));
    then([swatchPixel] { EXPECT_EQ(swatchPixel(), RGB(0, 128, 0)); });
    key(VK_ESCAPE);
    openGallery();
    EXPECT_EQ(countCommands(IDC_GALLERY_SWATCH, BN_CLICKED), 1);
    auto draws = logged(WM_DRAWITEM);
    ASSERT_GE(draws.size(), 2u);
    EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [](const GalleryEntry& e) { return e.detail & ODS_SELECTED; }))
        << "drawn pressed while the stylus was down";
    EXPECT_TRUE(draws.back().detail & ODS_FOCUS) << "the tap gave it the focus";
}

TEST_F(GalleryTest, LabelEditsEndByEnterEscapeOrATapElsewhere) {
    struct Case {
        const char* how;
        std::function<void(GalleryTest&)> finish;
        const char16_t* typed;
        const char16_t* told;  // the text LVN_ENDLABELEDITW carries
        const char16_t* label;
    };
    const Case cases[] = {
        {"Enter", [](GalleryTest& t) { t.key(VK_RETURN); }, u"Fir", u"Fir", u"Fir"},
        {"Escape", [](GalleryTest& t) { t.key(VK_ESCAPE); }, u"Elm", u"<null>", u"Fir"},
        {"tap elsewhere", [](GalleryTest& t) { t.tap(item(IDC_GALLERY_NAME)); }, u"Ash", u"Ash", u"Ash"},
    };
    for (const Case& c : cases) {
        startLabelEdit(1);
        key(VK_END);
        for (int i = 0; i < 4; ++i) key(VK_BACK);
        type(c.typed);
        c.finish(*this);
        then([c] { EXPECT_EQ(listLabel(1), c.label) << c.how; });
    }
    key(VK_ESCAPE);
    openGallery();
    std::vector<std::u16string> told;
    for (const GalleryEntry& entry : logged(WM_NOTIFY))
        if (entry.code == LVN_ENDLABELEDITW) told.push_back(entryText(entry));
    EXPECT_EQ(told, (std::vector<std::u16string>{u"Fir", u"<null>", u"Ash"}));
    EXPECT_EQ(countNotices(LVN_BEGINLABELEDITW), 3);
}

TEST_F(GalleryTest, ArrowKeysMoveTheSelectionAndScrollTheList) {
    tapScreen([] {  // on the header: the focus, and no item yet
        RECT rect;
        GetWindowRect(GetDlgItem(gallery(), IDC_GALLERY_LIST), &rect);
        return POINT{rect.left + 20, rect.top + 6};
    });
    for (int i = 0; i < 6; ++i) key(VK_DOWN);
    then([] {
        HWND list = GetDlgItem(gallery(), IDC_GALLERY_LIST);
        EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED), 5);
        EXPECT_GT(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 0) << "scrolled to show the last item";
    });
    key(VK_ESCAPE);
    openGallery();
    EXPECT_EQ(countNotices(LVN_KEYDOWN), 6);
    auto notices = logged(WM_NOTIFY);
    auto lastChange = std::find_if(notices.rbegin(), notices.rend(),
                                   [](const GalleryEntry& e) { return e.code == LVN_ITEMCHANGED; });
    ASSERT_NE(lastChange, notices.rend());
    EXPECT_EQ(lastChange->detail, 5);
}

TEST_F(GalleryTest, ViewButtonSwitchesBetweenReportAndList) {
    auto expectView = [this](LONG view, bool header) {
        then([view, header] {
            HWND list = GetDlgItem(gallery(), IDC_GALLERY_LIST);
            EXPECT_EQ(GetWindowLongW(list, GWL_STYLE) & LVS_TYPEMASK, view);
            RECT rect;
            GetWindowRect(list, &rect);
            // The header's face is grey; the list's background is white.
            const COLORREF face = screenPixel({(rect.left + rect.right) / 2 + 20, rect.top + 4});
            EXPECT_EQ(face != RGB(255, 255, 255), header) << "view " << view;
        });
    };
    expectView(LVS_REPORT, true);
    tap(item(IDC_GALLERY_VIEW));
    expectView(LVS_LIST, false);
    tap(item(IDC_GALLERY_VIEW));
    expectView(LVS_REPORT, true);
    key(VK_ESCAPE);
    openGallery();
}

TEST_F(GalleryTest, MessageBoxAnswerIsShown) {
    for (int answer : {IDYES, IDNO}) {
        tap(item(IDC_GALLERY_ASK));
        then([] { EXPECT_NE(activeDialog(), gallery()) << "the question is showing"; });
        tap(activeItem(answer));
        then([answer] { EXPECT_EQ(itemText(IDC_GALLERY_ANSWER), answer == IDYES ? u"Yes" : u"No"); });
    }
    key(VK_ESCAPE);
    openGallery();
}

TEST_F(GalleryTest, SheetReturnsOneOnOkZeroOnCancelAndMinusOneWhenItCannotBeShown) {
    struct Case {
        bool broken;
        int button;
        const char16_t* shown;
    };
    for (const Case& c : {Case{false, IDOK, u"Sheet 1"}, Case{false, IDCANCEL, u"Sheet 0"}, Case{true, 0, u"Sheet -1"}}) {
        if (c.broken) tap(item(IDC_GALLERY_BROKEN));
        tap(item(IDC_GALLERY_SHEET));
        if (c.button) tap(activeItem(c.button));
        then([c] { EXPECT_EQ(itemText(IDC_GALLERY_SHEET_RESULT), c.shown); });
    }
    key(VK_ESCAPE);
    openGallery();
    EXPECT_EQ(countNotices(PSN_APPLY, kGalleryPageOne), 1);
    EXPECT_EQ(countNotices(PSN_QUERYCANCEL, kGalleryPageOne), 1);
    EXPECT_EQ(logged(kGallerySheetCallback, kGallerySheet).size(), 2u) << "called by the two sheets shown";
}

TEST_F(GalleryTest, SheetTabsMakeTheSecondPageAndOkAppliesBoth) {
    tap(item(IDC_GALLERY_SHEET));
    tapScreen([] {
        HWND tabs = HWND(SendMessageW(activeDialog(), PSM_GETTABCONTROL, 0, 0));
        RECT rect;
        GetWindowRect(tabs, &rect);
        return POINT{rect.left + 70, rect.top + 8};
    });
    then([] {
        HWND page = HWND(SendMessageW(activeDialog(), PSM_GETCURRENTPAGEHWND, 0, 0));
        EXPECT_EQ(textOf(page), u"Second");
    });
    tap([] { return GetDlgItem(HWND(SendMessageW(activeDialog(), PSM_GETCURRENTPAGEHWND, 0, 0)), IDC_GALLERY_PAGE_CHECK); });
    tap(activeItem(IDOK));
    key(VK_ESCAPE);
    openGallery();
    EXPECT_EQ(countNotices(PSN_KILLACTIVE, kGalleryPageOne), 1);
    EXPECT_EQ(countNotices(PSN_SETACTIVE, kGalleryPageTwo), 1);
    EXPECT_EQ(countNotices(PSN_APPLY, kGalleryPageOne), 1);
    EXPECT_EQ(countNotices(PSN_APPLY, kGalleryPageTwo), 1);
    auto checks = logged(WM_COMMAND, kGalleryPageTwo);
    EXPECT_EQ(checks.size(), 1u) << "the page's check box was tapped";
}

TEST_F(GalleryTest, TimersTickUnderAndInsideNestedModalLoops) {
    passTime(3000);
    then([] { EXPECT_EQ(itemText(IDC_GALLERY_TICKS), u"Ticks 3"); });
    tap(item(IDC_GALLERY_ASK));
    passTime(2000);
    then([this] {
        EXPECT_EQ(itemText(IDC_GALLERY_TICKS), u"Ticks 5") << "the gallery ticks under its message box";
        EXPECT_EQ(hostTicks(), 5) << "so does the host";
    });
    tap(activeItem(IDNO));
    key(VK_ESCAPE);
    openGallery();
    EXPECT_EQ(logged(WM_TIMER).size(), 5u);
}

}  // namespace
}  // namespace gallerytest
