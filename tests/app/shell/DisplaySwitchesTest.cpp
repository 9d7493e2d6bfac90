#include "OrvantaDisplaySwitches.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Switches = COrvantaDisplaySwitches;

// The nine switches in their order: the three picking, then the six drawing.
std::vector<int> Values(const Switches& s)
{
    return {s.PicksBoundaryGroup(),  s.PicksBoundaryName(),   s.PicksSubdomainName(),
            s.ColoursByMaterial(),   s.ColoursByPotential(),  s.DrawsBoundaryOption(),
            s.ShowsBoundaryNames(),  s.ShowsSegmentNumbers(), s.ShowsMeshBoundaries()};
}

struct Step
{
    const char* name;
    std::function<void(Switches&)> apply;
};

const Step steps[] = {
    {"pick group", [](Switches& s) { s.TogglePickBoundaryGroup(); }},
    {"pick name", [](Switches& s) { s.TogglePickBoundaryName(); }},
    {"pick subdomain", [](Switches& s) { s.TogglePickSubdomainName(); }},
    {"material", [](Switches& s) { s.ToggleColourByMaterial(); }},
    {"potential", [](Switches& s) { s.ToggleColourByPotential(); }},
    {"draw option", [](Switches& s) { s.ToggleBoundaryDrawOption(); }},
    {"names", [](Switches& s) { s.ToggleBoundaryNames(); }},
    {"numbers", [](Switches& s) { s.ToggleSegmentNumbers(); }},
    {"mesh boundaries", [](Switches& s) { s.ToggleMeshBoundaries(); }},
};

} // namespace

TEST(DisplaySwitches, StartWithTheBoundaryDrawOptionAndMeshBoundariesOn)
{
    const Switches s;
    EXPECT_EQ(Values(s), (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(s.IsColoured(), 0);
}

// Each command from a state where every switch is on (as far as the exclusions
// allow): what it turns on, and what it turns off beside itself.
TEST(DisplaySwitches, EachToggleKeepsItsExclusions)
{
    const struct
    {
        std::vector<int> before; // applied as toggles from the initial state
        int step;
        std::vector<int> after;
    } cases[] = {
        // picking by group and by name exclude each other; the subdomain pick stands alone
        {{}, 0, {1, 0, 0, 0, 0, 1, 0, 0, 1}},
        {{1}, 0, {1, 0, 0, 0, 0, 1, 0, 0, 1}},
        {{0}, 1, {0, 1, 0, 0, 0, 1, 0, 0, 1}},
        {{0}, 0, {0, 0, 0, 0, 0, 1, 0, 0, 1}},
        {{1, 2}, 0, {1, 0, 1, 0, 0, 1, 0, 0, 1}},
        {{0, 2}, 2, {1, 0, 0, 0, 0, 1, 0, 0, 1}},
        // colouring by material or by potential
        {{}, 3, {0, 0, 0, 1, 0, 1, 0, 0, 1}},
        {{3}, 4, {0, 0, 0, 0, 1, 1, 0, 0, 1}},
        {{4}, 3, {0, 0, 0, 1, 0, 1, 0, 0, 1}},
        {{4}, 4, {0, 0, 0, 0, 0, 1, 0, 0, 1}},
        // a label kind switched on turns the other off; switched off it leaves it
        {{6}, 7, {0, 0, 0, 0, 0, 1, 0, 1, 1}},
        {{7}, 6, {0, 0, 0, 0, 0, 1, 1, 0, 1}},
        {{6}, 6, {0, 0, 0, 0, 0, 1, 0, 0, 1}},
        // the independent ones
        {{}, 5, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {{}, 8, {0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {{3, 6, 1}, 8, {0, 1, 0, 1, 0, 1, 1, 0, 0}},
    };
    for (const auto& c : cases)
    {
        Switches s;
        std::string trace;
        for (int index : c.before)
        {
            steps[index].apply(s);
            trace += std::string(steps[index].name) + ", ";
        }
        SCOPED_TRACE(trace + "then " + steps[c.step].name);
        steps[c.step].apply(s);
        EXPECT_EQ(Values(s), c.after);
    }
}

TEST(DisplaySwitches, NoSequenceOfCommandsBreaksAnExclusion)
{
    // Every sequence of three commands.
    const int count = static_cast<int>(sizeof(steps) / sizeof(steps[0]));
    for (int a = 0; a < count; ++a)
        for (int b = 0; b < count; ++b)
            for (int c = 0; c < count; ++c)
            {
                Switches s;
                for (int index : {a, b, c})
                    steps[index].apply(s);
                SCOPED_TRACE(std::string(steps[a].name) + ", " + steps[b].name + ", " + steps[c].name);
                EXPECT_FALSE(s.PicksBoundaryGroup() && s.PicksBoundaryName());
                EXPECT_FALSE(s.ColoursByMaterial() && s.ColoursByPotential());
                EXPECT_FALSE(s.ShowsBoundaryNames() && s.ShowsSegmentNumbers());
            }
}

TEST(DisplaySwitches, SetColouringChoosesOneOrNone)
{
    Switches s;
    s.SetColouring(Switches::colourByPotential);
    EXPECT_EQ(s.ColoursByPotential(), 1);
    EXPECT_EQ(s.ColoursByMaterial(), 0);
    EXPECT_EQ(s.IsColoured(), 1);
    s.SetColouring(Switches::colourByMaterial);
    EXPECT_EQ(s.ColoursByPotential(), 0);
    EXPECT_EQ(s.ColoursByMaterial(), 1);
    s.SetColouring(Switches::colourNone);
    EXPECT_EQ(s.IsColoured(), 0);
}

TEST(DisplaySwitches, ResetGivesTheInitialValues)
{
    Switches s;
    for (const Step& step : steps)
        step.apply(s);
    ASSERT_NE(s, Switches());
    s.Reset();
    EXPECT_EQ(s, Switches());
}

// A report figure sets the drawing switches from its type and option bits, each bit
// taken as it is, and the saved value puts them back; the picking stays.
TEST(DisplaySwitches, FigureSwitchesAndTheSavedValue)
{
    const struct
    {
        Switches::Colouring colouring;
        int options;
        std::vector<int> drawing; // the six drawing switches
    } cases[] = {
        {Switches::colourNone, 0, {0, 0, 0, 0, 0, 0}},
        {Switches::colourByMaterial, 1, {1, 0, 1, 0, 0, 0}},
        {Switches::colourByPotential, 2 | 8, {0, 1, 0, 1, 0, 1}},
        {Switches::colourNone, 2 | 4, {0, 0, 0, 1, 1, 0}},
        {Switches::colourNone, 15, {0, 0, 1, 1, 1, 1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.options);
        Switches s;
        s.TogglePickBoundaryName();
        s.ToggleColourByPotential();
        s.ToggleSegmentNumbers();
        const Switches before = s;
        const Switches saved = s.Save();
        s.SetFigure(c.colouring, c.options);
        std::vector<int> values = Values(s);
        EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 3), (std::vector<int>{0, 1, 0}));
        EXPECT_EQ(std::vector<int>(values.begin() + 3, values.end()), c.drawing);
        s.Restore(saved);
        EXPECT_EQ(s, before);
    }
}

TEST(DisplaySwitches, RestoreLeavesThePickingAlone)
{
    Switches s;
    const Switches saved = s.Save();
    s.TogglePickBoundaryGroup();
    s.TogglePickSubdomainName();
    s.ToggleColourByMaterial();
    s.ToggleBoundaryDrawOption();
    s.Restore(saved);
    EXPECT_EQ(Values(s), (std::vector<int>{1, 0, 1, 0, 0, 1, 0, 0, 1}));
}
