// The start-boundary page in a sheet and its boundary dialog, driven as a user would.
#include "FieldLinesCompTestSupport.h"
#include "win/FEMInterfaceFieldLinesCompMainPropPage.h"

#include "PellwickResource.h"

#include <memory>

using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
// A stored start: boundary name, side number and step.
CFEMInterfaceFieldLinesCompFieldLinesData Entry(const char* name, int side, double step)
{
    CFEMInterfaceFieldLinesCompFieldLinesData entry;
    entry.SetBoundLabel(name);
    entry.SetBoundType(side);
    entry.SetBoundDelta(step);
    return entry;
}

// Runs the page in a real sheet. A test fills the boundaries and the stored entries, calls Run
// with a function that works the page, and checks afterwards what the page's data holds. Dialogs
// opened from the page get their own scripts, handed to Run in the order in which they will open.
class FieldLinesCompMainPageTest : public FieldLinesCompTest
{
protected:
    // Kinds: 0 none, 1 fixed value, 4 equipotential.
    void AddBound(const char* name, int kind)
    {
        // m_bounds owns the object and the page gets a plain pointer, so the boundaries must stay
        // alive while the sheet runs.
        m_bounds.emplace_back(new CFEMInterfaceBoundCondData(0, 0, name, kind, 0, 0, 0, 0, 0, 0));
        m_page->m_BoundData.push_back(m_bounds.back().get());
    }
    // Boundaries A, B, C, D without condition, E with a fixed value; A, B, C twice or with blanks.
    void StandardBounds()
    {
        // The order fixes the row numbers used in the tests. With the filter on, the rows are A 0,
        // B 1, C 2, D 3; without it E comes in between B and C. The blanks around B are dropped,
        // and the second A and the blank name get no row.
        AddBound("A", 0);
        AddBound(" B ", 0);
        AddBound("E", 1);
        AddBound("C", 0);
        AddBound("A", 0);
        AddBound("   ", 0);
        AddBound("D", 0);
    }
    // Runs the page in a sheet: the script drives it, then the sheet ends by OK or Cancel.
    INT_PTR Run(std::function<void(DialogDriver&)> drive, bool ok = true,
                std::initializer_list<ModalScript::Script> dialogs = {})
    {
        CFEMInterfacePropertySheet sheet("Field Lines");
        sheet.AddPage(m_page.get());
        ModalScript script([&](CWnd* wnd) {
            SheetDriver driver(wnd);
            DialogDriver p = driver.Page();
            // The buttons are enabled and disabled in idle handling, so one round runs before the
            // test looks at the page.
            p.KickIdle();
            drive(p);
            if (ok)
                driver.Ok();
            else
                driver.Cancel();
        });
        // Must be queued before DoModal, which doesn't return until the sheet has closed.
        for (const ModalScript::Script& dialog : dialogs)
            script.Then(dialog);
        const INT_PTR result = sheet.DoModal();
        EXPECT_EQ(script.LeftOpen(), 0);
        // The sheet itself counts: 1 means no further dialog, 2 means one boundary dialog.
        opened = script.Opened();
        return result;
    }
    static HWND Bounds(DialogDriver& p) { return p.Item(IDC_ANALYSIS_FL_BOUNDS); }
    static HWND Starts(DialogDriver& p) { return p.Item(IDC_ANALYSIS_FL_STARTS); }
    // Runs an idle round first; without it the button could still show the state from before the
    // last selection.
    static bool AddEnabled(DialogDriver& p)
    {
        p.KickIdle();
        return p.Enabled(IDC_ANALYSIS_FL_ADD);
    }
    static bool RemoveEnabled(DialogDriver& p)
    {
        p.KickIdle();
        return p.Enabled(IDC_ANALYSIS_FL_REMOVE);
    }
    // The boundary dialog: reads what it shows, sets side (when >= 0) and step, ends by OK or Cancel.
    struct DialogSeen
    {
        int checkedSide = -1;
        std::vector<bool> enabled;
        std::string units;
        std::string step;
    };
    // Returns a script to be run later, so it copies its arguments. The object behind seen is
    // filled during Run and must live until then; pass null when nothing is to be read.
    static ModalScript::Script BoundDialog(DialogSeen* seen, int side, const char* step, bool ok = true)
    {
        return [=](CWnd* wnd) {
            DialogDriver d(wnd);
            // The index in this array is the side number that gets stored.
            const int ids[8] = {IDC_ANALYSIS_FL_SIDE0, IDC_ANALYSIS_FL_SIDE1, IDC_ANALYSIS_FL_SIDE2,
                                IDC_ANALYSIS_FL_SIDE3, IDC_ANALYSIS_FL_SIDE4, IDC_ANALYSIS_FL_SIDE5,
                                IDC_ANALYSIS_FL_SIDE6, IDC_ANALYSIS_FL_SIDE7};
            if (seen != nullptr)
            {
                // Read before anything is clicked or typed, so seen holds the values the dialog
                // opened with.
                for (int i = 0; i < 8; ++i)
                {
                    seen->enabled.push_back(d.Enabled(ids[i]));
                    if (d.Checked(ids[i]))
                        seen->checkedSide = i;
                }
                seen->units = d.Text(IDC_ANALYSIS_FL_STEP_UNIT);
                seen->step = d.Text(IDC_ANALYSIS_FL_STEP);
            }
            if (side >= 0)
                d.Click(ids[side]);
            if (step != nullptr)
                d.SetText(IDC_ANALYSIS_FL_STEP, step);
            d.Click(ok ? IDOK : IDCANCEL);
        };
    }

    // A fresh page for the next case of a table.
    void Reset()
    {
        // The old page goes first, because it still holds pointers to the boundaries deleted next.
        m_page.reset(new CFEMInterfaceFieldLinesCompMainPropPage);
        m_bounds.clear();
    }

    std::unique_ptr<CFEMInterfaceFieldLinesCompMainPropPage> m_page{new CFEMInterfaceFieldLinesCompMainPropPage};
    std::vector<std::unique_ptr<CFEMInterfaceBoundCondData>> m_bounds;
    int opened = 0;
};
} // namespace

TEST_F(FieldLinesCompMainPageTest, OpeningListsBoundariesOnceAndMarksTheChosen)
{
    StandardBounds();
    // Covers four situations: a boundary in the filtered list, one the filter hides, a name that
    // matches no boundary, and a second entry for the same name.
    m_page->m_MainData.m_FieldLines = {Entry("C", 2, 1.5), Entry("E", 7, 0.5), Entry("Gone", 1, 3.0), Entry("C", 4, 9.0)};
    // A copy taken before the sheet opens, to compare with the data after OK.
    const CFEMInterfaceFieldLinesCompMainData before(&m_page->m_MainData);
    std::vector<std::string> filtered, all, starts;
    std::vector<int> filteredImages, allImages, startImages;
    bool addEnabled = true, removeEnabled = true, fullRows = false;
    int filterChecked = -1, sideImages = 0;
    std::string startTitle;
    Run([&](DialogDriver& p) {
        filterChecked = p.Checked(IDC_ANALYSIS_FL_ONLY_NONE);
        fullRows = (ListView_GetExtendedListViewStyle(Bounds(p)) & LVS_EX_FULLROWSELECT) &&
                   (ListView_GetExtendedListViewStyle(Starts(p)) & LVS_EX_FULLROWSELECT);
        sideImages = ImageList_GetImageCount(ListView_GetImageList(Starts(p), LVSIL_SMALL));
        char title[64] = {};
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT;
        column.pszText = title;
        column.cchTextMax = sizeof title;
        ListView_GetColumn(Starts(p), 0, &column);
        startTitle = title;
        filtered = flc::Rows(Bounds(p));
        filteredImages = flc::Images(Bounds(p));
        starts = flc::Rows(Starts(p));
        startImages = flc::Images(Starts(p));
        // Nothing is selected yet, so both buttons must be off.
        addEnabled = AddEnabled(p);
        removeEnabled = RemoveEnabled(p);
        // The filter is on at opening, so this click turns it off and E appears.
        p.Click(IDC_ANALYSIS_FL_ONLY_NONE);
        all = flc::Rows(Bounds(p));
        allImages = flc::Images(Bounds(p));
    });
    EXPECT_EQ(filterChecked, 1);
    EXPECT_TRUE(fullRows);
    EXPECT_EQ(sideImages, 8) << "one image per side";
    EXPECT_EQ(startTitle, flc::Text(IDS_ANALYSIS_FL_STARTS));
    EXPECT_EQ(filtered, (std::vector<std::string>{"A", "B", "C", "D"}));
    // Condition kind 0 with no values gives icon 0; a chosen boundary shows it + 5.
    EXPECT_EQ(filteredImages, (std::vector<int>{0, 0, 5, 0}));
    // E is listed only without the filter but counts for matching; "Gone" and the second C get no row.
    EXPECT_EQ(starts, (std::vector<std::string>{"C", "E"}));
    EXPECT_EQ(startImages, (std::vector<int>{2, 7}));
    EXPECT_EQ(all, (std::vector<std::string>{"A", "B", "E", "C", "D"}));
    // A fixed value of constant zero has icon 2, marked 7.
    EXPECT_EQ(allImages, (std::vector<int>{0, 0, 7, 5, 0}));
    EXPECT_FALSE(addEnabled);
    EXPECT_FALSE(removeEnabled);
    // The entries without a row, "Gone" and the second C, must survive OK too: the data is not
    // rebuilt from the rows.
    EXPECT_TRUE(m_page->m_MainData == before);
}

TEST_F(FieldLinesCompMainPageTest, WithoutBoundariesBothListsStayEmpty)
{
    // An entry whose boundary doesn't exist gets no row but is still there at the end.
    m_page->m_MainData.m_FieldLines = {Entry("A", 1, 2.0)};
    size_t bounds = 9, starts = 9;
    bool addEnabled = true;
    Run([&](DialogDriver& p) {
        bounds = flc::Rows(Bounds(p)).size();
        starts = flc::Rows(Starts(p)).size();
        addEnabled = AddEnabled(p);
        // Clicked although the button is disabled, to show that no dialog comes up.
        p.Click(IDC_ANALYSIS_FL_ADD);
    });
    EXPECT_EQ(opened, 1) << "no boundary dialog";
    EXPECT_EQ(bounds, 0u);
    EXPECT_EQ(starts, 0u);
    EXPECT_FALSE(addEnabled);
    ASSERT_EQ(m_page->m_MainData.m_FieldLines.size(), 1u);
}

TEST_F(FieldLinesCompMainPageTest, AddingAsksForSideAndStep)
{
    struct Case
    {
        const char* name;
        int fixedSide;
        int clickSide;
        bool ok;
        // Side of the added entry; not looked at in the cancelled case, which adds none.
        int storedSide;
    };
    const Case cases[] = {
        {"free side", 0, 3, true, 3},
        {"fixed side", 1, 3, true, 0},
        {"cancelled", 0, 2, false, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Reset();
        StandardBounds();
        m_page->m_bFixedSide = c.fixedSide;
        m_page->m_UnitsData.m_nLengthUnits = 2;
        m_page->m_MainData.m_FieldLines = {Entry("C", 2, 1.5)};
        DialogSeen seen;
        std::vector<std::string> starts;
        std::vector<int> selectedStarts, selectedBounds, boundImages;
        bool enabledBefore = false;
        Run(
            [&](DialogDriver& p) {
                // One row that can be added is enough to enable the button, even with an already
                // chosen one selected beside it.
                flc::Select(Bounds(p), {1, 2}); // B (new) and C (chosen)
                enabledBefore = AddEnabled(p);
                p.Click(IDC_ANALYSIS_FL_ADD);
                starts = flc::Rows(Starts(p));
                selectedStarts = flc::Selected(Starts(p));
                selectedBounds = flc::Selected(Bounds(p));
                boundImages = flc::Images(Bounds(p));
            },
            true, {BoundDialog(&seen, c.clickSide, "2.5", c.ok)});
        EXPECT_TRUE(enabledBefore);
        EXPECT_EQ(opened, 2);
        // A new start begins with side 0.
        EXPECT_EQ(seen.checkedSide, 0);
        EXPECT_EQ(seen.units, static_cast<const char*>(m_page->m_UnitsData.GetLengthUnitsString(-1)));
        // Side 6 can't be picked even when the side is free. With a fixed side all eight are
        // disabled, so the click on side 3 has no effect and 0 is stored.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(seen.enabled[i], !c.fixedSide && i != 6) << i;
        if (!c.ok)
        {
            EXPECT_EQ(starts, (std::vector<std::string>{"C"}));
            // Cancel adds no row and selects nothing in the start list.
            EXPECT_TRUE(selectedStarts.empty());
            EXPECT_EQ(m_page->m_MainData.m_FieldLines.size(), 1u);
            continue;
        }
        EXPECT_EQ(starts, (std::vector<std::string>{"C", "B"}));
        // Both boundaries picked before the click end up selected here, the old C in row 0 and the
        // new B in row 1, while C alone stays selected among the boundaries.
        EXPECT_EQ(selectedStarts, (std::vector<int>{0, 1}));
        EXPECT_EQ(selectedBounds, (std::vector<int>{2}));
        // B now carries the mark, 0 + 5, like C, which had it from the start.
        EXPECT_EQ(boundImages, (std::vector<int>{0, 5, 5, 0}));
        ASSERT_EQ(m_page->m_MainData.m_FieldLines.size(), 2u);
        // New entries go to the end, and the name is stored without its blanks.
        const CFEMInterfaceFieldLinesCompFieldLinesData& added = m_page->m_MainData.m_FieldLines[1];
        EXPECT_STREQ(added.GetBoundLabel(), "B");
        EXPECT_EQ(added.GetBoundType(), c.storedSide);
        EXPECT_EQ(added.GetBoundDelta(), 2.5);
    }
}

TEST_F(FieldLinesCompMainPageTest, DoubleClickOnChosenBoundaryOpensNothing)
{
    StandardBounds();
    m_page->m_MainData.m_FieldLines = {Entry("A", 1, 1.0), Entry("C", 2, 1.5)};
    bool addEnabled = true;
    std::vector<int> selectedStarts = {9};
    Run([&](DialogDriver& p) {
        // Selected first, so that the empty selection at the end is a change and not just the
        // opening state.
        flc::Select(Starts(p), {0, 1});
        flc::Select(Bounds(p), {0, 2});
        addEnabled = AddEnabled(p);
        // A and C both have a start already, so there is nothing to add and the count of windows
        // stays at the sheet alone.
        flc::DoubleClick(Bounds(p));
        selectedStarts = flc::Selected(Starts(p));
    });
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(addEnabled);
    EXPECT_TRUE(selectedStarts.empty());
}

TEST_F(FieldLinesCompMainPageTest, LimitIsTestedOnceBeforeAdding)
{
    StandardBounds();
    // One entry is below the limit of 2, so adding is allowed, and the three selected boundaries
    // then all go in: 1 + 3 = 4.
    m_page->m_nMaxBounds = 2;
    m_page->m_MainData.m_FieldLines = {Entry("A", 1, 1.0)};
    std::vector<std::string> afterFirst;
    int openedAfterFirst = 0;
    Run(
        [&](DialogDriver& p) {
            flc::Select(Bounds(p), {1, 2, 3}); // B, C, D
            p.Click(IDC_ANALYSIS_FL_ADD);
            afterFirst = flc::Rows(Starts(p));
            // Now over the limit: a further add does nothing.
            flc::Select(Bounds(p), {0});
            p.Click(IDC_ANALYSIS_FL_ADD);
        },
        true, {BoundDialog(nullptr, 1, "1")});
    openedAfterFirst = opened;
    EXPECT_EQ(afterFirst, (std::vector<std::string>{"A", "B", "C", "D"}));
    // One dialog served the three boundaries together, and the second click opened none.
    EXPECT_EQ(openedAfterFirst, 2);
    EXPECT_EQ(m_page->m_MainData.m_FieldLines.size(), 4u);
}

TEST_F(FieldLinesCompMainPageTest, OpeningStopsAtTheLimit)
{
    StandardBounds();
    // The first stored entry fills the limit, so D gets a row and A doesn't. The limit affects the
    // rows; both entries stay in the data.
    m_page->m_nMaxBounds = 1;
    m_page->m_MainData.m_FieldLines = {Entry("D", 1, 1.0), Entry("A", 2, 1.0)};
    std::vector<std::string> starts;
    Run([&](DialogDriver& p) { starts = flc::Rows(Starts(p)); });
    EXPECT_EQ(starts, (std::vector<std::string>{"D"}));
    EXPECT_EQ(m_page->m_MainData.m_FieldLines.size(), 2u);
}

TEST_F(FieldLinesCompMainPageTest, RemovingTakesTheFirstEntryOfTheName)
{
    StandardBounds();
    // The second C gets no row, so the rows are C, A, D, and row 2 is D although its entry has
    // index 3.
    m_page->m_MainData.m_FieldLines = {Entry("C", 1, 1.0), Entry("A", 2, 2.0), Entry("C", 3, 3.0), Entry("D", 4, 4.0)};
    std::vector<std::string> starts;
    std::vector<int> boundImages;
    bool removeEnabled = false;
    Run([&](DialogDriver& p) {
        flc::Select(Starts(p), {0, 2}); // C and D
        removeEnabled = RemoveEnabled(p);
        p.Click(IDC_ANALYSIS_FL_REMOVE);
        starts = flc::Rows(Starts(p));
        boundImages = flc::Images(Bounds(p));
    });
    EXPECT_TRUE(removeEnabled);
    EXPECT_EQ(starts, (std::vector<std::string>{"A"}));
    // Marks follow the start rows: the second C entry has none.
    EXPECT_EQ(boundImages, (std::vector<int>{5, 0, 0, 0}));
    ASSERT_EQ(m_page->m_MainData.m_FieldLines.size(), 2u);
    EXPECT_STREQ(m_page->m_MainData.m_FieldLines[0].GetBoundLabel(), "A");
    EXPECT_STREQ(m_page->m_MainData.m_FieldLines[1].GetBoundLabel(), "C");
    // Side 3 tells that the second C entry is the one left; the first had side 1.
    EXPECT_EQ(m_page->m_MainData.m_FieldLines[1].GetBoundType(), 3);
}

TEST_F(FieldLinesCompMainPageTest, EditingSetsStepsAndSharedSides)
{
    struct Case
    {
        const char* name;
        int sideA;
        int sideC;
        // Side the dialog shows at opening, taken from the first selected entry or, for side 6,
        // changed to 5.
        int seenSide;
        bool sideEnabled;
        int storedA;
        int storedC;
    };
    // Sides can be changed when the selected entries agree. Side 6 can't be picked, so it opens as
    // 5 and OK stores 5 without any click. With sides 1 and 3 the choice is disabled and each
    // entry keeps its own.
    const Case cases[] = {
        {"shared side 6 becomes 5", 6, 6, 5, true, 5, 5},
        {"shared side chosen anew", 1, 1, 1, true, 4, 4},
        {"mixed sides are kept", 1, 3, 1, false, 1, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Reset();
        StandardBounds();
        m_page->m_MainData.m_FieldLines = {Entry("A", c.sideA, 1.0), Entry("C", c.sideC, 2.0)};
        DialogSeen seen;
        std::vector<int> images;
        // Only the case with both sides at 1 picks a new side; -1 leaves the buttons alone.
        const int click = (c.sideA == 1 && c.sideC == 1) ? 4 : -1;
        Run(
            [&](DialogDriver& p) {
                flc::Select(Starts(p), {0, 1});
                flc::DoubleClick(Starts(p));
                images = flc::Images(Starts(p));
            },
            true, {BoundDialog(&seen, click, "7.25")});
        EXPECT_EQ(seen.checkedSide, c.seenSide);
        // The steps are 1 and 2; the first entry's is offered, and the new one goes to both.
        EXPECT_EQ(seen.step, "1");
        EXPECT_EQ(seen.enabled[0], c.sideEnabled);
        EXPECT_FALSE(seen.enabled[6]);
        EXPECT_EQ(m_page->m_MainData.m_FieldLines[0].GetBoundType(), c.storedA);
        EXPECT_EQ(m_page->m_MainData.m_FieldLines[1].GetBoundType(), c.storedC);
        EXPECT_EQ(m_page->m_MainData.m_FieldLines[0].GetBoundDelta(), 7.25);
        EXPECT_EQ(m_page->m_MainData.m_FieldLines[1].GetBoundDelta(), 7.25);
        // The icon in the start list is the side number, so it has to follow an edit at once.
        EXPECT_EQ(images, (std::vector<int>{c.storedA, c.storedC}));
    }
}

TEST_F(FieldLinesCompMainPageTest, BadStepKeepsTheDialogOpen)
{
    StandardBounds();
    // Catches the message box for the bad step, so that it can be counted.
    harness::BoxCapture boxes;
    bool stillOpen = false;
    Run(
        [&](DialogDriver& p) {
            flc::Select(Bounds(p), {0});
            p.Click(IDC_ANALYSIS_FL_ADD);
        },
        true,
        {[&](CWnd* wnd) {
            DialogDriver d(wnd);
            d.SetText(IDC_ANALYSIS_FL_STEP, "two");
            d.Click(IDOK);
            // A step that isn't a number must not close the dialog; the same window then takes the
            // second try.
            stillOpen = d.Exists();
            d.SetText(IDC_ANALYSIS_FL_STEP, "-3");
            d.Click(IDOK);
        }});
    EXPECT_TRUE(stillOpen);
    // The box belongs to "two". -3 raises none and is stored with its sign.
    EXPECT_EQ(boxes.Count(), 1u);
    ASSERT_EQ(m_page->m_MainData.m_FieldLines.size(), 1u);
    EXPECT_EQ(m_page->m_MainData.m_FieldLines[0].GetBoundDelta(), -3.0);
}

TEST_F(FieldLinesCompMainPageTest, CancelOfTheSheetLeavesTheCallersCopy)
{
    StandardBounds();
    // The name matches no boundary, so the entry has no row. A third has no finite decimal form,
    // so a step written out as text and read back would probably differ in the comparison.
    m_page->m_MainData.m_FieldLines = {Entry("Gone", 1, 1.0 / 3.0)};
    const CFEMInterfaceFieldLinesCompMainData before(&m_page->m_MainData);
    // The default argument ends the sheet by OK, with nothing touched on the page.
    EXPECT_EQ(Run([&](DialogDriver&) {}), IDOK);
    EXPECT_TRUE(m_page->m_MainData == before) << "OK without edits keeps every entry";
}
