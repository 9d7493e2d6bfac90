/*
 * Declares the colour map settings as plain public integers, with methods that treat all five as
 * one value.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// Colour map of a result quantity.
class PELLWICK_API CFEMInterfaceSurfacePlotData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceSurfacePlotData)

public:
    CFEMInterfaceSurfacePlotData();
    explicit CFEMInterfaceSurfacePlotData(const CFEMInterfaceSurfacePlotData* other);
    ~CFEMInterfaceSurfacePlotData() override;

    CFEMInterfaceSurfacePlotData& operator=(const CFEMInterfaceSurfacePlotData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceSurfacePlotData& other) const;

    // None of these integers is range-checked on assignment or loading, so code that uses one as
    // an index must check it first.
    int m_nShow;
    int m_nTaskType;
    int m_nQuantity;
    int m_nPalette;
    int m_nShow2;

private:
    // Copies are made through the pointer constructor or by assignment; passing the object by
    // value does not compile.
    CFEMInterfaceSurfacePlotData(const CFEMInterfaceSurfacePlotData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceSurfacePlotData& a, const CFEMInterfaceSurfacePlotData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceSurfacePlotData& a, const CFEMInterfaceSurfacePlotData& b);
