#pragma once

#include "OrvCore.h"

// Small serializable classes for the archive tests. Every instance is
// counted, so a test can see that a failed read left nothing behind.
class CArchiveTestRecord : public CObject
{
    DECLARE_SERIAL(CArchiveTestRecord)
public:
    CArchiveTestRecord();
    ~CArchiveTestRecord() override;

    // LONG value, double, string, then the owned child by strict tag.
    void Serialize(CArchive& ar) override;

    LONG m_nValue;
    double m_dValue;
    CString m_strName;
    CArchiveTestRecord* m_pChild; // owned

    static int s_nLive;
};

class CArchiveTestDerived : public CArchiveTestRecord
{
    DECLARE_SERIAL(CArchiveTestDerived)
public:
    CArchiveTestDerived();
    ~CArchiveTestDerived() override;

    // The base, then one more LONG.
    void Serialize(CArchive& ar) override;

    LONG m_nExtra;
};

class CArchiveTestOther : public CObject
{
    DECLARE_SERIAL(CArchiveTestOther)
public:
    CArchiveTestOther();
    explicit CArchiveTestOther(LONG nValue);
    ~CArchiveTestOther() override;

    // One LONG.
    void Serialize(CArchive& ar) override;

    LONG m_nValue;

    static int s_nLive;
};

// Refers to an object it does not own (a back-reference in the archive).
class CArchiveTestReference : public CObject
{
    DECLARE_SERIAL(CArchiveTestReference)
public:
    CArchiveTestReference();
    ~CArchiveTestReference() override;

    void Serialize(CArchive& ar) override;

    CObject* m_pTarget; // not owned
};
