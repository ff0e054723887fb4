// Filled in by its own concern.
#pragma once

#include "types.h"
