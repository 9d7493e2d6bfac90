#pragma once

#include "OrvWin.h"

// The heights a page's text-height box offers.
class CTracelyTextHeights
{
public:
    static void Fill(HWND hDlg, int nID);
};
