#pragma once

#include "FEMInterfaceProjectData.h"
#include "FEMSolverData.h"
#include "FEMSolverProgressData.h"
#include "Soltrane.h"

#include <gtest/gtest.h>

// Meshes and solves the model the project built, with a tight solver precision; the
// solver settings used.
inline CFEMSolverData SolveProject(CSoltrane& solver, CFEMInterfaceProjectData& project)
{
    EXPECT_EQ(1, solver.CreateNewProblem(&project.m_InputData));
    EXPECT_EQ(1, solver.CreateMesh(0));
    EXPECT_EQ(1, solver.AddNewTask(project.m_TaskData.m_nTaskType));
    CFEMSolverData settings = project.m_SolverData.ConvertToSoltraneSolverData();
    settings.SetSolverPrecision(1e-12);
    solver.SetSolverProperty(&settings);
    CFEMSolverProgressData progress;
    EXPECT_EQ(0, solver.SolveTask(&progress));
    return settings;
}
