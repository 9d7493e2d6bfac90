/*
 * Implements the record for one field line: its name, its numbers and a pointer to the line
 * itself. Copies go through operator=, so both copy constructors follow whatever it copies. Only
 * part of the record is archived; the pointer is neither written nor read.
 */
#include "FEMInterfaceFieldLinesCompTypeData.h"

IMPLEMENT_SERIAL(CFEMInterfaceFieldLinesCompTypeData, CObject, 1)

CFEMInterfaceFieldLinesCompTypeData::CFEMInterfaceFieldLinesCompTypeData()
    : m_nFirst(0)
    , m_nSecond(1)
    , m_nShown(0)
    , m_nValue(0)
    , m_pFieldLine(nullptr)
{
}

CFEMInterfaceFieldLinesCompTypeData::CFEMInterfaceFieldLinesCompTypeData(const CString& name, int first,
                                                                         int second, int shown, UINT value,
                                                                         CFEMFieldLine* fieldLine)
    : m_strName(name)
    , m_nFirst(first)
    , m_nSecond(second)
    , m_nShown(shown)
    , m_nValue(value)
    , m_pFieldLine(fieldLine)
{
}

// A null pointer leaves the defaults: second int 1, other numbers 0, no field line.
CFEMInterfaceFieldLinesCompTypeData::CFEMInterfaceFieldLinesCompTypeData(
    const CFEMInterfaceFieldLinesCompTypeData* other)
    : CFEMInterfaceFieldLinesCompTypeData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceFieldLinesCompTypeData::CFEMInterfaceFieldLinesCompTypeData(
    const CFEMInterfaceFieldLinesCompTypeData& other)
    : CFEMInterfaceFieldLinesCompTypeData()
{
    *this = other;
}

CFEMInterfaceFieldLinesCompTypeData::~CFEMInterfaceFieldLinesCompTypeData()
{
}

// Copies the pointer, not the field line, so both records then refer to the same object.
CFEMInterfaceFieldLinesCompTypeData& CFEMInterfaceFieldLinesCompTypeData::operator=(
    const CFEMInterfaceFieldLinesCompTypeData& other)
{
    m_strName = other.m_strName;
    m_nFirst = other.m_nFirst;
    m_nSecond = other.m_nSecond;
    m_nShown = other.m_nShown;
    m_nValue = other.m_nValue;
    m_pFieldLine = other.m_pFieldLine;
    return *this;
}

void CFEMInterfaceFieldLinesCompTypeData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strName << m_nFirst << m_nShown;
    else
        ar >> m_strName >> m_nFirst >> m_nShown;
    // When loading, this replaces the shown value just read. That value must still be read,
    // because it occupies a place in the archive before whatever follows.
    m_nSecond = 1;
    m_nShown = 0;
    m_nValue = 0;
}

void CFEMInterfaceFieldLinesCompTypeData::SetDefault()
{
}
