/*
 * Keeps the chosen unit for each physical quantity and supplies unit names and conversion factors.
 * A constant table describes the units, while the object holds only the selected indices and the
 * loaded names. The public getters for a single quantity pass its constant to UnitsString or
 * UnitsCoef, which both resolve the index through Lookup. Names stay empty until LoadUnitsString
 * has run, but factors are available at once.
 */
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceUnitsResource.h"

IMPLEMENT_SERIAL(CFEMInterfaceGlobalUnitsData, CObject, 1)

namespace
{
// Radians per degree: 180 degrees times this factor gives 3.1415926536.
const double DegreeFactor = 3.1415926536 * (1.0 / 180.0);

// Describes the units of one quantity; position i in factors and in stringIds means the same unit.
struct QuantityUnits
{
    // Number of entries in use, at most 6. The rest of both arrays is zero-filled and must not be
    // reached.
    int count;
    // Index that SetDefault selects.
    int defaultIndex;
    // Index that Lookup uses when the requested or selected one is out of range.
    int fallbackIndex;
    // Multiplier from the unit to the base unit of the table: a length of 25 mm is 25 * 1e-3 =
    // 0.025 m.
    double factors[6];
    // Resource ids of the unit names, read by LoadUnitsString.
    unsigned stringIds[6];
};

// In the order of the quantities: angle, capacitance, charge, current, flux, inductance,
// induction, length, resistance, temperature, voltage.
const QuantityUnits Units[] = {
    {2, 0, 0, {DegreeFactor, 1.0}, {IDS_UNIT_ANGLE_DEG, IDS_UNIT_ANGLE_RAD}},
    {5, 0, 0, {1e-12, 1e-9, 1e-6, 1e-3, 1.0},
     {IDS_UNIT_CAPACITANCE_PF, IDS_UNIT_CAPACITANCE_NF, IDS_UNIT_CAPACITANCE_UF, IDS_UNIT_CAPACITANCE_MF,
      IDS_UNIT_CAPACITANCE_F}},
    {5, 0, 0, {1e-12, 1e-9, 1e-6, 1e-3, 1.0},
     {IDS_UNIT_CHARGE_PC, IDS_UNIT_CHARGE_NC, IDS_UNIT_CHARGE_UC, IDS_UNIT_CHARGE_MC, IDS_UNIT_CHARGE_C}},
    {5, 2, 2, {1e-6, 1e-3, 1.0, 1e3, 1e6},
     {IDS_UNIT_CURRENT_UA, IDS_UNIT_CURRENT_MA, IDS_UNIT_CURRENT_A, IDS_UNIT_CURRENT_KA, IDS_UNIT_CURRENT_MEGA_A}},
    {2, 1, 1, {1e-3, 1.0}, {IDS_UNIT_FLUX_MWB, IDS_UNIT_FLUX_WB}},
    {6, 3, 3, {1e-9, 1e-6, 1e-3, 1.0, 1e3, 1e6},
     {IDS_UNIT_INDUCTANCE_NH, IDS_UNIT_INDUCTANCE_UH, IDS_UNIT_INDUCTANCE_MH, IDS_UNIT_INDUCTANCE_H,
      IDS_UNIT_INDUCTANCE_KH, IDS_UNIT_INDUCTANCE_MEGA_H}},
    {2, 1, 1, {1e-3, 1.0}, {IDS_UNIT_INDUCTION_MT, IDS_UNIT_INDUCTION_T}},
    {5, 1, 1, {1e-6, 1e-3, 1e-2, 1.0, 1e3},
     {IDS_UNIT_LENGTH_UM, IDS_UNIT_LENGTH_MM, IDS_UNIT_LENGTH_CM, IDS_UNIT_LENGTH_M, IDS_UNIT_LENGTH_KM}},
    {6, 3, 3, {1e-9, 1e-6, 1e-3, 1.0, 1e3, 1e6},
     {IDS_UNIT_RESISTANCE_NOHM, IDS_UNIT_RESISTANCE_UOHM, IDS_UNIT_RESISTANCE_MOHM, IDS_UNIT_RESISTANCE_OHM,
      IDS_UNIT_RESISTANCE_KOHM, IDS_UNIT_RESISTANCE_MEGA_OHM}},
    {2, 0, 0, {1.0, 1.0}, {IDS_UNIT_TEMPERATURE_DEG_C, IDS_UNIT_TEMPERATURE_K}},
    {5, 3, 0, {1e-6, 1e-3, 1.0, 1e3, 1e6},
     {IDS_UNIT_VOLTAGE_UV, IDS_UNIT_VOLTAGE_MV, IDS_UNIT_VOLTAGE_V, IDS_UNIT_VOLTAGE_KV, IDS_UNIT_VOLTAGE_MEGA_V}},
};
}

// Any nonzero argument also loads the names. With 0 the object can still convert values, but its
// unit strings are empty.
CFEMInterfaceGlobalUnitsData::CFEMInterfaceGlobalUnitsData(int loadStrings)
{
    SetDefault();
    if (loadStrings != 0)
        LoadUnitsString();
}

CFEMInterfaceGlobalUnitsData::CFEMInterfaceGlobalUnitsData(const CFEMInterfaceGlobalUnitsData& other)
    : CObject()
{
    *this = other;
}

// Defaults come first so that a null pointer still leaves valid selections.
CFEMInterfaceGlobalUnitsData::CFEMInterfaceGlobalUnitsData(const CFEMInterfaceGlobalUnitsData* other)
{
    SetDefault();
    if (other)
        *this = *other;
}

CFEMInterfaceGlobalUnitsData::~CFEMInterfaceGlobalUnitsData()
{
}

// Copies the selections but not the names. A target keeps the names it has, and a newly
// copy-constructed object has none until LoadUnitsString is called.
CFEMInterfaceGlobalUnitsData& CFEMInterfaceGlobalUnitsData::operator=(const CFEMInterfaceGlobalUnitsData& other)
{
    for (int q = 0; q < QuantityCount; ++q)
        Selected(q) = other.Selected(q);
    return *this;
}

// Archives nine selections in a fixed order; flux and induction are not among them.
void CFEMInterfaceGlobalUnitsData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nAngleUnits << m_nCapacitanceUnits << m_nChargeUnits << m_nCurrentUnits << m_nInductanceUnits
           << m_nLengthUnits << m_nResistanceUnits << m_nTemperatureUnits << m_nVoltageUnits;
    }
    else
    {
        // Gives flux and induction their default index 1, since the archive has no value for them.
        // The indices read next are stored unchecked; Lookup handles those out of range when they
        // are used.
        SetDefault();
        ar >> m_nAngleUnits >> m_nCapacitanceUnits >> m_nChargeUnits >> m_nCurrentUnits >> m_nInductanceUnits
           >> m_nLengthUnits >> m_nResistanceUnits >> m_nTemperatureUnits >> m_nVoltageUnits;
    }
}

void CFEMInterfaceGlobalUnitsData::SetDefault()
{
    for (int q = 0; q < QuantityCount; ++q)
        Selected(q) = Units[q].defaultIndex;
}

// Fills only the first count names of each quantity, so the name arrays must have at least that
// many elements.
void CFEMInterfaceGlobalUnitsData::LoadUnitsString()
{
    for (int q = 0; q < QuantityCount; ++q)
    {
        CString* names = Names(q);
        for (int i = 0; i < Units[q].count; ++i)
            names[i].LoadString(Units[q].stringIds[i]);
    }
}

// Compares all the selections, flux and induction included, but not the names: an object with
// loaded names can equal one without.
int CFEMInterfaceGlobalUnitsData::Compare(const CFEMInterfaceGlobalUnitsData& other) const
{
    for (int q = 0; q < QuantityCount; ++q)
    {
        if (Selected(q) != other.Selected(q))
            return 0;
    }
    return 1;
}

// Hands over factors instead of indices, so the receiver needs no knowledge of the table. Flux and
// induction are not passed on.
CFEMGlobalUnitsData CFEMInterfaceGlobalUnitsData::ConvertToSoltraneData() const
{
    CFEMGlobalUnitsData data;
    // The index -1 asks for the unit currently selected, here and in the lines below.
    data.AngleUnitsCoef = UnitsCoef(AngleQuantity, -1);
    data.CapacitanceUnitsCoef = UnitsCoef(CapacitanceQuantity, -1);
    data.ChargeUnitsCoef = UnitsCoef(ChargeQuantity, -1);
    data.CurrentUnitsCoef = UnitsCoef(CurrentQuantity, -1);
    data.InductanceUnitsCoef = UnitsCoef(InductanceQuantity, -1);
    data.LengthUnitsCoef = UnitsCoef(LengthQuantity, -1);
    data.ResistanceUnitsCoef = UnitsCoef(ResistanceQuantity, -1);
    data.TemperatureUnitsCoef = UnitsCoef(TemperatureQuantity, -1);
    data.VoltageUnitsCoef = UnitsCoef(VoltageQuantity, -1);
    return data;
}

// Turns a requested index into one that is valid for the table. For length, -1 with selection 3
// gives 3 (metres), while 9 is past the five units and gives the fallback 1 (millimetres). The
// quantity itself is not checked and must be one of the table's rows.
int CFEMInterfaceGlobalUnitsData::Lookup(int quantity, int index) const
{
    if (index == -1)
        index = Selected(quantity);
    // Comes after the -1 step so that a selected index out of range, for example one read from an
    // archive, is caught as well.
    if (index < 0 || index >= Units[quantity].count)
        index = Units[quantity].fallbackIndex;
    return index;
}

// Returns a copy of the name, empty if the names have not been loaded.
CString CFEMInterfaceGlobalUnitsData::UnitsString(int quantity, int index) const
{
    return Names(quantity)[Lookup(quantity, index)];
}

// Multiply a value in the given unit by this factor to get the base unit; divide to go back.
double CFEMInterfaceGlobalUnitsData::UnitsCoef(int quantity, int index) const
{
    return Units[quantity].factors[Lookup(quantity, index)];
}

// The cast to const picks the other overload; without it this method would call itself without
// end. Removing const from the result is sound because the object here is not const.
CString* CFEMInterfaceGlobalUnitsData::Names(int quantity)
{
    return const_cast<CString*>(static_cast<const CFEMInterfaceGlobalUnitsData*>(this)->Names(quantity));
}

// Maps a quantity to its own name array. Together with Selected it must gain a case whenever a
// quantity is added to the table.
const CString* CFEMInterfaceGlobalUnitsData::Names(int quantity) const
{
    switch (quantity)
    {
    case AngleQuantity:
        return m_strAngleUnits;
    case CapacitanceQuantity:
        return m_strCapacitanceUnits;
    case ChargeQuantity:
        return m_strChargeUnits;
    case CurrentQuantity:
        return m_strCurrentUnits;
    case FluxQuantity:
        return m_strFluxUnits;
    case InductanceQuantity:
        return m_strInductanceUnits;
    case InductionQuantity:
        return m_strInductionUnits;
    case LengthQuantity:
        return m_strLengthUnits;
    case ResistanceQuantity:
        return m_strResistanceUnits;
    case TemperatureQuantity:
        return m_strTemperatureUnits;
    case VoltageQuantity:
        return m_strVoltageUnits;
    default:
        return m_strVoltageUnits;
    }
}

// Returns a reference, so SetDefault and operator= can write through it in a loop over the
// quantities.
int& CFEMInterfaceGlobalUnitsData::Selected(int quantity)
{
    switch (quantity)
    {
    case AngleQuantity:
        return m_nAngleUnits;
    case CapacitanceQuantity:
        return m_nCapacitanceUnits;
    case ChargeQuantity:
        return m_nChargeUnits;
    case CurrentQuantity:
        return m_nCurrentUnits;
    case FluxQuantity:
        return m_nFluxUnits;
    case InductanceQuantity:
        return m_nInductanceUnits;
    case InductionQuantity:
        return m_nInductionUnits;
    case LengthQuantity:
        return m_nLengthUnits;
    case ResistanceQuantity:
        return m_nResistanceUnits;
    case TemperatureQuantity:
        return m_nTemperatureUnits;
    case VoltageQuantity:
        return m_nVoltageUnits;
    default:
        return m_nVoltageUnits;
    }
}

// Reuses the switch above by casting const away, which also selects the other overload. Nothing is
// modified, and the caller gets a plain int.
int CFEMInterfaceGlobalUnitsData::Selected(int quantity) const
{
    return const_cast<CFEMInterfaceGlobalUnitsData*>(this)->Selected(quantity);
}

// The number of valid indices, from 0 to count - 1; this holds for the count getters of the other
// quantities too.
int CFEMInterfaceGlobalUnitsData::GetAngleUnitsCount() const
{
    return Units[AngleQuantity].count;
}

// The table's default, not the current selection.
int CFEMInterfaceGlobalUnitsData::GetAngleUnitsDefaultIndex() const
{
    return Units[AngleQuantity].defaultIndex;
}

// Pass -1 for the name of the selected unit; the string getters below work the same way.
CString CFEMInterfaceGlobalUnitsData::GetAngleUnitsString(int index) const
{
    return UnitsString(AngleQuantity, index);
}

// Gives radians per unit: about 0.01745 for index 0 (degrees) and 1.0 for index 1.
double CFEMInterfaceGlobalUnitsData::GetAngleUnitsCoef(int index) const
{
    return UnitsCoef(AngleQuantity, index);
}

int CFEMInterfaceGlobalUnitsData::GetCapacitanceUnitsCount() const
{
    return Units[CapacitanceQuantity].count;
}

int CFEMInterfaceGlobalUnitsData::GetCapacitanceUnitsDefaultIndex() const
{
    return Units[CapacitanceQuantity].defaultIndex;
}

CString CFEMInterfaceGlobalUnitsData::GetCapacitanceUnitsString(int index) const
{
    return UnitsString(CapacitanceQuantity, index);
}

double CFEMInterfaceGlobalUnitsData::GetCapacitanceUnitsCoef(int index) const
{
    return UnitsCoef(CapacitanceQuantity, index);
}

int CFEMInterfaceGlobalUnitsData::GetChargeUnitsCount() const
{
    return Units[ChargeQuantity].count;
}

int CFEMInterfaceGlobalUnitsData::GetChargeUnitsDefaultIndex() const
{
    return Units[ChargeQuantity].defaultIndex;
}

CString CFEMInterfaceGlobalUnitsData::GetChargeUnitsString(int index) const
{
    return UnitsString(ChargeQuantity, index);
}

double CFEMInterfaceGlobalUnitsData::GetChargeUnitsCoef(int index) const
{
    return UnitsCoef(ChargeQuantity, index);
}

int CFEMInterfaceGlobalUnitsData::GetCurrentUnitsCount() const
{
    return Units[CurrentQuantity].count;
}

int CFEMInterfaceGlobalUnitsData::GetCurrentUnitsDefaultIndex() const
{
    return Units[CurrentQuantity].defaultIndex;
}

CString CFEMInterfaceGlobalUnitsData::GetCurrentUnitsString(int index) const
{
    return UnitsString(CurrentQuantity, index);
}

// With the default selection 2, the ampere, -1 gives 1.0; index 3 gives 1000.
double CFEMInterfaceGlobalUnitsData::GetCurrentUnitsCoef(int index) const
{
    return UnitsCoef(CurrentQuantity, index);
}

int CFEMInterfaceGlobalUnitsData::GetFluxUnitsCount() const
{
    return Units[FluxQuantity].count;
}

int CFEMInterfaceGlobalUnitsData::GetFluxUnitsDefaultIndex() const
{
    return Units[FluxQuantity].defaultIndex;
}

CString CFEMInterfaceGlobalUnitsData::GetFluxUnitsString(int index) const
{
    return UnitsString(FluxQuantity, index);
}

// Index 0, the milliweber, gives 0.001.
double CFEMInterfaceGlobalUnitsData::GetFluxUnitsCoef(int index) const
{
    return UnitsCoef(FluxQuantity, index);
}

int CFEMInterfaceGlobalUnitsData::GetInductanceUnitsCount() const
{
    return Units[InductanceQuantity].count;
}

int CFEMInterfaceGlobalUnitsData::GetInductanceUnitsDefaultIndex() const
{
    return Units[InductanceQuantity].defaultIndex;
}

CString CFEMInterfaceGlobalUnitsData::GetInductanceUnitsString(int index) const
{
    return UnitsString(InductanceQuantity, index);
}

double CFEMInterfaceGlobalUnitsData::GetInductanceUnitsCoef(int index) const
{
    return UnitsCoef(InductanceQuantity, index);
}

int CFEMInterfaceGlobalUnitsData::GetInductionUnitsCount() const
{
    return Units[InductionQuantity].count;
}

int CFEMInterfaceGlobalUnitsData::GetInductionUnitsDefaultIndex() const
{
    return Units[InductionQuantity].defaultIndex;
}

CString CFEMInterfaceGlobalUnitsData::GetInductionUnitsString(int index) const
{
    return UnitsString(InductionQuantity, index);
}

double CFEMInterfaceGlobalUnitsData::GetInductionUnitsCoef(int index) const
{
    return UnitsCoef(InductionQuantity, index);
}

int CFEMInterfaceGlobalUnitsData::GetLengthUnitsCount() const
{
    return Units[LengthQuantity].count;
}

int CFEMInterfaceGlobalUnitsData::GetLengthUnitsDefaultIndex() const
{
    return Units[LengthQuantity].defaultIndex;
}

CString CFEMInterfaceGlobalUnitsData::GetLengthUnitsString(int index) const
{
    return UnitsString(LengthQuantity, index);
}

// With the default selection 1, -1 gives 0.001, so lengths count as millimetres until another unit
// is chosen.
double CFEMInterfaceGlobalUnitsData::GetLengthUnitsCoef(int index) const
{
    return UnitsCoef(LengthQuantity, index);
}

int CFEMInterfaceGlobalUnitsData::GetResistanceUnitsCount() const
{
    return Units[ResistanceQuantity].count;
}

int CFEMInterfaceGlobalUnitsData::GetResistanceUnitsDefaultIndex() const
{
    return Units[ResistanceQuantity].defaultIndex;
}

CString CFEMInterfaceGlobalUnitsData::GetResistanceUnitsString(int index) const
{
    return UnitsString(ResistanceQuantity, index);
}

double CFEMInterfaceGlobalUnitsData::GetResistanceUnitsCoef(int index) const
{
    return UnitsCoef(ResistanceQuantity, index);
}

int CFEMInterfaceGlobalUnitsData::GetTemperatureUnitsCount() const
{
    return Units[TemperatureQuantity].count;
}

int CFEMInterfaceGlobalUnitsData::GetTemperatureUnitsDefaultIndex() const
{
    return Units[TemperatureQuantity].defaultIndex;
}

CString CFEMInterfaceGlobalUnitsData::GetTemperatureUnitsString(int index) const
{
    return UnitsString(TemperatureQuantity, index);
}

// Both units have the factor 1.0, since a step of one degree Celsius equals one kelvin. The factor
// carries no offset between the two scales.
double CFEMInterfaceGlobalUnitsData::GetTemperatureUnitsCoef(int index) const
{
    return UnitsCoef(TemperatureQuantity, index);
}

int CFEMInterfaceGlobalUnitsData::GetVoltageUnitsCount() const
{
    return Units[VoltageQuantity].count;
}

int CFEMInterfaceGlobalUnitsData::GetVoltageUnitsDefaultIndex() const
{
    return Units[VoltageQuantity].defaultIndex;
}

CString CFEMInterfaceGlobalUnitsData::GetVoltageUnitsString(int index) const
{
    return UnitsString(VoltageQuantity, index);
}

// Index 3, the kilovolt, is the default selection and gives 1000.
double CFEMInterfaceGlobalUnitsData::GetVoltageUnitsCoef(int index) const
{
    return UnitsCoef(VoltageQuantity, index);
}

// Two objects are equal when their selections are, whatever names are loaded.
bool operator==(const CFEMInterfaceGlobalUnitsData& a, const CFEMInterfaceGlobalUnitsData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceGlobalUnitsData& a, const CFEMInterfaceGlobalUnitsData& b)
{
    return a.Compare(b) != 1;
}
