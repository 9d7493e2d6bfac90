/*
 * Keeps the report choices of the field-line computation: whether to create a report, its file,
 * and a switch and column mask for each of two tables. Assignment, archiving and comparison cover
 * all six fields, and the pointer constructor and operators build on them.
 */
#include "FEMInterfaceFieldLinesCompReportData.h"

IMPLEMENT_SERIAL(CFEMInterfaceFieldLinesCompReportData, CObject, 1)

CFEMInterfaceFieldLinesCompReportData::CFEMInterfaceFieldLinesCompReportData()
    : m_nCreateReport(0)
    , m_nTotalTable(1)
    , m_nTotalColumns(63)
    , m_nSingleTable(1)
    , m_nSingleColumns(510)
{
}

// Delegation fills the fields first, so null yields a usable object with an empty file name.
CFEMInterfaceFieldLinesCompReportData::CFEMInterfaceFieldLinesCompReportData(const CFEMInterfaceFieldLinesCompReportData* other)
    : CFEMInterfaceFieldLinesCompReportData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceFieldLinesCompReportData::~CFEMInterfaceFieldLinesCompReportData()
{
}

CFEMInterfaceFieldLinesCompReportData& CFEMInterfaceFieldLinesCompReportData::operator=(const CFEMInterfaceFieldLinesCompReportData& other)
{
    if (this == &other)
        return *this;
    m_nCreateReport = other.m_nCreateReport;
    m_strReportFile = other.m_strReportFile;
    m_nTotalTable = other.m_nTotalTable;
    m_nTotalColumns = other.m_nTotalColumns;
    m_nSingleTable = other.m_nSingleTable;
    m_nSingleColumns = other.m_nSingleColumns;
    return *this;
}

// The file name sits between integers and has a variable length, so reading in another order would
// misplace everything after it.
void CFEMInterfaceFieldLinesCompReportData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nCreateReport;
        ar << m_strReportFile;
        ar << m_nTotalTable;
        ar << m_nTotalColumns;
        ar << m_nSingleTable;
        ar << m_nSingleColumns;
    }
    else
    {
        ar >> m_nCreateReport;
        ar >> m_strReportFile;
        ar >> m_nTotalTable;
        ar >> m_nTotalColumns;
        ar >> m_nSingleTable;
        ar >> m_nSingleColumns;
    }
}

void CFEMInterfaceFieldLinesCompReportData::SetDefault()
{
    m_nCreateReport = 0;
    m_strReportFile.Empty();
    m_nTotalTable = 1;
    // Sets bits 0-7, all eight columns: 1 + 2 + 4 + ... + 128 = 255.
    m_nTotalColumns = 255;
    m_nSingleTable = 1;
    // One column more than the summary: bits 0-8 give 511.
    m_nSingleColumns = 511;
}

// File names are compared as plain strings, so two spellings of the same path count as different.
int CFEMInterfaceFieldLinesCompReportData::Compare(const CFEMInterfaceFieldLinesCompReportData& other) const
{
    if (m_nCreateReport != other.m_nCreateReport ||
        m_strReportFile != other.m_strReportFile ||
        m_nTotalTable != other.m_nTotalTable ||
        m_nTotalColumns != other.m_nTotalColumns ||
        m_nSingleTable != other.m_nSingleTable ||
        m_nSingleColumns != other.m_nSingleColumns)
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceFieldLinesCompReportData& a, const CFEMInterfaceFieldLinesCompReportData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceFieldLinesCompReportData& a, const CFEMInterfaceFieldLinesCompReportData& b)
{
    return a.Compare(b) != 1;
}
