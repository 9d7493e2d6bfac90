/*
 * Turns a bit set into check rows and back; row i of the list stands for rows[i] in both
 * directions, so the list must keep its insertion order.
 */
#include "ReportColumnRows.h"

#include "win/ReportOptionList.h"

namespace ReportColumnRows
{
void Fill(CZeltListCtrl& list, const ReportColumnRow* rows, int count, int columns)
{
    ReportOptionList::SetUp(list);
    for (int i = 0; i < count; ++i)
        ReportOptionList::AddRow(list, rows[i].text, (columns & rows[i].bit) != 0);
    ReportOptionList::FitColumn(list);
}

int Collect(CZeltListCtrl& list, const ReportColumnRow* rows, int count)
{
    // With bits 1, 2 and 4 and the first and third rows checked, the result is 5.
    int columns = 0;
    for (int i = 0; i < count && i < list.GetItemCount(); ++i)
        if (list.GetCheck(i))
            columns |= rows[i].bit;
    return columns;
}
} // namespace ReportColumnRows
