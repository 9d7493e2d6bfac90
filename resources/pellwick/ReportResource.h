// Resource identifiers of the report dialogs.
#pragma once

// The report window: toolbar, accelerators, images and icons.
#define IDR_REPORT_TOOLBAR              2181
#define IDR_REPORT_ACCEL                2184
#define IDB_REPORT_TREE                 2186
#define IDB_REPORT_TOOLBAR              2187
// The number 2188 also belongs to IDD_REPORT_MAIN_PAGE. A bitmap and a dialog may share one,
// because Windows looks a resource up by its type and number together.
#define IDB_REPORT_TOOLBAR_DISABLED     2188
#define IDI_REPORT_WND                  2153
#define IDI_REPORT_TABLE                2173
#define IDC_REPORT_TREE                 1000

// The command numbers have gaps (33020, 33025), so they cannot be walked as one unbroken range.
#define ID_REPORT_OPEN                  33017
#define ID_REPORT_SAVE                  33018
#define ID_REPORT_UP                    33019
#define ID_REPORT_DOWN                  33021
#define ID_REPORT_DELETE                33022
#define ID_REPORT_ENABLE                33023
#define ID_REPORT_ADD                   33024
#define ID_REPORT_CREATE                33026

// The template's main page.
#define IDD_REPORT_MAIN_PAGE            2188
#define IDC_REPORT_MAIN_FILE_GROUP      3704
#define IDC_REPORT_MAIN_BROWSE          3705
#define IDC_REPORT_MAIN_FILE            3706
// The picture page gives 3707 to its width field. Control numbers have to differ only within one
// dialog, so a lookup must go to the right page.
#define IDC_REPORT_MAIN_OPTIONS_GROUP   3707
#define IDC_REPORT_MAIN_OPTIONS         3853

// The picture page.
#define IDD_REPORT_PICTURE_PAGE         2189
#define IDC_REPORT_PICTURE_WIDTH        3707
#define IDC_REPORT_PICTURE_HEIGHT       3708
#define IDC_REPORT_PICTURE_AREA_VIEW    3709
#define IDC_REPORT_PICTURE_AREA_WINDOW  3710
// The order here is Y1, X1, Y2, X2, while the plot figure page numbers its fields X1, X2, Y1, Y2.
// An offset from the first field therefore means different things on the two pages.
#define IDC_REPORT_PICTURE_Y1           3711
#define IDC_REPORT_PICTURE_X1           3712
#define IDC_REPORT_PICTURE_Y2           3713
#define IDC_REPORT_PICTURE_X2           3714
#define IDC_REPORT_PICTURE_CAPTION_GROUP 3715
#define IDC_REPORT_PICTURE_SIZE_GROUP   3716
#define IDC_REPORT_PICTURE_OPTIONS_GROUP 3717
#define IDC_REPORT_PICTURE_OPTIONS      3718
#define IDC_REPORT_PICTURE_CORNER1      3719
#define IDC_REPORT_PICTURE_CORNER2      3720
#define IDC_REPORT_PICTURE_CAPTION      3722
#define IDC_REPORT_PICTURE_AREA_GROUP   3723

// The plot figure page.
#define IDD_REPORT_GRAPH_PAGE           2193
// The numbers 3725 to 3740 do not meet those of the picture page, which end at 3723.
#define IDC_REPORT_GRAPH_SETTINGS       3725
#define IDC_REPORT_GRAPH_AREA_GROUP     3726
#define IDC_REPORT_GRAPH_CORNER1        3727
#define IDC_REPORT_GRAPH_CORNER2        3728
#define IDC_REPORT_GRAPH_X1             3729
#define IDC_REPORT_GRAPH_X2             3730
#define IDC_REPORT_GRAPH_Y1             3731
#define IDC_REPORT_GRAPH_Y2             3732
#define IDC_REPORT_GRAPH_HEIGHT         3733
#define IDC_REPORT_GRAPH_CAPTION_GROUP  3734
#define IDC_REPORT_GRAPH_CAPTION        3735
#define IDC_REPORT_GRAPH_SIZE_GROUP     3736
#define IDC_REPORT_GRAPH_AREA_VIEW      3737
#define IDC_REPORT_GRAPH_AREA_WINDOW    3738
#define IDC_REPORT_GRAPH_WIDTH          3739
#define IDC_REPORT_GRAPH_SETTINGS_GROUP 3740
