/*
 * Declares a small archivable settings object with public integer fields and value comparison.
 * Copies are made by assignment or from a pointer, since the copy constructor is deleted.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// Advanced settings of the field-line computation.
class PELLWICK_API CFEMInterfaceFieldLinesCompAdvancedData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceFieldLinesCompAdvancedData)

public:
    // Serial creation by class name needs this constructor; Serialize then fills the object.
    CFEMInterfaceFieldLinesCompAdvancedData();
    // Accepts null, which gives the default settings.
    explicit CFEMInterfaceFieldLinesCompAdvancedData(const CFEMInterfaceFieldLinesCompAdvancedData* other);
    ~CFEMInterfaceFieldLinesCompAdvancedData() override;

    CFEMInterfaceFieldLinesCompAdvancedData& operator=(const CFEMInterfaceFieldLinesCompAdvancedData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    // Returns 1 for equal and 0 for different, not an ordering.
    int Compare(const CFEMInterfaceFieldLinesCompAdvancedData& other) const;

    int m_nTaskType;  // 0 plane, 1 axial symmetry
    int m_nQuantity;  // contour quantity
    int m_nShowContour;
    int m_nOptions;  // bits 0-2
    int m_nSpare;

private:
    CFEMInterfaceFieldLinesCompAdvancedData(const CFEMInterfaceFieldLinesCompAdvancedData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceFieldLinesCompAdvancedData& a, const CFEMInterfaceFieldLinesCompAdvancedData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceFieldLinesCompAdvancedData& a, const CFEMInterfaceFieldLinesCompAdvancedData& b);
