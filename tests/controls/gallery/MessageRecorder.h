// Keeps every message the gallery's dialog procedures receive, and tells the commands and
// notices on stderr as they come.
#pragma once

#include "GalleryLog.h"

void RecordMessage(int source, UINT message, WPARAM wParam, LPARAM lParam);
void ClearGalleryLog();
