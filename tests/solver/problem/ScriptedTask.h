/*
 * Stands in for the real field solver in the problem tests: it computes nothing, logs what it is
 * asked and answers from a Script. Constructing a ScriptedTasks points CurrentScript at its own
 * script and puts CreateScriptedTask into the factory; a task made after that binds a reference to
 * the script and reads the planned pass at each GetErrorEstimates. The script must therefore
 * outlive the tasks, so a ScriptedTasks has to be constructed before the problem that holds them
 * and destroyed after it.
 */
#pragma once

// A field task of the tests' own: it follows the task contract, records every
// call and hands out the error indicators a test planned for each pass.

#include "FEMContourPlotData.h"
#include "FEMTask.h"
#include "FEMTaskFactory.h"

#include "FEMElement.h"
#include "FEMNode.h"

#include <functional>
#include <string>
#include <vector>

struct ScriptPass
{
    double ratio = 0.0;                            // indicator of every element
    // Applied on top of ratio: with ratio 0.5 the entry {0, 4.0} gives 4.0 to the first element
    // and 0.5 to the others.
    std::vector<std::pair<int, double>> special;   // (element index, indicator)
    double estimate = 0.0;                         // global estimate of the pass
};

struct Script
{
    // Picked by the number of estimates made, not of solves; an empty list means a default pass of
    // zeros.
    std::vector<ScriptPass> passes;   // the last one repeats
    std::vector<std::string> calls;
    std::vector<int> madeKinds;
    std::vector<int> madeOrders;
    int tasksAlive = 0;
    // Raised after the call is recorded, so an onCall handler sees the number of earlier
    // estimates.
    int estimates = 0;
    // Runs inside the recorded call, before its work goes on, so a test can raise a cancel in the
    // middle of a step.
    std::function<void(const std::string&)> onCall;

    void Record(const std::string& call)
    {
        calls.push_back(call);
        if (onCall)
            onCall(call);
    }
    // Compares the whole text: "Solve" alone finds nothing, because those entries carry their
    // arguments.
    int Count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }
};

// The static of an inline function is one object for the whole program, and the returned reference
// lets ScriptedTasks assign it. It is null outside the life of a ScriptedTasks.
inline Script*& CurrentScript()
{
    static Script* script = nullptr;
    return script;
}

class ScriptedTask : public CFEMTask
{
public:
    ScriptedTask(int kind, int order, std::vector<CFEMNode*>* n, std::vector<CFEMElement*>* e,
                 std::vector<CFEMCurve*>* c, std::vector<CFEMRegion*>* r,
                 std::vector<CFEMBoundary*>* b, CFEMGlobalUnitsData* u)
        : CFEMTask(n, e, c, r, b, u), m_Script(*CurrentScript())
    {
        m_TaskKind = kind;
        m_Order = order;
        // Nodes of a triangle of that order: order 2 gives 3 * 4 / 2 = 6, order 3 gives 10.
        m_NodesPerElement = (order + 1) * (order + 2) / 2;
        ++m_Script.tasksAlive;
    }
    ~ScriptedTask() override { --m_Script.tasksAlive; }

    int GetResultsSize() override { return 40; }
    int SaveResults(std::FILE*) override { return 0; }
    int LoadResults(std::FILE*) override { return 0; }

    void MakeGlobalS() override
    {
        int elements = static_cast<int>(m_Elements.size());
        m_Statistics.m_ElementCount = elements;
        m_Statistics.m_SubElementCount = m_Order * m_Order * elements;
        m_Statistics.m_NodeCount = static_cast<int>(m_Nodes.size());
        m_Statistics.m_UnknownCount = 3 * static_cast<int>(m_Nodes.size());
        m_Script.Record("MakeGlobalS");
    }
    void Solve(int method, double precision, int iterations) override
    {
        // std::to_string writes six decimals, so a precision of 1e-10 is logged as 0.000000.
        m_Script.Record("Solve " + std::to_string(method) + " " + std::to_string(precision) + " " +
                        std::to_string(iterations));
        m_Solved = true;
    }
    void SPRGradientRecovery() override { m_Script.Record("SPRGradientRecovery"); }
    void GetErrorEstimates(double percent, std::vector<double>* ratios, double* estimate) override
    {
        m_Script.Record("GetErrorEstimates " + std::to_string(percent));
        ratios->clear();
        ScriptPass pass;
        // The index stops at the last pass: three passes and five earlier estimates give min(5, 2)
        // = 2. The empty check comes first because size() - 1 would wrap around.
        if (!m_Script.passes.empty())
            pass = m_Script.passes[std::min<size_t>(static_cast<size_t>(m_Script.estimates),
                                                    m_Script.passes.size() - 1)];
        ++m_Script.estimates;
        ratios->assign(m_Elements.size(), pass.ratio);
        // Indices outside the current mesh are skipped, so one plan serves meshes of different
        // sizes.
        for (const auto& s : pass.special)
            if (s.first >= 0 && static_cast<size_t>(s.first) < ratios->size())
                (*ratios)[static_cast<size_t>(s.first)] = s.second;
        *estimate = pass.estimate;
    }

    void GetContourPlot(CFEMContourPlotData* data) override
    {
        m_Script.Record("GetContourPlot");
        data->m_MaxValue = 99.0;
    }
    void GetLinePlot(CFEMLinePlotData*) override { m_Script.Record("GetLinePlot"); }
    void GetSurfacePlot(CFEMSurfacePlotData*) override { m_Script.Record("GetSurfacePlot"); }
    void GetFieldLinesPlot(CFEMFieldLinesData*) override { m_Script.Record("GetFieldLinesPlot"); }
    void GetWedgePlot(CFEMWedgeData*) override { m_Script.Record("GetWedgePlot"); }
    void GetStressedVolume(CFEMStressVolumeData*) override { m_Script.Record("GetStressedVolume"); }

    // Inside the mesh: the value x + 10 y.
    int GetValue(int, double x, double y, double& value) override
    {
        // Outside the mesh the result is 0 and value keeps what the caller put there.
        for (CFEMElement* e : m_Elements)
            if (e->PtInElement(x, y, 1e-6))
            {
                value = x + 10.0 * y;
                return 1;
            }
        return 0;
    }
    double GetEnergy(int) override { return 0.0; }
    void GetCurveMaxIntensity(int, int, double* maximum, int*) override { *maximum = -1.0; }
    void GetIntensityAtLatticePoints(int*, int*, int*, double**, double*) override {}
    std::complex<double> GetRegionCurrent(std::complex<double>& result, int) override
    {
        result = 0.0;
        return result;
    }

    bool m_Solved = false;

private:
    // Bound at construction, so the destructor counts down in the script the task was made under.
    Script& m_Script;
};

inline CFEMTask* CreateScriptedTask(int kind, int order, std::vector<CFEMNode*>* n,
                                    std::vector<CFEMElement*>* e, std::vector<CFEMCurve*>* c,
                                    std::vector<CFEMRegion*>* r, std::vector<CFEMBoundary*>* b,
                                    CFEMGlobalUnitsData* u)
{
    CurrentScript()->madeKinds.push_back(kind);
    CurrentScript()->madeOrders.push_back(order);
    return new ScriptedTask(kind, order, n, e, c, r, b, u);
}

// Installs the scripted task as the task of every supported (kind, order)
// for the life of the object.
class ScriptedTasks
{
public:
    ScriptedTasks()
    {
        // Set before the creator, which dereferences it without a check.
        CurrentScript() = &script;
        m_Previous = CFEMTaskFactory::SetCreator(CreateScriptedTask);
    }
    ~ScriptedTasks()
    {
        // The creator goes back first, so no scripted task can be asked for once the pointer is
        // null.
        CFEMTaskFactory::SetCreator(m_Previous);
        CurrentScript() = nullptr;
    }
    // A copy would own a second script that CurrentScript does not point to, and would restore the
    // creator twice.
    ScriptedTasks(const ScriptedTasks&) = delete;
    ScriptedTasks& operator=(const ScriptedTasks&) = delete;

    Script script;

private:
    CFEMTaskFactory::Creator m_Previous;
};
