/*
 * Holds the settings of one wedge boundary as a serializable object: a label, two integer switches
 * and two offsets. The accessors read and write the public fields directly with no range check, so
 * going through them or through the fields has the same effect.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// A boundary of the wedge analysis with its inner and outer wedge and their offsets.
class PELLWICK_API CFEMInterfaceWedgeData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceWedgeData)

public:
    CFEMInterfaceWedgeData();
    // Explicit, so that a pointer is not silently converted into a temporary object where a
    // reference is expected.
    explicit CFEMInterfaceWedgeData(const CFEMInterfaceWedgeData* other);
    CFEMInterfaceWedgeData(const CFEMInterfaceWedgeData& other);
    ~CFEMInterfaceWedgeData() override;

    CFEMInterfaceWedgeData& operator=(const CFEMInterfaceWedgeData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceWedgeData& other) const;

    CString GetBoundLabel() const { return m_strBoundLabel; }
    void SetBoundLabel(const CString& value) { m_strBoundLabel = value; }
    int IsEnabledInnerWedge() const { return m_nInnerWedge; }
    void EnableInnerWedge(int value) { m_nInnerWedge = value; }
    int IsEnabledOuterWedge() const { return m_nOuterWedge; }
    void EnableOuterWedge(int value) { m_nOuterWedge = value; }
    double GetInnerOffset() const { return m_dInnerOffset; }
    void SetInnerOffset(double value) { m_dInnerOffset = value; }
    double GetOuterOffset() const { return m_dOuterOffset; }
    void SetOuterOffset(double value) { m_dOuterOffset = value; }

    CString m_strBoundLabel;
    // EnableInnerWedge stores its argument unchanged, so a 2 is read back as 2; test for nonzero,
    // not for 1.
    int m_nInnerWedge;
    int m_nOuterWedge;
    double m_dInnerOffset;
    double m_dOuterOffset;
};

PELLWICK_API bool operator==(const CFEMInterfaceWedgeData& a, const CFEMInterfaceWedgeData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceWedgeData& a, const CFEMInterfaceWedgeData& b);
