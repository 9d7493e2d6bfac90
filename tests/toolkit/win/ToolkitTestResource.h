#pragma once

// Resources of the toolkit's window tests (in the test program itself).
#define IDS_TEST_BOTH 50000
#define IDS_TEST_ENGLISH_ONLY 50001
#define IDS_TEST_LONG 50016
#define IDD_TEST_BOTH 500
#define IDD_TEST_ENGLISH_ONLY 501
#define IDB_TEST_BOTH 600
#define IDB_TEST_ENGLISH_ONLY 601
#define IDB_TEST_TONES 602
#define IDB_TEST_GLYPH 603
#define IDS_TEST_TIP 50020
#define IDS_TEST_NO_NEWLINE 50021
#define IDS_TEST_TIP_ENGLISH_ONLY 50022
#define IDD_TEST_PAGE 502
#define IDD_TEST_PAGE_ENGLISH_ONLY 503
