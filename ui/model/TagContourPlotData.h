#pragma once

#include "OrvTypes.h"

// The style of one contour level, copied and stored as its 24 raw bytes.
struct tagCONTOURPLOTDATA
{
    double dLevel;      // level value
    int nLineWidth;     // 1 for the thinnest line
    COLORREF crLine;
    COLORREF crFill;
    int nReserved;      // 0 when created; kept as read
};

static_assert(sizeof(tagCONTOURPLOTDATA) == 24, "a contour style is stored as 24 bytes");
