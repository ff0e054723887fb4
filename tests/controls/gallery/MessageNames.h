// Readable names for the stderr account of what the gallery receives.
#pragma once

#include <windows.h>

#include <string>

const char* ControlName(int controlId);
// The notification's name as the control's kind defines it, or its number.
std::string CommandName(int controlId, UINT code);
std::string NoticeName(UINT code);
