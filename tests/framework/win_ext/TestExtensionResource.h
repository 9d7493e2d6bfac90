#pragma once
// Resources of the test extension library and its language library.
#define IDS_EXT_GREETING 41001
#define IDS_EXT_ONLY_IN_LIBRARY 41002
#define IDS_EXT_CYRILLIC 41003
#define IDD_EXT_PROBE 41010
#define IDB_EXT_PROBE 41020
#define IDM_EXT_PROBE 41030
// In the block of the framework's own file and command prompts (0xF100 to 0xF10F).
#define IDS_EXT_IN_FRAMEWORK_BLOCK 61696
