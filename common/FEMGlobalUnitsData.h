/*
 * Holds one plain multiplier per physical quantity, with a getter and a setter for each, and does
 * no conversion arithmetic of its own. Construction either resets the set to 1.0 or copies another
 * set whole. The coefficients are independent, so changing one leaves the others as they were.
 */
#pragma once

#include "BasaltoExport.h"

// Unit coefficients of a model: the size of each selected unit in the base unit
// of its quantity (millimetres give a length coefficient of 0.001).
// Field order is the storage order of the results database.
class BASALTO_API CFEMGlobalUnitsData
{
public:
    CFEMGlobalUnitsData();
    CFEMGlobalUnitsData(const CFEMGlobalUnitsData& other);
    // Null is accepted and gives the defaults. The constructor is not explicit, so a pointer
    // converts silently where an object is expected.
    CFEMGlobalUnitsData(const CFEMGlobalUnitsData* other);
    virtual ~CFEMGlobalUnitsData();

    CFEMGlobalUnitsData& operator=(const CFEMGlobalUnitsData& other);

    void SetDefault();

    double GetAngleUnitsCoef() const { return AngleUnitsCoef; }
    double GetCapacitanceUnitsCoef() const { return CapacitanceUnitsCoef; }
    double GetChargeUnitsCoef() const { return ChargeUnitsCoef; }
    double GetCurrentUnitsCoef() const { return CurrentUnitsCoef; }
    double GetInductanceUnitsCoef() const { return InductanceUnitsCoef; }
    double GetLengthUnitsCoef() const { return LengthUnitsCoef; }
    double GetResistanceUnitsCoef() const { return ResistanceUnitsCoef; }
    double GetTemperatureUnitsCoef() const { return TemperatureUnitsCoef; }
    double GetVoltageUnitsCoef() const { return VoltageUnitsCoef; }

    // Values are stored unchecked: a zero or negative coefficient is kept as given.
    void SetAngleUnitsCoef(double value) { AngleUnitsCoef = value; }
    void SetCapacitanceUnitsCoef(double value) { CapacitanceUnitsCoef = value; }
    void SetChargeUnitsCoef(double value) { ChargeUnitsCoef = value; }
    void SetCurrentUnitsCoef(double value) { CurrentUnitsCoef = value; }
    void SetInductanceUnitsCoef(double value) { InductanceUnitsCoef = value; }
    void SetLengthUnitsCoef(double value) { LengthUnitsCoef = value; }
    void SetResistanceUnitsCoef(double value) { ResistanceUnitsCoef = value; }
    void SetTemperatureUnitsCoef(double value) { TemperatureUnitsCoef = value; }
    void SetVoltageUnitsCoef(double value) { VoltageUnitsCoef = value; }

    // No field has an initialiser here; a new constructor must set all nine, as SetDefault does,
    // or they stay indeterminate.
    double AngleUnitsCoef;
    double CapacitanceUnitsCoef;
    double ChargeUnitsCoef;
    double CurrentUnitsCoef;
    double InductanceUnitsCoef;
    double LengthUnitsCoef;
    double ResistanceUnitsCoef;
    double TemperatureUnitsCoef;
    double VoltageUnitsCoef;
};
