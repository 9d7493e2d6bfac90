/*
 * Translates between stored method numbers and list positions, tells which edits a show mode
 * enables, and finds an entry by name.
 */
#include "FieldLinesCompChoices.h"

#include <cstring>

namespace FieldLinesCompChoices
{
int MethodToPosition(int nMethod, int bMethod1, int bMethod2)
{
    if (bMethod1 && bMethod2)
        return nMethod;
    if (bMethod1)
        return nMethod == 2 ? 0 : nMethod;
    if (bMethod2)
    {
        // Without the first optional method the second moves up to position 1, and a stored 1
        // falls back to position 0.
        if (nMethod == 2)
            return 1;
        return nMethod == 1 ? 0 : nMethod;
    }
    return 0;
}

int PositionToMethod(int nPosition, int bMethod1, int bMethod2)
{
    if (!bMethod1 && !bMethod2)
        return 0;
    // The reverse of that shift: position 1 means method 2 here.
    if (!bMethod1 && nPosition == 1)
        return 2;
    return nPosition;
}

bool ShowModeEnablesValue(int nMode) { return nMode == 1; }

bool ShowModeEnablesCount(int nMode) { return nMode == 2 || nMode == 3; }

int FindEntry(const CFEMInterfaceFieldLinesCompMainData& data, const CString& name)
{
    for (size_t i = 0; i < data.m_FieldLines.size(); ++i)
        if (std::strcmp(data.m_FieldLines[i].m_strBoundLabel, name) == 0)
            return (int)i;
    return -1;
}
} // namespace FieldLinesCompChoices
