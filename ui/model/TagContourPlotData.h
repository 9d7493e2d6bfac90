#pragma once

#include "OrvTypes.h"

// The style of one contour level, stored as its 24 raw bytes.
struct tagCONTOURPLOTDATA
{
    double dLevel;      // level value
    int nLineWidth;     // 1 for the thinnest line
    COLORREF crLine;
    COLORREF crFill;
    int nReserved;      // 0 when created; kept as read

    tagCONTOURPLOTDATA& operator=(const tagCONTOURPLOTDATA& other)
    {
        dLevel = other.dLevel;
        nLineWidth = other.nLineWidth;
        crLine = other.crLine;
        crFill = other.crFill;
        nReserved = other.nReserved;
        return *this;
    }
};

static_assert(sizeof(tagCONTOURPLOTDATA) == 24, "a contour style is stored as 24 bytes");
