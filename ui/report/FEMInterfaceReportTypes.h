/*
 * Defines the numbers by which report items are told apart and created.
 */
#pragma once

// Type codes of report items, built from kind bits.
#define REPORT_ITEM_ROOT            0x1u
#define REPORT_ITEM_PICTURE         0x10u
#define REPORT_ITEM_GRAPH           0x100u
#define REPORT_ITEM_TABLE           0x1000u
#define REPORT_ITEM_TEXT            0x10000u
// Result groups combine their code with an item kind: 0x100000 | 0x10 gives 0x100010, a picture in
// that group.
#define REPORT_ITEM_MI_RESULTS      0x100000u
#define REPORT_ITEM_WI_RESULTS      0x200000u
#define REPORT_ITEM_SV_RESULTS      0x400000u

// The kind bit plus a low bit for the variant: 0x10 | 0x2 is 0x12.
#define REPORT_PICTURE_FIELD        0x11u
#define REPORT_PICTURE_MATERIALS    0x12u
#define REPORT_PICTURE_POTENTIALS   0x14u
#define REPORT_PICTURE_MESH         0x18u
#define REPORT_GRAPH_2D             0x111u
#define REPORT_GRAPH_LP             0x112u
#define REPORT_TABLE_MATERIALS      0x1001u
#define REPORT_TABLE_SUBDOMAINS     0x1002u
#define REPORT_TABLE_BOUNDARIES     0x1004u
