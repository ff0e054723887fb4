// A modal property sheet: a tab per page, pages made when first shown, OK, Cancel and Apply.
#pragma once

#include "controls/DialogTemplate.h"

#include <commctrl.h>

#include <memory>
#include <vector>

namespace vlt::controls {

class PropertySheet {
public:
    struct Page {
        PROPSHEETPAGEW info{};
        DialogTemplate dialogTemplate;
        HWND window = nullptr;
    };

    // Null when a page's template cannot be found or read.
    static std::unique_ptr<PropertySheet> fromHeader(const PROPSHEETHEADERW& header);
    // 1 after OK, 0 after Cancel, -1 when the sheet cannot be shown.
    INT_PTR run();

private:
    static INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool build();
    void layout();
    bool showPage(int index);
    void focusIntoPage(HWND page, bool stayOnStrip) const;
    LRESULT sendToPage(int index, UINT code);
    bool leavePage();
    bool apply();
    void cancel();
    void onCommand(int id);
    LRESULT onNotify(const NMHDR& header);

    PROPSHEETHEADERW header_{};
    std::vector<Page> pages_;
    HWND sheet_ = nullptr;
    HWND tabs_ = nullptr;
    int current_ = -1;
    INT_PTR result_ = 0;
    bool finished_ = false;
};

}  // namespace vlt::controls
