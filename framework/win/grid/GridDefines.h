#pragma once
// Items, states and notifications of the grid control.
#include "app/AfxDefs.h"
#include "OrvCore.h"

// Parts of a GV_ITEM that SetItem and GetItem use.
#define GVIF_TEXT 0x0001
#define GVIF_FORMAT 0x0002
#define GVIF_STATE 0x0004
#define GVIF_BKCLR 0x0008
#define GVIF_FGCLR 0x0010
#define GVIF_PARAM 0x0020

// Cell states.
#define GVIS_READONLY 0x0001
#define GVIS_FIXED 0x0002
#define GVIS_FOCUSED 0x0004

// Notifications to the parent (WM_NOTIFY with an NM_GRIDVIEW). A nonzero result
// of the begin-edit notification refuses the edit; a negative result of the
// end-edit notification gives the cell its text before the edit back.
#define GVN_BEGINLABELEDIT LVN_BEGINLABELEDITA
#define GVN_ENDLABELEDIT LVN_ENDLABELEDITA

// The colour that means "the grid's default" for a cell.
#define GRID_DEFAULT_COLOUR CLR_DEFAULT

struct GV_ITEM
{
    int row;
    int col;
    UINT mask;
    UINT nState;
    UINT nFormat;
    CString strText;
    COLORREF crBkClr;
    COLORREF crFgClr;
    LPARAM lParam;
};

struct NM_GRIDVIEW
{
    NMHDR hdr;
    int iRow;
    int iColumn;
};
