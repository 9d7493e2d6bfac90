/*
 * Declares a set of display settings with public fields that can be archived, reset and compared
 * as a whole.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// Display of computed field lines.
class PELLWICK_API CFEMInterfaceFieldLinesCompShowData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceFieldLinesCompShowData)

public:
    CFEMInterfaceFieldLinesCompShowData();
    explicit CFEMInterfaceFieldLinesCompShowData(const CFEMInterfaceFieldLinesCompShowData* other);
    ~CFEMInterfaceFieldLinesCompShowData() override;

    CFEMInterfaceFieldLinesCompShowData& operator=(const CFEMInterfaceFieldLinesCompShowData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    // Gives 1 when all five fields match and 0 otherwise; the operators below test for that 1.
    int Compare(const CFEMInterfaceFieldLinesCompShowData& other) const;

    int m_nShow;
    int m_nDisplay;
    int m_nShowMode;
    int m_nCount;
    double m_dThreshold;  // field strength

private:
    // With by-value copying deleted, a new copy is made through the pointer constructor and an
    // existing object is filled by assignment.
    CFEMInterfaceFieldLinesCompShowData(const CFEMInterfaceFieldLinesCompShowData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceFieldLinesCompShowData& a, const CFEMInterfaceFieldLinesCompShowData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceFieldLinesCompShowData& a, const CFEMInterfaceFieldLinesCompShowData& b);
