#pragma once

#include "OrvCore.h"

class CFEMInterfaceBoundCondData;

// One named condition of the first kind in the summary grid.
struct tagFEMInterfaceBoundSummaryEntry
{
    CString m_strLabel;
    int m_nLinear;      // 0 constant, 1 linear
    double m_dValue1;   // the constant or the start value
    double m_dValue2;   // the end value
    CFEMInterfaceBoundCondData* m_pRecord; // not owned; for the caller
};
