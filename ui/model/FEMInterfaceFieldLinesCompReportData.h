/*
 * Declares the report part of the field-line settings, with public switches, masks and a file
 * name, and the usual copy, archive and compare operations.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// Report of the field-line computation: the summary and the per-line table with their
// column masks.
class PELLWICK_API CFEMInterfaceFieldLinesCompReportData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceFieldLinesCompReportData)

public:
    CFEMInterfaceFieldLinesCompReportData();
    explicit CFEMInterfaceFieldLinesCompReportData(const CFEMInterfaceFieldLinesCompReportData* other);
    ~CFEMInterfaceFieldLinesCompReportData() override;

    CFEMInterfaceFieldLinesCompReportData& operator=(const CFEMInterfaceFieldLinesCompReportData& other);

    void Serialize(CArchive& ar) override;

    // Switches the report off and clears the file name, but turns both tables on with all their
    // columns.
    void SetDefault();
    int Compare(const CFEMInterfaceFieldLinesCompReportData& other) const;

    int m_nCreateReport;
    CString m_strReportFile;
    int m_nTotalTable;
    // Each set bit selects a column; 63, for example, selects bits 0-5.
    int m_nTotalColumns;  // bits 0-7
    int m_nSingleTable;
    int m_nSingleColumns;  // bits 0-8

private:
    // Deleted; use assignment or the pointer constructor to duplicate the settings.
    CFEMInterfaceFieldLinesCompReportData(const CFEMInterfaceFieldLinesCompReportData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceFieldLinesCompReportData& a, const CFEMInterfaceFieldLinesCompReportData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceFieldLinesCompReportData& a, const CFEMInterfaceFieldLinesCompReportData& b);
