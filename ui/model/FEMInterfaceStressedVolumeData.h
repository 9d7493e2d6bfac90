/*
 * Declares a copyable entry for one boundary, with accessors that pass values straight to the
 * public fields. No accessor checks or notifies, so using a field directly has the same effect as
 * using its accessor.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// A boundary of the stressed-volume analysis, optionally trimmed to a rectangle.
// The shown switch is neither stored nor compared; storing or loading sets it to 1.
class PELLWICK_API CFEMInterfaceStressedVolumeData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceStressedVolumeData)

public:
    CFEMInterfaceStressedVolumeData();
    explicit CFEMInterfaceStressedVolumeData(const CFEMInterfaceStressedVolumeData* other);
    // A public copy constructor lets entries be held by value in a container; it copies the
    // visibility switch too, unlike an archive round trip.
    CFEMInterfaceStressedVolumeData(const CFEMInterfaceStressedVolumeData& other);
    ~CFEMInterfaceStressedVolumeData() override;

    CFEMInterfaceStressedVolumeData& operator=(const CFEMInterfaceStressedVolumeData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceStressedVolumeData& other) const;

    CString GetBoundLabel() const { return m_strBoundLabel; }
    void SetBoundLabel(const CString& value) { m_strBoundLabel = value; }
    int IsEnabledTrim() const { return m_nTrim; }
    // The value is kept as given, not reduced to 0 or 1: EnableTrim(2) makes IsEnabledTrim return
    // 2, and Compare treats that as different from 1.
    void EnableTrim(int value) { m_nTrim = value; }
    double GetLeftBound() const { return m_dLeftBound; }
    // No setter orders the bounds, so a left bound greater than the right one is stored unchanged.
    void SetLeftBound(double value) { m_dLeftBound = value; }
    double GetRightBound() const { return m_dRightBound; }
    void SetRightBound(double value) { m_dRightBound = value; }
    double GetBottomBound() const { return m_dBottomBound; }
    void SetBottomBound(double value) { m_dBottomBound = value; }
    double GetTopBound() const { return m_dTopBound; }
    void SetTopBound(double value) { m_dTopBound = value; }
    int IsStressedVolumeVisible() const { return m_nShown; }
    // Changing this leaves Compare unaffected, so an entry that differs only here still equals its
    // copy.
    void ShowStressedVolume(int value) { m_nShown = value; }

    CString m_strBoundLabel;
    int m_nTrim;
    double m_dLeftBound;
    double m_dRightBound;
    double m_dBottomBound;
    double m_dTopBound;
    int m_nShown;
};

PELLWICK_API bool operator==(const CFEMInterfaceStressedVolumeData& a, const CFEMInterfaceStressedVolumeData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceStressedVolumeData& a, const CFEMInterfaceStressedVolumeData& b);
