#pragma once

// Desktop SDK headers leave this to the resource script.
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

#define IDB_BUILTIN_DIAL 102
#define IDB_GLYPH_SHEET 103

// Settings sheet pages and the colour picker.
#define IDD_ABOUT_PAGE 101
#define IDD_OPTION_PAGE 106
#define IDD_COLOR_PAGE 107
#define IDD_COLOR_PICKER 130
#define IDI_CLOCK_FACE 103

// Option page.
#define IDC_OPTION_CLOCK_BMP 1000
#define IDC_OPTION_BROWSE 1001
#define IDC_OPTION_SCALE 1004
#define IDC_OPTION_NUMBER 1005
#define IDC_OPTION_ANIME 1006
#define IDC_OPTION_BOLD 1010
#define IDC_OPTION_TRANSMISSION 1011
#define IDC_OPTION_NUM_TYPE 1012

// Color page: a picker button beside each colour's edit.
#define IDC_COLOR_LONG_PICK 1002
#define IDC_COLOR_SHORT_PICK 1003
#define IDC_COLOR_NUMBER_PICK 1009
#define IDC_COLOR_SCALE_PICK 1010
#define IDC_COLOR_LONG 1007
#define IDC_COLOR_SHORT 1008
#define IDC_COLOR_SCALE 1011
#define IDC_COLOR_NUMBER 1012

// Colour picker channel edits.
#define IDC_PICKER_RED 1000
#define IDC_PICKER_GREEN 1001
#define IDC_PICKER_BLUE 1002

// File chooser
#define IDD_FILE_CHOOSER 121
#define IDI_CHOOSER_FILE 150
#define IDI_CHOOSER_FOLDER 104
#define IDB_CHOOSER_BUTTONS 104
#define IDC_CHOOSER_PATH 1087
#define IDC_CHOOSER_LEVELS 1088
#define IDC_CHOOSER_LIST 1089
#define IDC_CHOOSER_DETAILS 1002
#define IDC_CHOOSER_UP 1003
#define IDC_CHOOSER_LIST_VIEW 40001
#define IDC_CHOOSER_NEW_FOLDER 1022
