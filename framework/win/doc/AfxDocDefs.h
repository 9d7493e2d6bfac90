#pragma once
// Command, window and string ids of documents, views and frames.
#include "app/AfxDefs.h"

// File commands.
#define ID_FILE_NEW           0xE100
#define ID_FILE_OPEN          0xE101
#define ID_FILE_CLOSE         0xE102
#define ID_FILE_SAVE          0xE103
#define ID_FILE_SAVE_AS       0xE104
#define ID_FILE_PAGE_SETUP    0xE105
#define ID_FILE_PRINT_SETUP   0xE106
#define ID_FILE_PRINT         0xE107
#define ID_FILE_PRINT_DIRECT  0xE108
#define ID_FILE_PRINT_PREVIEW 0xE109
#define ID_FILE_MRU_FIRST     0xE110
#define ID_FILE_MRU_FILE1     0xE110
#define ID_FILE_MRU_FILE16    0xE11F
#define ID_FILE_MRU_LAST      0xE11F
#define ID_APP_ABOUT          0xE140
#define ID_APP_EXIT           0xE141

// Commands of the print preview window.
#define AFX_ID_PREVIEW_CLOSE  0xE300
#define AFX_ID_PREVIEW_NUMPAGE 0xE301
#define AFX_ID_PREVIEW_NEXT   0xE302
#define AFX_ID_PREVIEW_PREV   0xE303
#define AFX_ID_PREVIEW_PRINT  0xE304

// Child windows of a frame: the view that fills what the bars leave.
#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDW_PANE_LAST  0xE9FF

// Frame styles kept in the window style's class bits.
#define FWS_ADDTOTITLE  0x00008000L
#define FWS_PREFIXTITLE 0x00004000L
#define FWS_SNAPTOBARS  0x00002000L

#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

// Private messages of the document/view layer.
#define WM_SIZEPARENT     0x0361
#define WM_INITIALUPDATE  0x0364
#define WM_RECALCPARENT   0x0368

// Strings of documents and printing.
#define AFX_IDS_SAVEFILECOPY     0xF004
#define AFX_IDS_PREVIEW_CLOSE    0xF005
#define AFX_IDS_PRINTPAGENUM     0xF006
#define AFX_IDS_PREVIEWPAGEDESC  0xF007
#define AFX_IDS_PREVIEW_PRINT    0xF008
#define AFX_IDS_PREVIEW_NEXT     0xF009
#define AFX_IDS_PREVIEW_PREV     0xF00A
#define AFX_IDP_FAILED_TO_OPEN_PRINTER 0xF10A

// WM_SIZEPARENT's parameter: the rectangle still free, shrunk by each bar that takes its side.
struct AFX_SIZEPARENTPARAMS
{
    HDWP hDWP;
    RECT rect;
    SIZE sizeTotal;
    BOOL bStretch;
};
