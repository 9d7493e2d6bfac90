/*
 * Feeds hand-encoded project bytes to the project's own reader and checks what it accepts, what it
 * refuses and what it leaves behind. Each body joins a version string, the geometry of a coaxial
 * line, a block of settings and the record lists, and a test spoils one item of it. Accepted
 * bodies must store back to the same bytes, and some are also built and solved against the known
 * potential of the line. Refused ones must name the fault and leave the project that was already
 * open as it was.
 */
#include "FEMInterfaceDocumentVersion.h"
#include "FEMInterfaceProjectCheck.h"
#include "FEMInterfaceProjectData.h"

#include "OrxEncoder.h"
#include "ProjectModels.h"
#include "SolveProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>

// Projects written by the tests' own encoder: names that resolve nowhere load, build
// and solve as the records say; what would mesh or solve to a wrong model is refused.

namespace
{
// Radii of the two circles. They are shared by the encoded geometry, the default project that the
// settings are cut from and the expected potential, so they have to change together.
const double kInner = 1.0;
const double kOuter = 3.0;

// The layout written follows the project's version string, so set that before calling.
Bytes Store(CFEMInterfaceProjectData& project)
{
    return StoreBytes([&](CArchive& ar) { project.Serialize(ar); });
}

// Presets version 1.4 whatever the bytes hold, so a version of 1.3 seen afterwards must have come
// from the stream. The tests take -1 as loaded and otherwise expect the cause of the archive
// exception.
int Load(const Bytes& bytes, CFEMInterfaceProjectData& project)
{
    project.m_strVersion = ORX_VERSION_1_4;
    return LoadCause(bytes, [&](CArchive& ar) { project.Serialize(ar); });
}

// The settings of a default project in the version's layout. Version 1.3 is encoded by
// hand; the 1.4 sections are cut from a default project as the writer stores it, whose
// geometry must be the encoder's.
Bytes DefaultSettings(const char* version, int taskType)
{
    if (std::string(version) == ORX_VERSION_1_3)
        return DefaultSettings13(taskType);
    CFEMInterfaceProjectData project;
    project.ClearAllData(0, 0, 0);
    project.m_strVersion = version;
    project.m_ProjectPropertyData.m_strText1 = "a";
    project.m_TaskData.m_nTaskType = taskType;
    // The inner call runs first, so the outer circle gets segments 1 and 2 and curve 1, and the
    // inner one segments 3 and 4 and curve 2. The encoder numbers them in the same way, and the
    // comparison below depends on it.
    AddCircle(project.m_InputData, kInner, AddCircle(project.m_InputData, kOuter, nullptr));
    const Bytes all = Store(project);
    const Bytes head = Cat({Str(version), CoaxGeometry(kInner, kOuter)});
    // The project's five record lists are empty here and close the stream with four bytes each, 20
    // in all.
    const size_t lists = 5 * 4;
    // The size is tested first, so that the comparison cannot run past the end of a short stream.
    // A mismatch in the head would mean that the cut below starts at the wrong byte.
    EXPECT_TRUE(all.size() > head.size() + lists && std::equal(head.begin(), head.end(), all.begin()));
    // What lies between the geometry and the empty lists is the settings block.
    return Bytes(all.begin() + static_cast<long>(head.size()), all.end() - static_cast<long>(lists));
}

// The last two arguments are the segments that the inner curve runs along. Segments 3 and 4 close
// the inner circle, and other values spoil the geometry on purpose.
Bytes CoaxBody(const char* version, const OrxLists& lists, int taskType = 0, int inner1 = 3, int inner2 = 4)
{
    return Cat({Str(version), CoaxGeometry(kInner, kOuter, inner1, inner2), DefaultSettings(version, taskType),
                lists.Encode()});
}

// The potential half-way across the gap after a solve of the project's model.
double PotentialInTheGap(CFEMInterfaceProjectData& project)
{
    // The solver works on the input data, so the conditions and regions have to be built from the
    // records first.
    project.CreateInputData();
    CSoltrane solver;
    SolveProject(solver, project);
    // Starts as not-a-number, so a value that was never written fails the caller's comparison too.
    double value = std::nan("");
    // Samples at x = 0.5 * (1 + 3) = 2 on the axis, in the middle of the gap.
    EXPECT_EQ(1, solver.GetValue(0, 0.5 * (kInner + kOuter), 0.0, value));
    return value;
}
} // namespace

TEST(ProjectRead, NamesThatResolveNowhereLoadSolveAndWriteBack)
{
    FixedTime clock;
    // Across the gap of a coaxial line: ln(b / r) / ln(b / a).
    const double coax = std::log(kOuter / 2.0) / std::log(kOuter / kInner);
    // For radii 1 and 3 the potential at 2 is ln 1.5 / ln 3, about 0.369. In a gap with a single
    // filling it does not depend on the permittivity, so the cases with a changed material expect
    // the same number.
    const struct
    {
        const char* what;
        std::function<void(OrxLists&)> change;
        // Each circle has two segments, so 4 means that both conductors are bound and 2 that only
        // one is.
        size_t pairs;     // segments bound to a condition
        size_t regions;
        double potential;
    } cases[] = {
        {"every name resolves", [](OrxLists&) {}, 4, 1, coax},
        {"inner curve labelled Core, no named Core", [](OrxLists& l) { l.subdomains[1].label = "Core"; }, 4, 1, coax},
        {"region labelled Core, no named Core",
         [](OrxLists& l) {
             // Neither the label nor a named record resolves now, so the region has to be built
             // from the values in its own record.
             l.subdomains[0].label = "Core";
             l.namedSubdomains.clear();
         },
         4, 1, coax},
        {"region of a material not listed", [](OrxLists& l) { l.subdomains[0].material = "Teflon"; }, 4, 1, coax},
        {"named region of a material not listed", [](OrxLists& l) { l.namedSubdomains[0].material = "Teflon"; }, 4,
         1, coax},
        {"no material listed", [](OrxLists& l) { l.materials.clear(); }, 4, 1, coax},
        // The outer boundary keeps no condition: the whole gap at the inner conductor's 1 V.
        {"outer segments labelled Shield, no named Shield",
         [](OrxLists& l) {
             l.bounds[0].label = "Shield";
             l.bounds[1].label = "Shield";
         },
         2, 1, 1.0},
    };
    for (const char* version : {ORX_VERSION_1_4, ORX_VERSION_1_3})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(version) + ": " + c.what);
            OrxLists lists = CoaxLists(2.2);
            c.change(lists);
            const Bytes body = CoaxBody(version, lists);
            CFEMInterfaceProjectData read;
            ASSERT_EQ(-1, Load(body, read));
            ASSERT_EQ(0, read.m_nLoadStatus);
            EXPECT_EQ(CFEMInterfaceProjectCheck::checkSound, read.m_nCheckResult);
            EXPECT_EQ(CString(version), read.m_strVersion);
            // Unresolved names must be written back as they were read, not dropped or replaced.
            EXPECT_EQ(body, Store(read));
            // PotentialInTheGap builds the input data again further down, so a second build must
            // replace the first and not add to it.
            read.CreateInputData();
            EXPECT_EQ(c.pairs, read.m_InputData.SegmentBoundCondList.size());
            EXPECT_EQ(c.regions, read.m_InputData.RegionList.size());
            EXPECT_NEAR(c.potential, PotentialInTheGap(read), 2e-3);
            // Building and solving changed no record.
            EXPECT_EQ(body, Store(read));
        }
}

TEST(ProjectRead, WhatWouldMislead)
{
    FixedTime clock;
    typedef CFEMInterfaceProjectCheck Check;
    struct Case
    {
        std::string what;
        Bytes body;
        // The check result expected after the refusal, which tells the cases apart although they
        // all raise the same archive exception.
        int fault;
    };
    std::vector<Case> cases;
    for (const char* version : {ORX_VERSION_1_4, ORX_VERSION_1_3})
    {
        const std::string v = std::string(version) + ": ";
        // A curve that runs along one segment twice, or borrows one from the other circle, does
        // not form a closed ring.
        cases.push_back({v + "inner curve along segment 3 twice", CoaxBody(version, CoaxLists(2.2), 0, 3, 3),
                         Check::checkOpenCurve});
        cases.push_back({v + "inner curve along the outer one's segment", CoaxBody(version, CoaxLists(2.2), 0, 3, 1),
                         Check::checkOpenCurve});
        for (int type : {3, 7, -2, 65535})
            cases.push_back({v + "task type " + std::to_string(type), CoaxBody(version, CoaxLists(2.2), type),
                             Check::checkSetting});
        OrxLists stray = CoaxLists(2.2);
        // The geometry has only curves 1 and 2, so a record for curve 9 refers to nothing.
        stray.subdomains[1].number = 9;
        cases.push_back({v + "subdomain record of curve 9", CoaxBody(version, stray), Check::checkReference});
        // Negative zero compares equal to 0.0, yet it is refused here while a plain 0 loads in the
        // next test, so the check must look at more than equality. The others are positive but
        // below 1, down to the smallest double.
        for (double bad : {-0.0, 1e-300, 5e-324, 1e-9, 0.5})
        {
            char value[32];
            std::snprintf(value, sizeof value, "%g", bad);
            OrxLists eps = CoaxLists(2.2);
            eps.subdomains[0].eps = bad;
            cases.push_back({v + "region permittivity " + value, CoaxBody(version, eps), Check::checkValue});
            OrxLists named = CoaxLists(2.2);
            named.namedSubdomains[0].eps = bad;
            cases.push_back({v + "named permittivity " + value, CoaxBody(version, named), Check::checkValue});
            OrxLists mu = CoaxLists(2.2);
            mu.subdomains[0].mu = bad;
            // Task type 2 is the magnetostatic one, where the region's permeability counts.
            cases.push_back({v + "region permeability " + value, CoaxBody(version, mu, 2), Check::checkValue});
            OrxLists material = CoaxLists(2.2);
            material.materials[0].eps = bad;
            cases.push_back({v + "material permittivity " + value, CoaxBody(version, material), Check::checkValue});
            material = CoaxLists(2.2);
            material.materials[0].mu = bad;
            // The task type stays 0, so a material's permeability is checked even in an
            // electrostatic project.
            cases.push_back({v + "material permeability " + value, CoaxBody(version, material), Check::checkValue});
        }
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CFEMInterfaceProjectData open;
        // The open project differs from the bodies in its outer radius and permittivity, so even a
        // partly applied load would change its bytes.
        MakeCoaxProject(open, 1.0, 2.0, 4.0);
        open.m_strVersion = ORX_VERSION_1_4;
        const Bytes before = Store(open);
        EXPECT_EQ(CArchiveException::badIndex, Load(c.body, open));
        EXPECT_EQ(c.fault, open.m_nCheckResult);
        // Load sets the version and reading may change it, so it is pinned again to compare both
        // stores in one layout.
        open.m_strVersion = ORX_VERSION_1_4;
        EXPECT_EQ(before, Store(open));
    }
}

// What the coefficients do not use, and a coefficient never set (+0: a region the geometry
// was applied to, a named region made for the other kind of task), stay loadable; a
// region that solves with a coefficient of 0 is refused by the solver.
TEST(ProjectRead, CoefficientsTheTaskDoesNotUseLoad)
{
    FixedTime clock;
    const struct
    {
        const char* what;
        int task;
        std::function<void(OrxLists&)> change;
    } cases[] = {
        {"permeability 0 in electrostatics", 0, [](OrxLists& l) { l.subdomains[0].mu = 0.0; }},
        {"permittivity 0 in magnetostatics", 2, [](OrxLists& l) { l.subdomains[0].eps = 0.0; }},
        {"conductor of permittivity 0", 0,
         [](OrxLists& l) {
             // The second record belongs to the inner curve, the conductor, which is not a region
             // of the solved model.
             l.subdomains[1].eps = 0.0;
             l.subdomains[1].mu = 0.0;
         }},
        {"named region of permeability 0 in magnetostatics", 2,
         [](OrxLists& l) {
             l.namedSubdomains[0].mu = 0.0;
             l.subdomains[0].mu = 0.0;
         }},
        {"named region of permittivity 0 in electrostatics", 0,
         [](OrxLists& l) {
             l.namedSubdomains[0].eps = 0.0;
             l.subdomains[0].eps = 0.0;
             // With the list empty, no material offers another permittivity in place of the 0.
             l.materials.clear();
         }},
        {"unassigned region of permeability 0", 2,
         [](OrxLists& l) {
             l.subdomains[0].label = "";
             l.subdomains[0].material = "";
             l.subdomains[0].mu = 0.0;
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        OrxLists lists = CoaxLists(2.2);
        c.change(lists);
        const Bytes body = CoaxBody(ORX_VERSION_1_4, lists, c.task);
        CFEMInterfaceProjectData read;
        ASSERT_EQ(-1, Load(body, read));
        EXPECT_EQ(CFEMInterfaceProjectCheck::checkSound, read.m_nCheckResult);
        EXPECT_EQ(body, Store(read));
    }

    // Loading accepts a permittivity of 0, so this follows the same records on to the solver.
    OrxLists lists = CoaxLists(2.2);
    lists.namedSubdomains[0].eps = 0.0;
    lists.subdomains[0].eps = 0.0;
    lists.materials.clear();
    CFEMInterfaceProjectData read;
    ASSERT_EQ(-1, Load(CoaxBody(ORX_VERSION_1_4, lists), read));
    read.CreateInputData();
    CSoltrane solver;
    // The solver is driven step by step to show where it stops: problem, mesh and task are
    // accepted with 1, and only SolveTask reports failure, with a non-zero result. GetValue then
    // returns 0 because there is no solution to read.
    ASSERT_EQ(1, solver.CreateNewProblem(&read.m_InputData));
    ASSERT_EQ(1, solver.CreateMesh(0));
    ASSERT_EQ(1, solver.AddNewTask(0));
    CFEMSolverProgressData progress;
    EXPECT_NE(0, solver.SolveTask(&progress));
    double value = -7.0;
    EXPECT_EQ(0, solver.GetValue(0, 2.0, 0.0, value));
}

// The committed projects of a coaxial line whose inner region is labelled "Core" with no
// named "Core" record are the encoder's bodies (ORVANTA_WRITE_FIXTURES writes them).
TEST(ProjectRead, CommittedCoreProjectsAreTheEncodersBodies)
{
    // The 1.4 settings contain the creation and save times. Without a fixed clock the bytes would
    // differ on every run and could not match a stored file.
    FixedTime clock;
    const struct
    {
        const char* version;
        const char* file;
    } cases[] = {{ORX_VERSION_1_4, "coax-core-1.4.orx"}, {ORX_VERSION_1_3, "coax-core-1.3.orx"}};
    for (const auto& c : cases)
    {
        OrxLists lists = CoaxLists(2.2);
        lists.subdomains[1].label = "Core";
        const Bytes body = CoaxBody(c.version, lists);
        const std::string path = std::string(ORVANTA_FIXTURES_DIR) + "/orx-corpus/" + c.file;
        // Writing comes before the comparison, and the stream closes at the end of this block, so
        // the new file is complete when it is read back. In this mode the comparison only confirms
        // the write.
        if (std::getenv("ORVANTA_WRITE_FIXTURES"))
        {
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
        }
        // Binary mode keeps the bytes free of line-end translation. A missing file reads as empty
        // and fails the comparison.
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(body, Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())) << c.file;
    }
}
