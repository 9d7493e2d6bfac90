#pragma once

#include "SoltraneExport.h"

#include <Eigen/Dense>

#include <utility>
#include <vector>

class CFEMBoundary;
class CFEMBoundCondition;
class CFEMCapacitanceData;
class CFEMProblem;

// The capacitance matrix of a problem's conductors: one electrostatic solve per
// pair of conductors (both at unit potential, the rest and the zero boundaries
// at 0), the energies of the solves turned into the partial capacitances by one
// small dense system. The problem's own conditions, element order and task kind
// come back afterwards; a log of the solve times goes to
// "Results_GetCapacitance.txt" in the current folder.
class SOLTRANE_API CFEMCapacitanceAnalysis
{
public:
    // 1; 0 for a null request; SolveFailed or OutOfMemory (CFEMProblem), and no
    // capacitance, when one of the solves did.
    static int Run(CFEMProblem& problem, CFEMCapacitanceData* data);

private:
    // The mesh boundary of a segment number, or null.
    static CFEMBoundary* BoundaryAt(CFEMProblem& problem, int segment);
    // Solve pattern (0-based) of patterns on the request's progress object.
    static void ShowProgress(CFEMCapacitanceData* data, int pattern, int patterns);
    // The conditions of one pattern (a potential per conductor, 0 on the zero
    // boundaries) put on the problem and its mesh boundaries.
    static void ApplyPattern(CFEMProblem& problem, CFEMCapacitanceData* data,
                             const std::vector<double>& potentials);
    // The pattern's conditions deleted.
    static void ClearPattern(CFEMProblem& problem);
    // The problem's own order and conditions back, on the mesh boundaries too.
    static void RestoreConditions(CFEMProblem& problem, CFEMCapacitanceData* data, int order,
                                  std::vector<CFEMBoundCondition*>& conditions,
                                  std::vector<std::pair<int, int>>& pairs);
    // The partial capacitances from the energy system, appended to the request as
    // the symmetric conductor matrix.
    static void AddPartialCapacitances(const Eigen::MatrixXd& matrix, const Eigen::VectorXd& energies,
                                       const std::vector<std::pair<int, int>>& pairs, int conductors,
                                       CFEMCapacitanceData* data);
};
