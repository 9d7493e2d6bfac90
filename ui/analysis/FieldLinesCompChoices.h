#pragma once

#include "FEMInterfaceFieldLinesCompMainData.h"
#include "PellwickExport.h"

// Choices of the field-line computation pages that need no window: the method list
// of the coefficient page, the controls a show mode enables, start entries by name.
namespace FieldLinesCompChoices
{
// List position of a stored method number; the list holds the first method always,
// the first optional method with bMethod1 and the second with bMethod2.
PELLWICK_API int MethodToPosition(int nMethod, int bMethod1, int bMethod2);
// The stored method number of a list position.
PELLWICK_API int PositionToMethod(int nPosition, int bMethod1, int bMethod2);
// Show modes 1 (value) and 2, 3 (count) enable their edits; mode 0 neither.
PELLWICK_API bool ShowModeEnablesValue(int nMode);
PELLWICK_API bool ShowModeEnablesCount(int nMode);
// The first entry whose boundary name equals the name byte for byte; -1 when none.
PELLWICK_API int FindEntry(const CFEMInterfaceFieldLinesCompMainData& data, const CString& name);
} // namespace FieldLinesCompChoices
