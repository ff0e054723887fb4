#pragma once
#define IDB_BUILTIN_DIAL 102
#define IDB_GLYPH_SHEET 103
