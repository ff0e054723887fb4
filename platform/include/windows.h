// The Win32 subset this platform provides. Modules include this as they would on the device.
#pragma once

#include "win/types.h"
#include "win/runtime.h"
#include "win/system.h"
#include "win/gdi.h"
#include "win/resources.h"
#include "win/registry.h"
#include "win/files.h"
#include "win/user.h"
#include "win/dialogs.h"

// The pointer-sized spelling of the window-long index.
#define GWLP_USERDATA GWL_USERDATA
