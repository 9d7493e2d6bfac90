/*
 * Declares the archivable holder of one calculation choice, with the same set of operations as the
 * other parts of the field-line settings.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// The calculation choice of the field-line computation.
class PELLWICK_API CFEMInterfaceFieldLinesCompCalcData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceFieldLinesCompCalcData)

public:
    // Needed by the serial macros, which create an object before its contents are read.
    CFEMInterfaceFieldLinesCompCalcData();
    // Explicit, so a pointer is not silently converted to a settings object; null gives the
    // defaults.
    explicit CFEMInterfaceFieldLinesCompCalcData(const CFEMInterfaceFieldLinesCompCalcData* other);
    ~CFEMInterfaceFieldLinesCompCalcData() override;

    CFEMInterfaceFieldLinesCompCalcData& operator=(const CFEMInterfaceFieldLinesCompCalcData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceFieldLinesCompCalcData& other) const;

    int m_nCalc;

private:
    // Passing by value is ruled out; copy by assignment or through the pointer constructor.
    CFEMInterfaceFieldLinesCompCalcData(const CFEMInterfaceFieldLinesCompCalcData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceFieldLinesCompCalcData& a, const CFEMInterfaceFieldLinesCompCalcData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceFieldLinesCompCalcData& a, const CFEMInterfaceFieldLinesCompCalcData& b);
