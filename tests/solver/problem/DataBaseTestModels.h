/*
 * Builds the same small finite-element problem twice, once as live objects and once as raw bytes,
 * so that the library's saving and loading can be checked against an encoding that does not go
 * through its writer. FillTinyProblem fills a CFEMProblem, and TinyFile then describes the result
 * as an OrzFile, which Encode turns into bytes. The geometry in TinyFile is typed in by hand,
 * while the checksum and settings come from the problem passed in, so the two functions must be
 * changed together. BlockTask stands in for a real solver: Solve copies a static list of values
 * that SaveResults and LoadResults carry through a file, and BlockTasks plugs it into the task
 * factory for a scope.
 */
#pragma once

// Models, a results-file encoder of the tests' own and a field task with a
// fixed results block, for the results database tests.

#include "FEMBoundCondition1ord.h"
#include "FEMBoundConditionEquipotential.h"
#include "FEMBoundary.h"
#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMGridSizeFunction1ord.h"
#include "FEMGridSizeFunctionLine1ord.h"
#include "FEMInputData.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMProblem.h"
#include "FEMRegion.h"
#include "FEMSegmentLine.h"
#include "FEMTask.h"
#include "FEMTaskFactory.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

typedef std::vector<unsigned char> Bytes;

// Writes the low byte first whatever the host's byte order: 258 becomes 02 01 00 00. The shift
// works on an unsigned copy, so -1 gives four FF bytes.
inline void AddInt(Bytes& b, std::int32_t v)
{
    std::uint32_t u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(u >> (8 * i)));
}

// Copies the bit pattern with memcpy, as a pointer cast would break aliasing rules, then emits it
// low byte first. 1.0 becomes six zero bytes, F0, 3F. No rounding happens, so files can be
// compared byte for byte.
inline void AddDouble(Bytes& b, double v)
{
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i)
        b.push_back(static_cast<unsigned char>(u >> (8 * i)));
}

// A file that cannot be opened gives an empty vector, not an error. Binary mode keeps line-end
// bytes untouched on platforms that translate them.
inline Bytes ReadAll(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::string& name, const Bytes& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One results file described field by field, encoded from the file layout
// independently of the library's writer.
struct OrzFile
{
    // Count, records and declared size are independent, so a test can make them disagree. With
    // overrideSize set, size is written in place of the computed one.
    struct Section
    {
        int count = 0;
        Bytes records;
        bool overrideSize = false;
        int size = 0;
    };

    // The explicit length 8 takes in the terminating zero after the seven visible characters;
    // without it the header would be one byte short and every later field would shift.
    std::string magic = std::string("ORZ 1.4", 8);
    std::uint32_t check = 0;
    Section sections[11];
    Bytes settings;       // the 139 bytes after the settings size field
    // Written as it stands and not derived from settings, so changing one does not adjust the
    // other.
    int settingsSize = 139;
    // Decides whether kind and block are written. taskFlag is written in either case and is not
    // tied to this, so a test that wants a task sets both.
    bool taskPresent = false;
    int taskFlag = 0;
    int taskKind = 0;
    Bytes taskBlock;

    OrzFile()
    {
        CFEMGlobalUnitsData u;
        CFEMSolverData s;
        CFEMMeshData m;
        SetSettings(u, s, m, 2, 0, 0, 0);
    }

    // Rebuilds the whole block in file order, so the sequence of calls is the layout. The sizes
    // add up as 9 doubles (72), then 4 + 8 + 4 * 4 + 8 = 36 for the solver, 4 + 4 + 8 + 8 = 24 for
    // the mesh, 4 for the order and 3 flag bytes: 139.
    void SetSettings(const CFEMGlobalUnitsData& u, const CFEMSolverData& s, const CFEMMeshData& m,
                     int order, unsigned char mesh, unsigned char task, unsigned char solved)
    {
        settings.clear();
        for (double c : {u.AngleUnitsCoef, u.CapacitanceUnitsCoef, u.ChargeUnitsCoef, u.CurrentUnitsCoef,
                         u.InductanceUnitsCoef, u.LengthUnitsCoef, u.ResistanceUnitsCoef,
                         u.TemperatureUnitsCoef, u.VoltageUnitsCoef})
            AddDouble(settings, c);
        AddInt(settings, s.IterativeSolver);
        AddDouble(settings, s.SolverPrecision);
        AddInt(settings, s.SolverIterations);
        AddInt(settings, s.AdaptiveSolver);
        AddInt(settings, s.AdaptiveMaxElements);
        AddInt(settings, s.AdaptiveMaxIterations);
        AddDouble(settings, s.AdaptiveMaxErrorPercent);
        AddInt(settings, m.GridSizeMode);
        AddInt(settings, m.MaxElements);
        AddDouble(settings, m.OtnMinMax);
        AddDouble(settings, m.MeshDensity);
        AddInt(settings, order);
        settings.push_back(mesh);
        settings.push_back(task);
        settings.push_back(solved);
    }

    // Section k (1 to 11).
    Section& S(int k) { return sections[k - 1]; }

    // Emits magic, checksum, the eleven sections in order, the settings and the task part. It
    // checks nothing, so inconsistent fields reach the bytes unchanged.
    Bytes Encode() const
    {
        Bytes b(magic.begin(), magic.end());
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<unsigned char>(check >> (8 * i)));
        for (const Section& s : sections)
        {
            // The size covers the four bytes of the count that follows as well as the records.
            // Three points of two doubles take 48 bytes, so 52 is written; an empty section has
            // size 4.
            AddInt(b, s.overrideSize ? s.size : static_cast<int>(s.records.size()) + 4);
            AddInt(b, s.count);
            b.insert(b.end(), s.records.begin(), s.records.end());
        }
        AddInt(b, settingsSize);
        b.insert(b.end(), settings.begin(), settings.end());
        AddInt(b, taskFlag);
        if (taskPresent)
        {
            AddInt(b, taskKind);
            b.insert(b.end(), taskBlock.begin(), taskBlock.end());
        }
        return b;
    }
};

// A field task whose results block is an int32 n and n doubles.
class BlockTask : public CFEMTask
{
public:
    // The list that Solve hands to each task, shared by all instances. A function-local static
    // lets the header be included in several source files without a separate definition.
    static std::vector<double>& Values()
    {
        static std::vector<double> values;
        return values;
    }
    // While nonzero, SaveResults returns this code before writing a byte, which lets a test
    // simulate a failed save.
    static int& SaveFailure()
    {
        static int code = 0;
        return code;
    }

    BlockTask(int kind, int order, std::vector<CFEMNode*>* n, std::vector<CFEMElement*>* e,
              std::vector<CFEMCurve*>* c, std::vector<CFEMRegion*>* r, std::vector<CFEMBoundary*>* b,
              CFEMGlobalUnitsData* u)
        : CFEMTask(n, e, c, r, b, u)
    {
        m_TaskKind = kind;
        m_Order = order;
        // Node count of a full triangle of the given order: order 1 gives 2 * 3 / 2 = 3, order 2
        // gives 3 * 4 / 2 = 6.
        m_NodesPerElement = (order + 1) * (order + 2) / 2;
    }

    int GetResultsSize() override { return 4 + 8 * static_cast<int>(m_Solution.size()) + 40; }
    int SaveResults(std::FILE* file) override
    {
        if (SaveFailure())
            return SaveFailure();
        Bytes b;
        AddInt(b, static_cast<int>(m_Solution.size()));
        for (double v : m_Solution)
            AddDouble(b, v);
        return std::fwrite(b.data(), 1, b.size(), file) == b.size() ? 0 : 4;
    }
    // Reads back what SaveResults wrote. The old solution is cleared first, so a failure leaves it
    // empty or, when the doubles run short, holding those already read.
    int LoadResults(std::FILE* file) override
    {
        m_Solution.clear();
        unsigned char f[4];
        if (std::fread(f, 1, 4, file) != 4)
            return 4;
        // The top byte is widened to unsigned before the shift, since a value of 128 or more moved
        // up 24 bits would not fit a signed int.
        std::int32_t n = static_cast<std::int32_t>(f[0] | (f[1] << 8) | (f[2] << 16) |
                                                   (static_cast<std::uint32_t>(f[3]) << 24));
        // Rejects a damaged count before looping on it. Zero is accepted and gives an empty
        // solution; a test list longer than 1000 values would save but not load.
        if (n < 0 || n > 1000)
            return 4;
        for (int i = 0; i < n; ++i)
        {
            unsigned char d[8];
            if (std::fread(d, 1, 8, file) != 8)
                return 4;
            std::uint64_t u = 0;
            for (int j = 0; j < 8; ++j)
                u |= static_cast<std::uint64_t>(d[j]) << (8 * j);
            double v;
            std::memcpy(&v, &u, 8);
            m_Solution.push_back(v);
        }
        return 0;
    }
    void MakeGlobalS() override {}
    void Solve(int, double, int) override { m_Solution = Values(); }
    void SPRGradientRecovery() override {}
    void GetErrorEstimates(double, std::vector<double>* ratios, double* estimate) override
    {
        // One zero ratio for each element, so the caller finds a list that matches the mesh.
        ratios->assign(m_Elements.size(), 0.0);
        *estimate = 0.0;
    }
    void GetContourPlot(CFEMContourPlotData*) override {}
    void GetLinePlot(CFEMLinePlotData*) override {}
    void GetSurfacePlot(CFEMSurfacePlotData*) override {}
    void GetFieldLinesPlot(CFEMFieldLinesData*) override {}
    void GetWedgePlot(CFEMWedgeData*) override {}
    void GetStressedVolume(CFEMStressVolumeData*) override {}
    int GetValue(int, double, double, double&) override { return 0; }
    double GetEnergy(int) override { return 0.0; }
    void GetCurveMaxIntensity(int, int, double* maximum, int*) override { *maximum = -1.0; }
    void GetIntensityAtLatticePoints(int*, int*, int*, double**, double*) override {}
    std::complex<double> GetRegionCurrent(std::complex<double>& result, int) override
    {
        result = 0.0;
        return result;
    }

    std::vector<double> m_Solution;
};

// Has the signature the factory's creator needs. It accepts whatever kind and order it is given,
// and the caller receives a raw pointer from new.
inline CFEMTask* CreateBlockTask(int kind, int order, std::vector<CFEMNode*>* n,
                                 std::vector<CFEMElement*>* e, std::vector<CFEMCurve*>* c,
                                 std::vector<CFEMRegion*>* r, std::vector<CFEMBoundary*>* b,
                                 CFEMGlobalUnitsData* u)
{
    return new BlockTask(kind, order, n, e, c, r, b, u);
}

// Installs the block task for every supported (kind, order) for the life of the object.
class BlockTasks
{
public:
    BlockTasks() : m_Previous(CFEMTaskFactory::SetCreator(CreateBlockTask))
    {
        // Resets the shared state at the start, so a test that wants other values or a save
        // failure must set them after creating this object. The three values cover a negative
        // number and a very small magnitude.
        BlockTask::Values() = {1.5, -2.25, 1e-300};
        BlockTask::SaveFailure() = 0;
    }
    ~BlockTasks()
    {
        // Puts back the creator stored at construction. Nested objects must therefore end in
        // reverse order, which plain local variables do.
        CFEMTaskFactory::SetCreator(m_Previous);
        BlockTask::SaveFailure() = 0;
    }
    // A copy would restore the stored creator a second time when destroyed, possibly while another
    // object still relies on its own.
    BlockTasks(const BlockTasks&) = delete;
    BlockTasks& operator=(const BlockTasks&) = delete;

private:
    CFEMTaskFactory::Creator m_Previous;
};

inline std::unique_ptr<CFEMProblem> MakeEmptyProblem(const std::string& path)
{
    CFEMInputData empty;
    std::unique_ptr<CFEMProblem> problem(new CFEMProblem(&empty));
    problem->SetProjectName(path.c_str());
    return problem;
}

// A right triangle as model and as a one-element mesh: three lines, one region,
// a first-kind condition and an equipotential, three mesh boundaries (the third
// without a condition), one curve, one grid-size function in each list.
inline void FillTinyProblem(CFEMProblem& p)
{
    p.m_Points = {new CFEMNodeHelper(1, 0.0, 0.0), new CFEMNodeHelper(2, 1.0, 0.0),
                  new CFEMNodeHelper(3, 0.0, 1.0)};
    p.m_Segments = {new CFEMSegmentLine(1, p.m_Points[0], p.m_Points[1]),
                    new CFEMSegmentLine(2, p.m_Points[1], p.m_Points[2]),
                    new CFEMSegmentLine(3, p.m_Points[2], p.m_Points[0])};
    p.m_Regions = {new CFEMRegion(1, 2.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0)};
    p.m_Nodes = {new CFEMNode(0.0, 0.0, 1), new CFEMNode(1.0, 0.0, 2), new CFEMNode(0.0, 1.0, 3)};
    CFEMElement* e = new CFEMElement(p.m_Nodes[0], p.m_Nodes[1], p.m_Nodes[2], p.m_Regions[0], 1);
    p.m_Elements = {e};
    for (CFEMNode* n : p.m_Nodes)
        n->ElementList.push_back(e);
    p.m_BoundConditions = {new CFEMBoundCondition1ord(1, 5.0), new CFEMBoundConditionEquipotential(2)};
    // Pairs a one-based segment number with a zero-based index into m_BoundConditions: segment 1
    // has condition 0, segment 2 has condition 1.
    p.m_SegmentBoundConditions = {{1, 0}, {2, 1}};
    for (int i = 0; i < 3; ++i)
    {
        CFEMBoundary* b = new CFEMBoundary(i + 1, i < 2 ? p.m_BoundConditions[static_cast<size_t>(i)] : nullptr);
        b->SetSegment(p.m_Segments[static_cast<size_t>(i)]);
        CFEMNode* a = p.m_Nodes[static_cast<size_t>(i)];
        // The remainder closes the outline: boundary 3 runs from node 3 back to node 1. Each node
        // thus ends up in two boundary lists.
        CFEMNode* z = p.m_Nodes[static_cast<size_t>((i + 1) % 3)];
        b->NodeList = {a, z};
        a->BoundaryList.push_back(b);
        z->BoundaryList.push_back(b);
        p.m_Boundaries.push_back(b);
    }
    CFEMCurve* curve = new CFEMCurve(p.m_Regions[0], nullptr, 1);
    for (CFEMSegment* s : p.m_Segments)
        curve->AddSegment(s, 0);
    // Must follow the loop above, which fills m_Boundaries.
    curve->BoundaryList = p.m_Boundaries;
    p.m_Curves = {curve};
    p.m_RegionGridSizeFunctions = {new CFEMGridSizeFunction1ord(1, 0.0, 0.0, 1.0, 0.1, 0.5)};
    p.m_BoundaryGridSizeFunctions = {
        new CFEMGridSizeFunctionLine1ord(2, 0.0, 0.0, 1.0, 0.0, 0.2, 0.05, 0.3, 0.0)};
    p.m_GlobalUnits.SetLengthUnitsCoef(0.001);
    p.m_MeshData.SetMeshDensity(2.0);
    p.m_SolverData.SetSolverPrecision(1e-9);
    p.m_IsMesh = 1;
}

// The same triangle described record by record.
inline OrzFile TinyFile(const CFEMProblem& p)
{
    OrzFile f;
    f.check = p.m_CheckSum;
    OrzFile::Section& points = f.S(1);
    points.count = 3;
    for (double v : {0.0, 0.0, 1.0, 0.0, 0.0, 1.0})
        AddDouble(points.records, v);
    OrzFile::Section& segments = f.S(2);
    segments.count = 3;
    // Four integers a line, the last two being its one-based end points: 1 to 2, 2 to 3, 3 to 1.
    for (int v : {1, 2, 1, 2, 1, 2, 2, 3, 1, 2, 3, 1})
        AddInt(segments.records, v);
    OrzFile::Section& regions = f.S(3);
    regions.count = 1;
    for (double v : {2.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0})
        AddDouble(regions.records, v);
    OrzFile::Section& nodes = f.S(4);
    nodes.count = 3;
    for (double v : {0.0, 0.0, 1.0, 0.0, 0.0, 1.0})
        AddDouble(nodes.records, v);
    OrzFile::Section& elements = f.S(5);
    elements.count = 1;
    for (int v : {1, 1, 2, 3})
        AddInt(elements.records, v);
    OrzFile::Section& conditions = f.S(6);
    conditions.count = 2;
    AddInt(conditions.records, 1);           // first kind
    AddInt(conditions.records, 1);           // constant value function
    AddInt(conditions.records, 1);
    AddDouble(conditions.records, 5.0);
    AddInt(conditions.records, 0);           // no coefficient function
    AddInt(conditions.records, 0);           // no second value function
    // Four integers and no doubles, so this record takes 16 bytes against 28 for the first-kind
    // one.
    for (int v : {4, 0, 0, 0})               // equipotential
        AddInt(conditions.records, v);
    OrzFile::Section& pairs = f.S(7);
    pairs.count = 2;
    for (int v : {1, 0, 2, 1})
        AddInt(pairs.records, v);
    OrzFile::Section& boundaries = f.S(8);
    boundaries.count = 3;
    // Five integers a boundary: condition number or 0 for none, segment number, node count, then
    // the nodes. The third reads 0, 3, 2, 3, 1: no condition, segment 3, two nodes, 3 and 1.
    for (int v : {1, 1, 2, 1, 2, 2, 2, 2, 2, 3, 0, 3, 2, 3, 1})
        AddInt(boundaries.records, v);
    OrzFile::Section& curves = f.S(9);
    curves.count = 1;
    // After the first two integers come four lists, each led by its length 3, which makes 2 + 4 *
    // 4 = 18 integers. The closing zeros match the 0 passed to AddSegment.
    for (int v : {1, 0, 3, 1, 2, 3, 3, 1, 2, 3, 3, 1, 2, 3, 3, 0, 0, 0})
        AddInt(curves.records, v);
    OrzFile::Section& regionSizes = f.S(10);
    regionSizes.count = 1;
    // The middle integer is the function's number and the last is how many doubles follow, here 5;
    // the boundary function below has number 2 and 8 doubles.
    for (int v : {1, 1, 5})
        AddInt(regionSizes.records, v);
    for (double v : {0.0, 0.0, 1.0, 0.1, 0.5})
        AddDouble(regionSizes.records, v);
    OrzFile::Section& boundarySizes = f.S(11);
    boundarySizes.count = 1;
    for (int v : {5, 2, 8})
        AddInt(boundarySizes.records, v);
    for (double v : {0.0, 0.0, 1.0, 0.0, 0.2, 0.05, 0.3, 0.0})
        AddDouble(boundarySizes.records, v);
    // Done last with p's own values, replacing the defaults that the constructor encoded.
    f.SetSettings(p.m_GlobalUnits, p.m_SolverData, p.m_MeshData, p.m_ElementOrder, p.m_IsMesh, p.m_IsTask,
                  p.m_IsSolved);
    return f;
}
