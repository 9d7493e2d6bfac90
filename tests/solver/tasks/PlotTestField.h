#pragma once

// Solved plane quadratic electrostatic fields on structured meshes for the
// plot tests.

#include "FEMPlotFieldES.h"
#include "FEMTaskESPlane2.h"

#include "TaskTestMesh.h"

#include <functional>
#include <memory>

struct PlotTestField
{
    // The rectangle with u = potential(x, y) prescribed on all four sides.
    PlotTestField(int nx, int ny, double x0, double y0, double x1, double y1,
                  std::function<double(double, double)> potential,
                  std::function<int(double, double)> regionOf = nullptr, int regionCount = 1,
                  std::function<double(int)> epsOf = nullptr)
        : mesh(nx, ny, x0, y0, x1, y1, regionOf, regionCount, epsOf)
    {
        auto* c = mesh.Condition(1, potential);
        mesh.AddSides(c, c, c, c);
    }
    // Solved with the conditions the caller added.
    explicit PlotTestField(TaskTestMesh* custom) : mesh(1, 1, 0, 0, 1, 1), external(custom) {}

    TaskTestMesh& Mesh() { return external ? *external : mesh; }

    CFEMTaskESPlane2& Solve(bool recover = true)
    {
        TaskTestMesh& m = Mesh();
        task.reset(new CFEMTaskESPlane2(&m.nodes, &m.elements, &m.curves, &m.regions,
                                        &m.boundaries, &m.units));
        task->MakeGlobalS();
        task->Solve(1, 1e-14, 500);
        if (recover)
            task->SPRGradientRecovery();
        field.reset(new CFEMPlotFieldES(task.get()));
        return *task;
    }

    TaskTestMesh mesh;
    TaskTestMesh* external = nullptr;
    std::unique_ptr<CFEMTaskESPlane2> task;
    std::unique_ptr<CFEMPlotFieldES> field;
};
