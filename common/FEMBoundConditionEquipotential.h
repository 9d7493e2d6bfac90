/*
 * Declares a boundary condition that adds no fields to its base, so default copying is enough and
 * the destructor has nothing to release.
 */
#pragma once

#include "FEMBoundCondition.h"

// Equipotential boundary: no prescribed values, no functions.
class BASALTO_API CFEMBoundConditionEquipotential : public CFEMBoundCondition
{
public:
    CFEMBoundConditionEquipotential();
    explicit CFEMBoundConditionEquipotential(int number);
    // Accepts null, which the reference constructor below cannot express; Clone uses this one.
    explicit CFEMBoundConditionEquipotential(CFEMBoundConditionEquipotential* other);
    CFEMBoundConditionEquipotential(const CFEMBoundConditionEquipotential& other);
    CFEMBoundConditionEquipotential& operator=(const CFEMBoundConditionEquipotential& other);
    ~CFEMBoundConditionEquipotential() override;

    CFEMBoundCondition* Clone() override;
    double GetValue(double x, double y, double t) override;
    double GetCoef(double x, double y, double t) override;
    double GetValue2(double x, double y, double t) override;
    // The function getters return null here, unlike conditions that own function objects.
    CFEMBoundCondFunction* GetValueFunction() override;
    CFEMBoundCondFunction* GetCoefFunction() override;
    CFEMBoundCondFunction* GetValue2Function() override;
};
