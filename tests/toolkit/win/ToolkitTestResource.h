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
