#pragma once
#define IDS_MODULE_NAME 1
#define IDI_PAGE_BOOK 101
#define IDI_PAGE_ARROW 103
