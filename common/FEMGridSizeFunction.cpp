/*
 * Keeps the type code and region number shared by the size functions; derived classes pass their
 * code to the constructor and no setter here changes it afterwards, while the region number stays
 * replaceable.
 */
#include "FEMGridSizeFunction.h"

CFEMGridSizeFunction::CFEMGridSizeFunction() = default;

CFEMGridSizeFunction::CFEMGridSizeFunction(int type, int number)
    : GridSizeFunctionType(type), RegionNumber(number)
{
}

CFEMGridSizeFunction::CFEMGridSizeFunction(const CFEMGridSizeFunction& other) = default;

CFEMGridSizeFunction& CFEMGridSizeFunction::operator=(const CFEMGridSizeFunction& other) = default;

CFEMGridSizeFunction::~CFEMGridSizeFunction() = default;

int CFEMGridSizeFunction::GetType() const
{
    return GridSizeFunctionType;
}

int CFEMGridSizeFunction::GetRegionNumber() const
{
    return RegionNumber;
}

void CFEMGridSizeFunction::SetRegionNumber(int number)
{
    RegionNumber = number;
}
