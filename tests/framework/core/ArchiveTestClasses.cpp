/*
 * Gives the archive tests objects whose stored bytes are simple to write out by hand. Serialize
 * works in both directions, so its storing and loading branches must keep the same field order.
 * Constructors and destructors keep s_nLive up to date, and derived records count in the base's
 * total.
 */
#include "ArchiveTestClasses.h"

IMPLEMENT_SERIAL(CArchiveTestRecord, CObject, 1)
IMPLEMENT_SERIAL(CArchiveTestDerived, CArchiveTestRecord, 1)
IMPLEMENT_SERIAL(CArchiveTestOther, CObject, 1)
IMPLEMENT_SERIAL(CArchiveTestReference, CObject, 1)

int CArchiveTestRecord::s_nLive = 0;
int CArchiveTestOther::s_nLive = 0;

CArchiveTestRecord::CArchiveTestRecord() : m_nValue(0), m_dValue(0.0), m_pChild(nullptr)
{
    ++s_nLive;
}

CArchiveTestRecord::~CArchiveTestRecord()
{
    delete m_pChild;
    --s_nLive;
}

void CArchiveTestRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nValue << m_dValue << m_strName << m_pChild;
    } else {
        ar >> m_nValue >> m_dValue >> m_strName;
        // Loads into a local first: if reading the child throws, m_pChild still holds the old
        // child for the destructor.
        CArchiveTestRecord* pChild = nullptr;
        ar >> pChild;
        delete m_pChild;
        m_pChild = pChild;
    }
}

CArchiveTestDerived::CArchiveTestDerived() : m_nExtra(0) {}

CArchiveTestDerived::~CArchiveTestDerived() = default;

void CArchiveTestDerived::Serialize(CArchive& ar)
{
    CArchiveTestRecord::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nExtra;
    else
        ar >> m_nExtra;
}

// Delegates, so the count goes up once.
CArchiveTestOther::CArchiveTestOther() : CArchiveTestOther(0) {}

CArchiveTestOther::CArchiveTestOther(LONG nValue) : m_nValue(nValue)
{
    ++s_nLive;
}

CArchiveTestOther::~CArchiveTestOther()
{
    --s_nLive;
}

void CArchiveTestOther::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_nValue;
    else
        ar >> m_nValue;
}

CArchiveTestReference::CArchiveTestReference() : m_pTarget(nullptr) {}

CArchiveTestReference::~CArchiveTestReference() = default;

void CArchiveTestReference::Serialize(CArchive& ar)
{
    // Loading asks for a CArchiveTestOther, although m_pTarget could point at any CObject.
    if (ar.IsStoring())
        ar << m_pTarget;
    else
        m_pTarget = ar.ReadObject(RUNTIME_CLASS(CArchiveTestOther));
}
