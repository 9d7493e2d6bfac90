/*
 * Keeps, for eleven physical quantities, which unit is selected and what the selectable units are
 * called, and hands out names and SI factors by index. Each quantity has the same parts: a
 * selection index, a name array and four getters for count, default index, name and factor. The
 * private helpers take the quantity as a number instead, so one routine can serve several
 * quantities. Selection and names are separate state: an object made by copying has a selection
 * but needs LoadUnitsString before its names can be shown.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMGlobalUnitsData.h"

// The unit chosen for each of eleven quantities, with every selectable unit's name and
// factor to the SI unit (value in SI = value x factor). Index -1 in a getter means the
// selected unit; an index out of range gives the quantity's fallback unit.
class PELLWICK_API CFEMInterfaceGlobalUnitsData : public CObject
{
    // The archive creates objects through the constructor without arguments; the default
    // loadStrings = 1 supplies it, so objects made that way ask for their names at once.
    DECLARE_SERIAL(CFEMInterfaceGlobalUnitsData)

public:
    // loadStrings != 0: the unit names are loaded at once; else they stay empty.
    explicit CFEMInterfaceGlobalUnitsData(int loadStrings = 1);
    // Copy the selection only; the names of the new object stay empty.
    CFEMInterfaceGlobalUnitsData(const CFEMInterfaceGlobalUnitsData& other);
    // Explicit, so a pointer does not silently become a temporary object, for instance in a
    // comparison with ==.
    explicit CFEMInterfaceGlobalUnitsData(const CFEMInterfaceGlobalUnitsData* other);
    ~CFEMInterfaceGlobalUnitsData() override;

    // Copies the selection, not the names.
    CFEMInterfaceGlobalUnitsData& operator=(const CFEMInterfaceGlobalUnitsData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    // Needed before names are read from an object built with loadStrings 0 or by copying.
    void LoadUnitsString();
    int Compare(const CFEMInterfaceGlobalUnitsData& other) const;
    // The factors of the selected units of the model's nine quantities.
    CFEMGlobalUnitsData ConvertToSoltraneData() const;

    int GetAngleUnitsCount() const;
    int GetAngleUnitsDefaultIndex() const;
    CString GetAngleUnitsString(int index) const;
    // Multiply to reach SI, divide to leave it: with factors 0.001 and 0.01, 20 of the first unit
    // is 20 x 0.001 / 0.01 = 2 of the second.
    double GetAngleUnitsCoef(int index) const;
    int GetCapacitanceUnitsCount() const;
    int GetCapacitanceUnitsDefaultIndex() const;
    CString GetCapacitanceUnitsString(int index) const;
    double GetCapacitanceUnitsCoef(int index) const;
    int GetChargeUnitsCount() const;
    int GetChargeUnitsDefaultIndex() const;
    CString GetChargeUnitsString(int index) const;
    double GetChargeUnitsCoef(int index) const;
    int GetCurrentUnitsCount() const;
    int GetCurrentUnitsDefaultIndex() const;
    CString GetCurrentUnitsString(int index) const;
    double GetCurrentUnitsCoef(int index) const;
    int GetFluxUnitsCount() const;
    int GetFluxUnitsDefaultIndex() const;
    CString GetFluxUnitsString(int index) const;
    double GetFluxUnitsCoef(int index) const;
    int GetInductanceUnitsCount() const;
    int GetInductanceUnitsDefaultIndex() const;
    CString GetInductanceUnitsString(int index) const;
    double GetInductanceUnitsCoef(int index) const;
    int GetInductionUnitsCount() const;
    int GetInductionUnitsDefaultIndex() const;
    CString GetInductionUnitsString(int index) const;
    double GetInductionUnitsCoef(int index) const;
    int GetLengthUnitsCount() const;
    int GetLengthUnitsDefaultIndex() const;
    CString GetLengthUnitsString(int index) const;
    double GetLengthUnitsCoef(int index) const;
    int GetResistanceUnitsCount() const;
    int GetResistanceUnitsDefaultIndex() const;
    CString GetResistanceUnitsString(int index) const;
    double GetResistanceUnitsCoef(int index) const;
    int GetTemperatureUnitsCount() const;
    int GetTemperatureUnitsDefaultIndex() const;
    CString GetTemperatureUnitsString(int index) const;
    // A pure factor carries no shift of the zero point, so a caller that needs one has to add it
    // itself.
    double GetTemperatureUnitsCoef(int index) const;
    int GetVoltageUnitsCount() const;
    int GetVoltageUnitsDefaultIndex() const;
    CString GetVoltageUnitsString(int index) const;
    double GetVoltageUnitsCoef(int index) const;

    // Public plain ints: an assignment is not range-checked. The range follows the quantity's name
    // array, here 0 to 1.
    int m_nAngleUnits;
    int m_nCapacitanceUnits;
    int m_nChargeUnits;
    int m_nCurrentUnits;
    int m_nFluxUnits;
    int m_nInductanceUnits;
    int m_nInductionUnits;
    int m_nLengthUnits;
    int m_nResistanceUnits;
    int m_nTemperatureUnits;
    int m_nVoltageUnits;

    // The array sizes differ between quantities, so an index valid for one, such as 4 for length,
    // may not exist for another, such as angle.
    CString m_strAngleUnits[2];
    CString m_strCapacitanceUnits[5];
    CString m_strChargeUnits[5];
    CString m_strCurrentUnits[5];
    CString m_strFluxUnits[2];
    CString m_strInductanceUnits[6];
    CString m_strInductionUnits[2];
    CString m_strLengthUnits[5];
    CString m_strResistanceUnits[6];
    CString m_strTemperatureUnits[2];
    CString m_strVoltageUnits[5];

private:
    // Values run from 0 (angle) to 10 (voltage), which makes QuantityCount 11. A quantity inserted
    // in the middle shifts those after it.
    enum Quantity
    {
        AngleQuantity,
        CapacitanceQuantity,
        ChargeQuantity,
        CurrentQuantity,
        FluxQuantity,
        InductanceQuantity,
        InductionQuantity,
        LengthQuantity,
        ResistanceQuantity,
        TemperatureQuantity,
        VoltageQuantity,
        QuantityCount
    };

    int Lookup(int quantity, int index) const;
    // The pointer carries no length; the caller must know how many names the quantity has.
    CString* Names(int quantity);
    const CString* Names(int quantity) const;
    // Returns a reference, so the selection can be changed through it; the const form gives only
    // the value.
    int& Selected(int quantity);
    int Selected(int quantity) const;
    CString UnitsString(int quantity, int index) const;
    double UnitsCoef(int quantity, int index) const;
};

PELLWICK_API bool operator==(const CFEMInterfaceGlobalUnitsData& a, const CFEMInterfaceGlobalUnitsData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceGlobalUnitsData& a, const CFEMInterfaceGlobalUnitsData& b);
