#pragma once
#define IDS_MODULE_NAME 1
