/*
 * Holds a project's two texts and two timestamps and handles their defaults, copying, archiving
 * and comparison. Default times come through CurrentTime, which asks a replaceable function kept
 * in one file-level pointer, so a replaced clock affects every instance constructed or reset
 * afterwards. Install a replacement before constructing objects whose times must be predictable.
 */
#include "FEMInterfaceProjectPropertyData.h"

IMPLEMENT_SERIAL(CFEMInterfaceProjectPropertyData, CObject, 1)

namespace
{
CFEMInterfaceProjectPropertyData::TimeSource CurrentTimeSource = nullptr;
}

CFEMInterfaceProjectPropertyData::CFEMInterfaceProjectPropertyData()
{
    SetDefault();
}

CFEMInterfaceProjectPropertyData::CFEMInterfaceProjectPropertyData(const CFEMInterfaceProjectPropertyData* other)
{
    if (other)
        *this = *other;
    else
        SetDefault();
}

CFEMInterfaceProjectPropertyData::~CFEMInterfaceProjectPropertyData()
{
}

CFEMInterfaceProjectPropertyData& CFEMInterfaceProjectPropertyData::operator=(
    const CFEMInterfaceProjectPropertyData& other)
{
    m_strText1 = other.m_strText1;
    m_strText2 = other.m_strText2;
    m_CreateTime = other.m_CreateTime;
    m_SaveTime = other.m_SaveTime;
    return *this;
}

void CFEMInterfaceProjectPropertyData::Serialize(CArchive& ar)
{
    // The stream holds bare values without field names, so the loading order must match the
    // storing order exactly.
    if (ar.IsStoring())
        ar << m_strText1 << m_strText2 << m_CreateTime << m_SaveTime;
    else
        ar >> m_strText1 >> m_strText2 >> m_CreateTime >> m_SaveTime;
}

void CFEMInterfaceProjectPropertyData::SetDefault()
{
    m_strText1.Empty();
    m_strText2.Empty();
    // The clock is read once and the result copied, so both times are equal even if a second ticks
    // over meanwhile.
    m_CreateTime = CurrentTime();
    m_SaveTime = m_CreateTime;
}

int CFEMInterfaceProjectPropertyData::Compare(const CFEMInterfaceProjectPropertyData& other) const
{
    if (m_strText1 != other.m_strText1 || m_strText2 != other.m_strText2)
        return 0;
    // Times count too: two objects with the same texts but different save times are unequal.
    return m_CreateTime == other.m_CreateTime && m_SaveTime == other.m_SaveTime ? 1 : 0;
}

void CFEMInterfaceProjectPropertyData::SetTimeSource(TimeSource source)
{
    CurrentTimeSource = source;
}

CTime CFEMInterfaceProjectPropertyData::CurrentTime()
{
    return CurrentTimeSource ? CurrentTimeSource() : CTime::GetCurrentTime();
}

bool operator==(const CFEMInterfaceProjectPropertyData& a, const CFEMInterfaceProjectPropertyData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceProjectPropertyData& a, const CFEMInterfaceProjectPropertyData& b)
{
    return a.Compare(b) != 1;
}
