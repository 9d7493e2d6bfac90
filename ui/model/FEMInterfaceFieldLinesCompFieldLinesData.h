/*
 * Declares the entry type for one start boundary, a value type that can be archived, copied and
 * compared. The accessors only read and write the public fields, so values set either way are the
 * same.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// A boundary field lines start from, by label, with the start option and step.
class PELLWICK_API CFEMInterfaceFieldLinesCompFieldLinesData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceFieldLinesCompFieldLinesData)

public:
    CFEMInterfaceFieldLinesCompFieldLinesData();
    explicit CFEMInterfaceFieldLinesCompFieldLinesData(const CFEMInterfaceFieldLinesCompFieldLinesData* other);
    // Lets the main data keep entries in a vector and append them with push_back.
    CFEMInterfaceFieldLinesCompFieldLinesData(const CFEMInterfaceFieldLinesCompFieldLinesData& other);
    ~CFEMInterfaceFieldLinesCompFieldLinesData() override;

    CFEMInterfaceFieldLinesCompFieldLinesData& operator=(const CFEMInterfaceFieldLinesCompFieldLinesData& other);

    void Serialize(CArchive& ar) override;

    int Compare(const CFEMInterfaceFieldLinesCompFieldLinesData& other) const;

    // Returns its own string object; changing it does not alter the entry.
    CString GetBoundLabel() const { return m_strBoundLabel; }
    void SetBoundLabel(const CString& value) { m_strBoundLabel = value; }
    int GetBoundType() const { return m_nBoundType; }
    // Stores the value unchecked; keeping it within the start options is up to the caller.
    void SetBoundType(int value) { m_nBoundType = value; }
    double GetBoundDelta() const { return m_dBoundDelta; }
    void SetBoundDelta(double value) { m_dBoundDelta = value; }

    CString m_strBoundLabel;
    int m_nBoundType;  // start option 0-7
    double m_dBoundDelta;  // step in the length unit
};

PELLWICK_API bool operator==(const CFEMInterfaceFieldLinesCompFieldLinesData& a, const CFEMInterfaceFieldLinesCompFieldLinesData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceFieldLinesCompFieldLinesData& a, const CFEMInterfaceFieldLinesCompFieldLinesData& b);
