/*
 * Sets up, copies and resets a set of unit coefficients; with all of them at 1.0, multiplying by a
 * coefficient changes nothing.
 */
#include "FEMGlobalUnitsData.h"

CFEMGlobalUnitsData::CFEMGlobalUnitsData()
{
    SetDefault();
}

CFEMGlobalUnitsData::CFEMGlobalUnitsData(const CFEMGlobalUnitsData& other) = default;

CFEMGlobalUnitsData::CFEMGlobalUnitsData(const CFEMGlobalUnitsData* other)
{
    // A null source gives the defaults, so the fields, which have no initialisers of their own,
    // are set on either path.
    if (other)
        *this = *other;
    else
        SetDefault();
}

CFEMGlobalUnitsData::~CFEMGlobalUnitsData()
{
}

CFEMGlobalUnitsData& CFEMGlobalUnitsData::operator=(const CFEMGlobalUnitsData& other) = default;

void CFEMGlobalUnitsData::SetDefault()
{
    AngleUnitsCoef = 1.0;
    CapacitanceUnitsCoef = 1.0;
    ChargeUnitsCoef = 1.0;
    CurrentUnitsCoef = 1.0;
    InductanceUnitsCoef = 1.0;
    LengthUnitsCoef = 1.0;
    ResistanceUnitsCoef = 1.0;
    TemperatureUnitsCoef = 1.0;
    VoltageUnitsCoef = 1.0;
}
