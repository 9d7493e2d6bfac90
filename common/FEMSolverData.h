/*
 * Holds the solver settings as plain values behind inline getters and setters. The setters store
 * what they are given without a range check, and the fields are public as well, so a reader has to
 * cope with whatever value was put there.
 */
#pragma once

#include "BasaltoExport.h"

// Settings of the solve driver; field order is the storage order of the results database.
class BASALTO_API CFEMSolverData
{
public:
    CFEMSolverData();
    CFEMSolverData(const CFEMSolverData& other);
    // Not explicit, so a pointer can convert implicitly where a settings object is expected.
    CFEMSolverData(const CFEMSolverData* other);
    virtual ~CFEMSolverData();

    CFEMSolverData& operator=(const CFEMSolverData& other);

    void SetDefault();
    void ClearData();

    // Returns the stored int as it is, not a bool, so values other than 0 and 1 survive.
    int IsIterativeSolver() const { return IterativeSolver; }
    void SetIterativeSolver(int value) { IterativeSolver = value; }
    double GetSolverPrecision() const { return SolverPrecision; }
    void SetSolverPrecision(double value) { SolverPrecision = value; }
    int GetSolverIterations() const { return SolverIterations; }
    void SetSolverIterations(int value) { SolverIterations = value; }
    int IsAdaptiveSolver() const { return AdaptiveSolver; }
    void SetAdaptiveSolver(int value) { AdaptiveSolver = value; }
    int GetAdaptiveMaxElements() const { return AdaptiveMaxElements; }
    void SetAdaptiveMaxElements(int value) { AdaptiveMaxElements = value; }
    int GetAdaptiveMaxIterations() const { return AdaptiveMaxIterations; }
    void SetAdaptiveMaxIterations(int value) { AdaptiveMaxIterations = value; }
    double GetAdaptiveMaxErrorPercent() const { return AdaptiveMaxErrorPercent; }
    void SetAdaptiveMaxErrorPercent(double value) { AdaptiveMaxErrorPercent = value; }

    // The fields have no initialisers; a new one also needs a line in SetDefault, or it starts out
    // indeterminate.
    int IterativeSolver;
    double SolverPrecision;
    int SolverIterations;
    int AdaptiveSolver;
    int AdaptiveMaxElements;
    int AdaptiveMaxIterations;
    double AdaptiveMaxErrorPercent;
};
