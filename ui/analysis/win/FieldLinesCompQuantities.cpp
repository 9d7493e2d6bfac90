/*
 * Refills a combo box with the quantities that fit a component kind, replacing what was there and
 * leaving the selection to the caller.
 */
#include "FieldLinesCompQuantities.h"

#include "PellwickResource.h"

namespace FieldLinesCompQuantities
{
void Fill(CComboBox& combo, int nComponentKind, BOOL bExtra)
{
    combo.ResetContent();
    if (nComponentKind == 0 || nComponentKind == 1)
    {
        CString potential;
        potential.LoadString(IDS_ANALYSIS_FL_POTENTIAL);
        CString field;
        field.LoadString(IDS_ANALYSIS_FL_FIELD);
        combo.AddString(potential + " (V)");
        combo.AddString(field + (nComponentKind == 0 ? " (Ex)" : " (Er)"));
        combo.AddString(field + (nComponentKind == 0 ? " (Ey)" : " (Ez)"));
        combo.AddString(field + " (Em)");
    }
    // In an unsorted box the extra item has index 4 after the four field items, but index 0 for
    // other kinds.
    if (bExtra)
    {
        CString extra;
        extra.LoadString(IDS_ANALYSIS_FL_EXTRA_QUANTITY);
        combo.AddString(extra);
    }
}
} // namespace FieldLinesCompQuantities
