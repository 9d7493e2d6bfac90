/*
 * Implements a boundary condition of type 4 that carries only its number and type. The value
 * getters answer 0.0 and the function getters null, whatever the point or time. Clone goes through
 * the pointer constructor, which copies just those two fields.
 */
#include "FEMBoundConditionEquipotential.h"

CFEMBoundConditionEquipotential::CFEMBoundConditionEquipotential()
    : CFEMBoundCondition(0, 4)
{
}

CFEMBoundConditionEquipotential::CFEMBoundConditionEquipotential(int number)
    : CFEMBoundCondition(number, 4)
{
}

CFEMBoundConditionEquipotential::CFEMBoundConditionEquipotential(CFEMBoundConditionEquipotential* other)
    : CFEMBoundCondition(0, 4)
{
    // A null source leaves the defaults set above, number 0 and type 4.
    if (!other)
        return;
    Number = other->Number;
    Type = other->Type;
}

CFEMBoundConditionEquipotential::CFEMBoundConditionEquipotential(
    const CFEMBoundConditionEquipotential& other) = default;

CFEMBoundConditionEquipotential& CFEMBoundConditionEquipotential::operator=(
    const CFEMBoundConditionEquipotential& other) = default;

CFEMBoundConditionEquipotential::~CFEMBoundConditionEquipotential() = default;

CFEMBoundCondition* CFEMBoundConditionEquipotential::Clone()
{
    // Nothing here keeps the new object, so the caller has to delete it.
    return new CFEMBoundConditionEquipotential(this);
}

double CFEMBoundConditionEquipotential::GetValue(double, double, double)
{
    return 0.0;
}

double CFEMBoundConditionEquipotential::GetCoef(double, double, double)
{
    return 0.0;
}

double CFEMBoundConditionEquipotential::GetValue2(double, double, double)
{
    return 0.0;
}

CFEMBoundCondFunction* CFEMBoundConditionEquipotential::GetValueFunction()
{
    // Null means there is nothing to evaluate, so callers test the result first.
    return nullptr;
}

CFEMBoundCondFunction* CFEMBoundConditionEquipotential::GetCoefFunction()
{
    return nullptr;
}

CFEMBoundCondFunction* CFEMBoundConditionEquipotential::GetValue2Function()
{
    return nullptr;
}
