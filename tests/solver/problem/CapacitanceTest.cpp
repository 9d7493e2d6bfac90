// The capacitance analysis against a field task whose energy is that of a
// known network of partial capacitances: W = 1/2 sum C_ii V_i^2 +
// 1/2 sum_{i<j} C_ij (V_i - V_j)^2, with the conductor potentials taken from
// the conditions the analysis puts on the mesh boundaries.

#include "FEMBoundCondition1ord.h"
#include "FEMBoundary.h"
#include "FEMCapacitanceData.h"
#include "FEMProblem.h"
#include "FEMSolverProgressData.h"
#include "FEMTask.h"
#include "FEMTaskFactory.h"
#include "Soltrane.h"

#include "DataBaseTestModels.h"
#include "LinkedVictim.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace
{
// The script shared by a test and the fake task: the test fills in conductors and capacitances,
// NetworkTask::GetEnergy reads them, and CreateNetworkTask logs the tasks it makes. GetEnergy
// reads c on and above the diagonal while the tests compare the whole matrix, so both halves must
// agree.
struct Network
{
    // per conductor: the mesh boundaries (segment numbers) that carry its potential
    std::vector<std::vector<int>> conductors;
    // symmetric M x M: diagonal to the zero boundaries, off-diagonal mutual (farads)
    std::vector<std::vector<double>> c;
    std::vector<int> madeOrders;
    std::vector<int> madeKinds;
    bool consistent = true;
};

// Returns the pointer by reference so the fixture can aim it at its own network. The task
// creator's parameters have no place for a network, hence this shared slot. It is null outside a
// fixture's life, and its users dereference it without a check.
Network*& CurrentNetwork()
{
    static Network* network = nullptr;
    return network;
}

class NetworkTask : public BlockTask
{
public:
    using BlockTask::BlockTask;

    // Computes the energy from the potentials found on the boundaries at the moment of the call,
    // so no field is needed. With c = {{3, 2}, {2, 5}} pF the potentials (1, 0) give (3 + 2) / 2 =
    // 2.5 pJ, (0, 1) give 3.5 and (1, 1) give 4, and 2.5 + 3.5 - 4 is the mutual value 2 again.
    double GetEnergy(int region) override
    {
        Network& n = *CurrentNetwork();
        if (region != 0)
            n.consistent = false;
        std::vector<double> v;
        for (const std::vector<int>& segments : n.conductors)
        {
            double value = std::nan("");
            for (int s : segments)
            {
                CFEMBoundCondition* condition = m_Boundaries[static_cast<size_t>(s - 1)]->GetBoundCond();
                double here = condition ? condition->GetValue(0, 0, 0) : std::nan("");
                // The first segment has nothing to be compared with, as value is still NaN. A
                // later segment with another potential clears the flag, and so does one without a
                // condition, because NaN compares unequal to any number.
                if (!std::isnan(value) && here != value)
                    n.consistent = false;
                value = here;
            }
            v.push_back(value);
        }
        double twice = 0.0;
        for (size_t i = 0; i < v.size(); ++i)
        {
            twice += n.c[i][i] * v[i] * v[i];
            for (size_t j = i + 1; j < v.size(); ++j)
                twice += n.c[i][j] * (v[i] - v[j]) * (v[i] - v[j]);
        }
        return twice / 2.0;
    }
};

CFEMTask* CreateNetworkTask(int kind, int order, std::vector<CFEMNode*>* n, std::vector<CFEMElement*>* e,
                            std::vector<CFEMCurve*>* c, std::vector<CFEMRegion*>* r,
                            std::vector<CFEMBoundary*>* b, CFEMGlobalUnitsData* u)
{
    CurrentNetwork()->madeKinds.push_back(kind);
    CurrentNetwork()->madeOrders.push_back(order);
    return new NetworkTask(kind, order, n, e, c, r, b, u);
}

class CapacitanceTest : public ::testing::Test
{
protected:
    // The initialiser installs the creator and keeps the one it displaced. The body must set the
    // network pointer before anything makes a task, because the creator dereferences it.
    CapacitanceTest() : m_Previous(CFEMTaskFactory::SetCreator(CreateNetworkTask))
    {
        CurrentNetwork() = &network;
        problem = MakeEmptyProblem(folder.File("cap.prj"));
        // six boundary segments; mesh boundary k lies on segment k
        for (int k = 1; k <= 6; ++k)
            problem->m_Boundaries.push_back(new CFEMBoundary(k));
        problem->m_Nodes = {new CFEMNode(0, 0, 1), new CFEMNode(1, 0, 2), new CFEMNode(0, 1, 3)};
        problem->m_Regions = {new CFEMRegion(1, 1, 1, 0, 0, 0, 0, 0)};
        problem->m_Elements = {
            new CFEMElement(problem->m_Nodes[0], problem->m_Nodes[1], problem->m_Nodes[2], problem->m_Regions[0], 1)};
        // The problem's own conditions: 42 on segment 5 and 7 on segment 2. Segment 2 is a
        // conductor in the network tests below, so the analysis has to put its own potential there
        // in place of the 7.
        problem->m_BoundConditions = {new CFEMBoundCondition1ord(1, 42.0), new CFEMBoundCondition1ord(2, 7.0)};
        problem->m_SegmentBoundConditions = {{5, 0}, {2, 1}};
        problem->m_Boundaries[4]->SetValue(problem->m_BoundConditions[0]);
        problem->m_Boundaries[1]->SetValue(problem->m_BoundConditions[1]);
        problem->m_IsMesh = 1;
        problem->m_ElementOrder = 3;
        // With these two units a capacitance of 4.5e-12 is expected back as 4.5e-12 * 0.001 /
        // 1e-12 = 0.0045.
        problem->m_GlobalUnits.SetLengthUnitsCoef(0.001);
        problem->m_GlobalUnits.SetCapacitanceUnitsCoef(1e-12);
    }
    ~CapacitanceTest() override
    {
        problem.reset();
        CFEMTaskFactory::SetCreator(m_Previous);
        CurrentNetwork() = nullptr;
    }

    // The expected result in the problem's capacitance unit per the model's length unit.
    double Scaled(double farads) const { return farads * 0.001 / 1e-12; }

    TempFolder folder;
    Network network;
    std::unique_ptr<CFEMProblem> problem;
    CFEMTaskFactory::Creator m_Previous;
};

TEST_F(CapacitanceTest, NetworksOfOneTwoAndThreeConductorsComeBack)
{
    struct Case
    {
        std::vector<std::vector<int>> conductors;
        std::vector<std::vector<double>> c;
    } cases[] = {
        {{{2}}, {{4.5e-12}}},
        {{{2}, {3, 4}}, {{3e-12, 2e-12}, {2e-12, 5e-12}}},
        {{{2}, {3}, {4, 6}}, {{3e-12, 2e-12, 0.5e-12}, {2e-12, 5e-12, 1.25e-12}, {0.5e-12, 1.25e-12, 7e-12}}},
    };
    // The cases share one problem, so each later one also depends on the previous analysis leaving
    // it usable.
    for (const Case& c : cases)
    {
        network.conductors = c.conductors;
        network.c = c.c;
        CFEMCapacitanceData request;
        request.m_Conductors = c.conductors;
        request.m_ZeroBoundaries = {1};
        request.m_ElementOrder = 2;
        // A value already in the list has to stay in front, which shows that results are appended.
        request.m_Capacitance = {-1.0};
        ASSERT_EQ(1, problem->GetCapacitance(&request));
        const size_t m = c.conductors.size();
        ASSERT_EQ(1 + m * m, request.m_Capacitance.size());
        // The matrix follows the preset value row by row: with three conductors, row 1 and column
        // 2 is at 1 + 1 * 3 + 2 = 6.
        for (size_t i = 0; i < m; ++i)
            for (size_t j = 0; j < m; ++j)
                EXPECT_NEAR(Scaled(c.c[i][j]), request.m_Capacitance[1 + i * m + j], 1e-12) << i << j;
        EXPECT_TRUE(network.consistent);
    }
}

TEST_F(CapacitanceTest, TwoConductorsNeedThreeSolvesAndTheProblemComesBack)
{
    network.conductors = {{2}, {3, 4}};
    network.c = {{3e-12, 2e-12}, {2e-12, 5e-12}};
    // Gives the problem a task of kind 1, so there is one to bring back afterwards. Making it is
    // logged too, so both logs are cleared before the request.
    problem->AddNewTask(1);
    network.madeKinds.clear();
    network.madeOrders.clear();
    const std::vector<CFEMBoundCondition*> conditions = problem->m_BoundConditions;
    const std::vector<std::pair<int, int>> pairs = problem->m_SegmentBoundConditions;
    std::vector<CFEMBoundCondition*> onBoundaries;
    for (CFEMBoundary* b : problem->m_Boundaries)
        onBoundaries.push_back(b->GetBoundCond());

    CFEMSolverProgressData progress;
    CFEMCapacitanceData request;
    request.m_Conductors = network.conductors;
    // No boundary lies on segment 99; the request must still succeed.
    request.m_ZeroBoundaries = {1, 99};
    request.m_ElementOrder = 2;
    request.m_TaskKind = 0;
    request.m_SolverData.SetSolverIterations(321);
    request.m_pProgressData = &progress;
    ASSERT_EQ(1, problem->GetCapacitance(&request));

    // three solves at the request's order, then the task of the kind the problem had
    EXPECT_EQ((std::vector<int>{0, 0, 0, 1}), network.madeKinds);
    EXPECT_EQ((std::vector<int>{2, 2, 2, 3}), network.madeOrders);
    EXPECT_EQ(3, progress.m_CurrentItem);
    EXPECT_EQ(3, progress.m_ItemCount);
    // Compares pointers, so the very same condition objects must be back, not equal copies.
    EXPECT_EQ(conditions, problem->m_BoundConditions);
    EXPECT_EQ(pairs, problem->m_SegmentBoundConditions);
    for (size_t k = 0; k < problem->m_Boundaries.size(); ++k)
        EXPECT_EQ(onBoundaries[k], problem->m_Boundaries[k]->GetBoundCond()) << k;
    EXPECT_EQ(3, problem->m_ElementOrder);
    // Unlike the element order, the solver settings of the request stay in the problem.
    EXPECT_EQ(321, problem->m_SolverData.GetSolverIterations());
    // 3 is the state with a mesh and a task that is not solved.
    EXPECT_EQ(3u, problem->GetProblemState());
    ASSERT_NE(nullptr, problem->m_pTask);
    EXPECT_EQ(1, problem->m_pTask->m_TaskKind);

    std::ifstream log("Results_GetCapacitance.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    ASSERT_EQ(5u, lines.size());
    EXPECT_EQ("Start", lines[0]);
    const std::regex report("Time elapsed: [0-9]+ h\\. [0-9]+ min\\. [-+.e0-9]+ sec\\.");
    for (int k = 0; k < 3; ++k)
    {
        const std::string head = "i = " + std::to_string(k) + " time ";
        EXPECT_EQ(head, lines[static_cast<size_t>(k) + 1].substr(0, head.size()));
        EXPECT_TRUE(std::regex_match(lines[static_cast<size_t>(k) + 1].substr(head.size()), report));
    }
    EXPECT_EQ("total time ", lines[4].substr(0, 11));
    EXPECT_TRUE(std::regex_match(lines[4].substr(11), report));
}

// Both logs replace links of their names; the files linked to stay as they were.
TEST_F(CapacitanceTest, LinksOfTheLogsNamesAreReplacedNotFollowed)
{
    LinkedVictim capacitance("Results_GetCapacitance.txt");
    if (!capacitance.Made())
        GTEST_SKIP() << "no symbolic links here";
    std::filesystem::create_symlink("victim.txt", "Result_Time_Electro.txt");
    network.conductors = {{2}};
    network.c = {{4e-12}};
    CFEMCapacitanceData request;
    request.m_Conductors = {{2}};
    request.m_ZeroBoundaries = {1};
    ASSERT_EQ(1, problem->GetCapacitance(&request));
    EXPECT_EQ(LinkedVictim::Original(), capacitance.VictimText());
    EXPECT_TRUE(capacitance.NameIsRegularFile());
    EXPECT_EQ(0u, capacitance.NameText().find("Start\ni = 0 time "));
    // symlink_status looks at the name itself; status would follow a link and report the regular
    // file behind it.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status("Result_Time_Electro.txt")));
    EXPECT_EQ(0u, LinkedVictim::Read("Result_Time_Electro.txt").find("Start\n"));
}

TEST_F(CapacitanceTest, ConductorListedAlsoAsZeroTakesTheConductorsPotential)
{
    network.conductors = {{2}};
    network.c = {{4e-12}};
    CFEMCapacitanceData request;
    request.m_Conductors = {{2}};
    // If zero won on segment 2, its potential and with it the energy would be 0, and the result
    // would be 0 instead of 0.004.
    request.m_ZeroBoundaries = {1, 2};
    ASSERT_EQ(1, problem->GetCapacitance(&request));
    ASSERT_EQ(1u, request.m_Capacitance.size());
    EXPECT_NEAR(Scaled(4e-12), request.m_Capacitance[0], 1e-12);
}

TEST_F(CapacitanceTest, NoConductorOrAnotherTaskKindGivesNothingOrZero)
{
    network.conductors = {{2}};
    network.c = {{4e-12}};
    CFEMCapacitanceData none;
    ASSERT_EQ(1, problem->GetCapacitance(&none));
    EXPECT_TRUE(none.m_Capacitance.empty());
    // With no conductor there is nothing to solve, yet one task of kind 0 is made and left in the
    // problem unsolved.
    EXPECT_EQ((std::vector<int>{0}), network.madeKinds);
    EXPECT_EQ(3u, problem->GetProblemState());

    CFEMCapacitanceData magnetic;
    magnetic.m_Conductors = {{2}};
    // Kind 2 yields a single 0 for the one conductor and still returns 1, whereas the null request
    // below returns 0.
    magnetic.m_TaskKind = 2;
    ASSERT_EQ(1, problem->GetCapacitance(&magnetic));
    EXPECT_EQ((std::vector<double>{0.0}), magnetic.m_Capacitance);

    EXPECT_EQ(0, problem->GetCapacitance(nullptr));
}

// No problem was created through this facade, so 0 is the result that comes back.
TEST_F(CapacitanceTest, FacadeForwardsTheRequest)
{
    CSoltrane facade;
    CFEMCapacitanceData request;
    EXPECT_EQ(0, facade.GetCapacitance(&request));
}
} // namespace
