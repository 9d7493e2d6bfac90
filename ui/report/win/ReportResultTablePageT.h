#pragma once

#include "ReportResultTablePage.h"

#include <iterator>

// The table page bound to a table of one family; the family's controls and rows are TPages::kTable and kRows.
template <class TTable, class TPages>
class CReportResultTablePageT : public CReportResultTablePage
{
public:
    CReportResultTablePageT()
        : CReportResultTablePage(TPages::kTable, TPages::kRows, static_cast<int>(std::size(TPages::kRows))),
          m_pItem(nullptr)
    {
    }

    TTable* m_pItem;

protected:
    CFEMInterfaceReportTable* GetTable() const override { return m_pItem; }
};
