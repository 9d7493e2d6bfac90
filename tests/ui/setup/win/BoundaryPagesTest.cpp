// The boundary condition pages, the common page and the function dialog, driven as a user would.
#include "DialogHarness.h"
#include "FEMInterfaceFunction.h"
#include "SetupTestSupport.h"
#include "win/FEMInterfaceBoundCommonPropPage.h"
#include "win/FEMInterfaceBoundFunctionDlg.h"
#include "win/FEMInterfaceBoundPropertyESPropPage.h"
#include "win/FEMInterfaceBoundPropertyMSPropPage.h"
#include "win/FEMInterfaceBoundTreeESPropPage.h"
#include "win/FEMInterfacePropertySheet.h"

#include "PellwickResource.h"

#include <memory>
#include <string>
#include <vector>

using harness::BoxCapture;
using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;
using setuptest::Cp1251;
using setuptest::Language;

namespace
{
typedef CFEMInterfaceBoundCondData Record;

// A radio's place in this array is the number CheckedType returns and the tests expect. On the
// electrostatic page, place 0 shows kind 0, 1 shows kind 4, 2 a constant of zero in kind 1, 3 the
// other values of kind 1, and 4 a kind 2 value that is not a zero constant.
const int kTypes[5] = {IDC_SETUP_BOUND_TYPE1, IDC_SETUP_BOUND_TYPE2, IDC_SETUP_BOUND_TYPE3, IDC_SETUP_BOUND_TYPE4,
                       IDC_SETUP_BOUND_TYPE5};

Record* Segment(const char* label, double length = 1.0, double area = 0.0)
{
    return new Record(7, 0, label, 0, 0, 0, 0, 0, length, area);
}

// The tests pair value1 with kind 1 and value2 with kind 2, so Named("Charge", 2, 0, 3.0) is a
// kind 2 condition of 3. The caller owns the record.
Record* Named(const char* label, int kind, double value1, double value2 = 0.0)
{
    return new Record(0, 0, label, kind, value1, value2, 0, 0, 0, 0);
}

// A segment of the named condition: the project has copied its kind and values onto it.
Record* SegmentOf(const Record* named)
{
    // The segment has to be a record of its own, since TearDown deletes the records of both lists.
    Record* segment = new Record(named);
    segment->m_nNumber = 7;
    return segment;
}

std::vector<double> Parameters(const CFEMInterfaceFunction* function)
{
    std::vector<double> p;
    if (function)
        function->GetParameters(&p);
    return p;
}

// Takes the ids as a parameter because the tree page has five radios of its own. Returns the
// lowest checked place, or -1 when none is checked, which no test expects.
int CheckedType(const DialogDriver& page, const int (&ids)[5])
{
    for (int i = 0; i < 5; ++i)
        if (page.Checked(ids[i]))
            return i;
    return -1;
}

// The fixture owns the records in its two lists. A test fills them, calls Run with one script for
// each dialog that will open, and then reads from the same records what the pages wrote.
class BoundaryPagesTest : public setuptest::EnglishFixture
{
protected:
    // Tests also call this themselves to start again with empty lists. Without the clearing, the
    // call made after the test would delete the same records twice.
    void TearDown() override
    {
        for (auto* list : {&segments, &named})
        {
            for (Record* r : *list)
                delete r;
            list->clear();
        }
    }
    // The condition page with the common page behind it, as the boundary sheet shows them.
    template <class Page>
    INT_PTR Run(Page& page, std::initializer_list<ModalScript::Script> scripts)
    {
        page.m_SelectedBounds = segments;
        page.m_NamedBounds = named;
        CFEMInterfaceBoundCommonPropPage common;
        common.m_SelectedBounds = segments;
        CFEMInterfacePropertySheet sheet("Boundaries");
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        sheet.AddPage(&page);
        sheet.AddPage(&common);
        // DoModal returns only when the sheet is closed, so the scripts have to be in place before
        // it. They are used in the order in which dialogs open: the sheet takes the first, a
        // function dialog opened from it the next.
        ModalScript script(scripts);
        const INT_PTR result = sheet.DoModal();
        EXPECT_EQ(script.LeftOpen(), 0);
        // The caller takes the named list over.
        named = page.m_NamedBounds;
        return result;
    }

    std::vector<Record*> segments;
    // The page may append a record to its own list, so Run assigns that list back here. The test
    // then finds the new condition and TearDown deletes it.
    std::vector<Record*> named;
};
} // namespace

TEST_F(BoundaryPagesTest, TypingAnExistingLabelAttachesTheSegmentsAndOverwritesItsCondition)
{
    // The first segment has no label, yet the page opens with "old": an empty label is passed over
    // when the shown one is chosen.
    segments = {Segment(""), Segment("old")};
    // " HV " trims to the same label as the first record. It gives the combo no second item, and
    // its kind must stay 1, which shows that the edit goes to the first match alone.
    named = {Named("HV", 1, 10.0), Named("old", 0, 0), Named(" HV ", 1, 3.0)};
    CFEMInterfaceBoundPropertyESPropPage page;
    Run(page, {[&](CWnd* wnd) {
        SheetDriver s(wnd);
        DialogDriver p = s.Page();
        EXPECT_EQ(p.ComboItems(IDC_SETUP_BOUND_LABEL), (std::vector<std::string>{"HV", "old"}))
            << "trimmed labels, each once";
        EXPECT_EQ(p.Text(IDC_SETUP_BOUND_LABEL), "old");
        EXPECT_EQ(CheckedType(p, kTypes), 0);
        EXPECT_FALSE(p.Enabled(IDC_SETUP_BOUND_VALUE));
        p.SetText(IDC_SETUP_BOUND_LABEL, "HV");
        p.Click(IDC_SETUP_BOUND_TYPE5);
        EXPECT_TRUE(p.Enabled(IDC_SETUP_BOUND_VALUE));
        // The expected unit is put together from the page's own unit names, charge per squared
        // length, so the test holds whichever units the page uses.
        EXPECT_EQ(p.Text(IDC_SETUP_BOUND_UNIT), std::string(page.m_units.GetChargeUnitsString(-1) + "/" +
                                                            page.m_units.GetLengthUnitsString(-1) + "2"));
        p.SetText(IDC_SETUP_BOUND_VALUE, "0.1");
        s.Ok();
    }});
    EXPECT_EQ(page.IsModified(), 1);
    ASSERT_EQ(named.size(), 3u) << "nothing appended";
    EXPECT_EQ(segments[0]->m_strLabel, CString("HV"));
    EXPECT_EQ(segments[1]->m_strLabel, CString("HV"));
    EXPECT_EQ(named[0]->m_nKind, 2);
    // The edit is read as a float: 0.1f widened to double is about 0.1000000015, which does not
    // equal the double 0.1. Numbers such as 2.5, exact in both types, need no such cast.
    EXPECT_EQ(named[0]->m_pValue2ord->GetValue(), static_cast<double>(0.1f)) << "the float widened";
    EXPECT_EQ(named[0]->m_pValue1ord->GetValue(), 0.0);
    EXPECT_EQ(named[2]->m_nKind, 1) << "the other record is untouched";
}

TEST_F(BoundaryPagesTest, ANewLabelMakesANewNamedConditionAndANameIsNeededForEdits)
{
    segments = {Segment(""), Segment("")};
    named = {Named("HV", 1, 10.0)};
    CFEMInterfaceBoundPropertyESPropPage page;
    BoxCapture boxes;
    Run(page, {[&](CWnd* wnd) {
        SheetDriver s(wnd);
        DialogDriver p = s.Page();
        EXPECT_EQ(p.Text(IDC_SETUP_BOUND_LABEL), "");
        EXPECT_EQ(p.ComboSelection(IDC_SETUP_BOUND_LABEL), -1);
        p.Click(IDC_SETUP_BOUND_TYPE3);
        s.Ok();
        EXPECT_FALSE(s.Closed()) << "edits under an empty name keep the sheet";
        // A failed ASSERT leaves only this lambda, not the test. It guards the index 0 below.
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].promptId, static_cast<UINT>(IDS_SETUP_BOUND_NO_LABEL));
        p.SetText(IDC_SETUP_BOUND_LABEL, "  Ground ");
        s.Ok();
    }});
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[1]->m_strLabel, CString("Ground"));
    // The third radio, zero potential, has no kind of its own: it is stored as kind 1 with the
    // value 0.
    EXPECT_EQ(named[1]->m_nKind, 1);
    EXPECT_EQ(named[1]->m_pValue1ord->GetValue(), 0.0);
    EXPECT_EQ(segments[0]->m_strLabel, CString("Ground"));
    EXPECT_EQ(segments[1]->m_strLabel, CString("Ground"));

    // Without edits an empty name closes quietly and writes nothing.
    CFEMInterfaceBoundPropertyESPropPage untouched;
    // Frees the first half's records before the lists are filled again; assigning to segments
    // alone would lose them.
    TearDown();
    segments = {Segment("")};
    BoxCapture quiet;
    EXPECT_EQ(Run(untouched, {[&](CWnd* wnd) { SheetDriver(wnd).Ok(); }}), IDOK);
    EXPECT_EQ(quiet.Count(), 0u);
    EXPECT_TRUE(named.empty());
    EXPECT_EQ(untouched.IsModified(), 0);
}

TEST_F(BoundaryPagesTest, RecordsAreShownByKindAndValue)
{
    struct Case
    {
        const char* what;
        Record* record;
        int radio;
        const char* value;
        bool valueEnabled;
    };
    // Two parameters make a linear function. The page shows the first, 2, but locks the edit,
    // since a function is not edited there.
    Record* linear = Named("L", 1, 0);
    linear->AddValue1ord(2.0, 5.0);
    Record* poly = Named("P", 2, 0);
    poly->AddValue2ord(1.0, 2.0, 3.0);
    // Kind alone does not choose the radio. Kind 1 splits by value: 0 gives radio 2 and 12.5 radio
    // 3. A kind 2 constant of 0 falls back to radio 0, the same as no condition, while a kind 2
    // polynomial stays on radio 4 although its value is shown as 0.
    const Case cases[] = {
        {"none", Named("A", 0, 0), 0, "0", false},
        {"zero potential", Named("A", 1, 0.0), 2, "0", false},
        {"given potential", Named("A", 1, 12.5), 3, "12.5", true},
        {"linear potential", linear, 3, "2", false},
        {"zero density", Named("A", 2, 0, 0.0), 0, "0", false},
        {"density", Named("A", 2, 0, 4.0), 4, "4", true},
        {"density function", poly, 4, "0", false},
        {"equipotential", Named("A", 4, 0), 1, "0", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Deletes the record and the segment of the case before. The later cases' records are not
        // in the lists yet, so they stay alive.
        TearDown();
        // Has to come before SegmentOf copies the record, or the segment would carry the label "L"
        // or "P" while its condition is called "A".
        c.record->m_strLabel = "A";
        named = {c.record};
        segments = {SegmentOf(c.record)};
        CFEMInterfaceBoundPropertyESPropPage page;
        Run(page, {[&](CWnd* wnd) {
            DialogDriver p = SheetDriver(wnd).Page();
            EXPECT_EQ(CheckedType(p, kTypes), c.radio);
            EXPECT_EQ(p.Text(IDC_SETUP_BOUND_VALUE), c.value);
            EXPECT_EQ(p.Enabled(IDC_SETUP_BOUND_VALUE), c.valueEnabled);
            SheetDriver(wnd).Ok();
        }});
        // This matters for the linear case: writing back the shown 2 would turn the function into
        // a constant.
        EXPECT_EQ(page.IsModified(), 0) << "OK without edits writes nothing";
    }
}

TEST_F(BoundaryPagesTest, ClickingAnotherRadioResetsTheValueAndTheSameRadioKeepsIt)
{
    named = {Named("HV", 1, 10.0)};
    segments = {SegmentOf(named[0])};
    CFEMInterfaceBoundPropertyESPropPage page;
    Run(page, {[&](CWnd* wnd) {
        SheetDriver s(wnd);
        DialogDriver p = s.Page();
        EXPECT_EQ(CheckedType(p, kTypes), 3);
        // The fourth radio is already checked, so this click changes nothing and the 10 stays. The
        // next click changes the type and drops the value, so the later return to kind 1 ends at 0
        // and not at 10.
        p.Click(IDC_SETUP_BOUND_TYPE4);
        EXPECT_EQ(p.Text(IDC_SETUP_BOUND_VALUE), "10");
        p.Click(IDC_SETUP_BOUND_TYPE5);
        EXPECT_EQ(p.Text(IDC_SETUP_BOUND_VALUE), "0");
        p.Click(IDC_SETUP_BOUND_TYPE3);
        EXPECT_FALSE(p.Enabled(IDC_SETUP_BOUND_VALUE));
        s.Ok();
    }});
    EXPECT_EQ(named[0]->m_nKind, 1);
    EXPECT_EQ(named[0]->m_pValue1ord->GetValue(), 0.0) << "zero potential";
}

TEST_F(BoundaryPagesTest, TheFunctionDialogSetsALinearValueAndItsCancelRestoresTheMode)
{
    named = {Named("HV", 1, 10.0)};
    segments = {SegmentOf(named[0])};
    CFEMInterfaceBoundPropertyESPropPage page;
    Run(page, {
                  [&](CWnd* wnd) {
                      SheetDriver s(wnd);
                      DialogDriver p = s.Page();
                      // The click does not return until the function dialog it opens has closed.
                      // The second script therefore runs inside this click and the third inside
                      // the next one, and the checks after each click see the result.
                      p.Click(IDC_SETUP_BOUND_FUNCTION);
                      EXPECT_FALSE(p.Enabled(IDC_SETUP_BOUND_VALUE));
                      EXPECT_TRUE(p.Checked(IDC_SETUP_BOUND_FUNCTION));
                      p.Click(IDC_SETUP_BOUND_FUNCTION);
                      EXPECT_TRUE(p.Checked(IDC_SETUP_BOUND_FUNCTION)) << "a cancel keeps the function chosen before";
                      EXPECT_FALSE(p.Enabled(IDC_SETUP_BOUND_VALUE));
                      s.Ok();
                  },
                  [&](CWnd* wnd) {
                      DialogDriver d(wnd);
                      EXPECT_TRUE(d.Checked(IDC_SETUP_FUNCTION_LINEAR));
                      EXPECT_TRUE(d.Enabled(IDC_SETUP_FUNCTION_START));
                      EXPECT_FALSE(d.Enabled(IDC_SETUP_FUNCTION_C0));
                      EXPECT_FALSE(d.Enabled(IDC_SETUP_FUNCTION_FORMULA));
                      EXPECT_FALSE(d.Enabled(IDC_SETUP_FUNCTION_EXPRESSION));
                      EXPECT_EQ(d.Text(IDC_SETUP_FUNCTION_START_UNIT), std::string(page.m_units.GetVoltageUnitsString(-1)));
                      d.SetText(IDC_SETUP_FUNCTION_START, "1");
                      d.SetText(IDC_SETUP_FUNCTION_END, "3");
                      d.Click(IDOK);
                  },
                  [&](CWnd* wnd) {
                      DialogDriver d(wnd);
                      // The dialog opens again with the numbers accepted before. The 99 typed next
                      // is thrown away by Cancel, so the record ends with 1 and 3.
                      EXPECT_EQ(d.Text(IDC_SETUP_FUNCTION_END), "3");
                      d.SetText(IDC_SETUP_FUNCTION_END, "99");
                      d.Click(IDCANCEL);
                  },
              });
    // Type 2 is the linear function and type 1 a constant. The parameters are the start and the
    // end value, in that order.
    ASSERT_EQ(named[0]->m_pValue1ord->GetType(), 2);
    EXPECT_EQ(Parameters(named[0]->m_pValue1ord), (std::vector<double>{1.0, 3.0}));
}

TEST_F(BoundaryPagesTest, ACancelledFunctionDialogOnAConstantLeavesTheConstant)
{
    named = {Named("HV", 1, 10.0)};
    segments = {SegmentOf(named[0])};
    CFEMInterfaceBoundPropertyESPropPage page;
    Run(page, {
                  [&](CWnd* wnd) {
                      SheetDriver s(wnd);
                      DialogDriver p = s.Page();
                      p.Click(IDC_SETUP_BOUND_FUNCTION);
                      EXPECT_TRUE(p.Checked(IDC_SETUP_BOUND_CONSTANT));
                      EXPECT_TRUE(p.Enabled(IDC_SETUP_BOUND_VALUE));
                      // Typed after the cancelled dialog, this 20 shows that the page is really
                      // back on the constant: it is stored, and the 5 typed as a coefficient is
                      // not.
                      p.SetText(IDC_SETUP_BOUND_VALUE, "20");
                      s.Ok();
                  },
                  [&](CWnd* wnd) {
                      DialogDriver d(wnd);
                      d.Click(IDC_SETUP_FUNCTION_POLYNOMIAL);
                      EXPECT_TRUE(d.Enabled(IDC_SETUP_FUNCTION_C0));
                      EXPECT_FALSE(d.Enabled(IDC_SETUP_FUNCTION_START));
                      d.SetText(IDC_SETUP_FUNCTION_C0, "5");
                      d.Click(IDCANCEL);
                  },
              });
    EXPECT_EQ(named[0]->m_pValue1ord->GetType(), 1);
    EXPECT_EQ(named[0]->m_pValue1ord->GetValue(), 20.0);
}

TEST_F(BoundaryPagesTest, MagnetostaticPageEditsASingleRecordAndKeepsItsFunction)
{
    // Not put into named, because the page is to work on one record without a list. The test
    // therefore deletes it itself at the end.
    Record* single = Named("Core", 1, 0);
    single->AddValue1ord(1.0, 4.0);
    CFEMInterfaceBoundPropertyMSPropPage page;
    page.m_pSingleRecord = single;
    Run(page, {[&](CWnd* wnd) {
        SheetDriver s(wnd);
        DialogDriver p = s.Page();
        EXPECT_EQ(p.ComboItems(IDC_SETUP_BOUND_LABEL), (std::vector<std::string>{"Core"}));
        EXPECT_FALSE(p.Enabled(IDC_SETUP_BOUND_LABEL));
        EXPECT_EQ(CheckedType(p, kTypes), 3);
        EXPECT_TRUE(p.Checked(IDC_SETUP_BOUND_FUNCTION));
        EXPECT_FALSE(p.Enabled(IDC_SETUP_BOUND_FUNCTION));
        EXPECT_EQ(p.Text(IDC_SETUP_BOUND_UNIT), std::string(page.m_units.GetFluxUnitsString(-1)));
        // Switching to kind 2 changes the unit from flux to current per length. The linear
        // function belonged to kind 1, so the new kind takes the plain 2.5 typed next.
        p.Click(IDC_SETUP_BOUND_TYPE5);
        EXPECT_EQ(p.Text(IDC_SETUP_BOUND_UNIT), std::string(page.m_units.GetCurrentUnitsString(-1) + "/" +
                                                            page.m_units.GetLengthUnitsString(-1)));
        p.SetText(IDC_SETUP_BOUND_VALUE, "2.5");
        s.Ok();
    }});
    EXPECT_EQ(page.m_nLabelMode, 0);
    EXPECT_TRUE(named.empty()) << "nothing appended";
    EXPECT_EQ(single->m_nKind, 2);
    EXPECT_EQ(single->m_pValue2ord->GetValue(), 2.5);
    delete single;
}

TEST_F(BoundaryPagesTest, TreePageWritesItsRecordOnlyWhenChanged)
{
    Record record(0, 0, "HV", 1, 7.0, 0, 0, 0, 0, 0);
    record.AddValue1ord(2.0, 5.0);
    const int tree[5] = {IDC_SETUP_TREE_TYPE1, IDC_SETUP_TREE_TYPE2, IDC_SETUP_TREE_TYPE3, IDC_SETUP_TREE_TYPE4,
                         IDC_SETUP_TREE_TYPE5};
    // The order matters, for both passes share the record. The first must leave it a linear
    // function of kind 1, or the second would not open on the fourth radio with the function
    // checked.
    for (bool change : {false, true})
    {
        CFEMInterfaceBoundTreeESPropPage page;
        page.m_pBoundData = &record;
        CFEMInterfacePropertySheet sheet("Condition");
        sheet.AddPage(&page);
        ModalScript script([&](CWnd* wnd) {
            SheetDriver s(wnd);
            DialogDriver p = s.Page();
            EXPECT_EQ(CheckedType(p, tree), change ? 3 : 3);
            EXPECT_TRUE(p.Checked(IDC_SETUP_TREE_FUNCTION));
            EXPECT_FALSE(p.Enabled(IDC_SETUP_TREE_VALUE));
            if (change)
            {
                p.Click(IDC_SETUP_TREE_TYPE2);
                EXPECT_FALSE(p.Enabled(IDC_SETUP_TREE_CONSTANT));
            }
            s.Ok();
        });
        sheet.DoModal();
        EXPECT_EQ(page.IsModified(), change ? 1 : 0);
    }
    EXPECT_EQ(record.m_nKind, 4);
}

TEST_F(BoundaryPagesTest, CommonPageShowsTotalsAndTheEndPointsOfASingleSegment)
{
    CFEMInterfaceBoundCommonPropPage page;
    std::unique_ptr<Record> a(Segment("", 2.5, 1.0)), b(Segment("", 10.0, 0.25));
    const std::string unit = std::string(page.m_units.GetLengthUnitsString(-1));
    for (int count : {2, 1})
    {
        CFEMInterfaceBoundCommonPropPage common;
        // Lengths and areas are added up: 2.5 + 10 = 12.5 and 1 + 0.25 = 1.25. With one segment
        // they are its own, 2.5 and 1.
        common.m_SelectedBounds = count == 2 ? std::vector<Record*>{a.get(), b.get()} : std::vector<Record*>{a.get()};
        // The points are set in both passes, so with two segments it is their count, not missing
        // data, that hides them.
        common.m_dStartX = 1.5;
        common.m_dStartY = -2.0;
        common.m_dEndX = 100.0;
        common.m_dEndY = 0.125;
        CFEMInterfacePropertySheet sheet("Boundaries");
        sheet.AddPage(&common);
        ModalScript script([&](CWnd* wnd) {
            DialogDriver p = SheetDriver(wnd).Page();
            EXPECT_EQ(p.Text(IDC_SETUP_COMMON_LENGTH), (count == 2 ? "12.5  " : "2.5  ") + unit);
            EXPECT_EQ(p.Text(IDC_SETUP_COMMON_AREA), (count == 2 ? "1.25  " : "1  ") + unit + "2");
            EXPECT_EQ(p.Visible(IDC_SETUP_COMMON_START_X), count == 1);
            EXPECT_EQ(p.Visible(IDC_SETUP_COMMON_END_GROUP), count == 1);
            if (count == 1)
            {
                EXPECT_EQ(p.Text(IDC_SETUP_COMMON_START_X), "x = 1.5  " + unit);
                EXPECT_EQ(p.Text(IDC_SETUP_COMMON_START_Y), "y = -2  " + unit);
                EXPECT_EQ(p.Text(IDC_SETUP_COMMON_END_X), "x = 100  " + unit);
                EXPECT_EQ(p.Text(IDC_SETUP_COMMON_END_Y), "y = 0.125  " + unit);
            }
            SheetDriver(wnd).Cancel();
        });
        sheet.DoModal();
    }
}

TEST_F(BoundaryPagesTest, BoundaryPagesShowTheirRussianTexts)
{
    SKIP_UNLESS_RUSSIAN_CODE_PAGE();
    // Made before the page and alive to the end of the test, so the page finds the Russian
    // resources when its texts are loaded.
    Language russian("PellwickResRUS.dll");
    segments = {Segment("")};
    CFEMInterfaceBoundPropertyESPropPage page;
    Run(page, {[&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        EXPECT_EQ(p.Text(IDC_SETUP_BOUND_TYPE5), Cp1251("Поверхностная плотность заряда"));
        EXPECT_EQ(p.Text(IDC_SETUP_BOUND_UNIT), std::string(page.m_units.GetVoltageUnitsString(-1)));
        SheetDriver(wnd).Cancel();
    }});
}

TEST_F(BoundaryPagesTest, TypingInTheLabelPreviewsTheFirstConditionItBeginsOnIdle)
{
    segments = {Segment("")};
    named = {Named("HV", 1, 10.0), Named("Ground", 1, 0.0), Named("Charge", 2, 0, 3.0)};
    CFEMInterfaceBoundPropertyESPropPage page;
    Run(page, {[&](CWnd* wnd) {
        SheetDriver s(wnd);
        DialogDriver p = s.Page();
        // "h" begins "HV" and would be previewed with the focus in the label, as the steps below
        // show. The focus is put elsewhere to prove that it counts.
        p.Focus(IDC_SETUP_BOUND_TYPE1);
        p.SetText(IDC_SETUP_BOUND_LABEL, "h");
        // The preview runs on idle and not with the typing, so an idle has to be brought about
        // before each check.
        s.KickIdle();
        EXPECT_EQ(CheckedType(p, kTypes), 0) << "no preview without the focus";
        p.Focus(IDC_SETUP_BOUND_LABEL);
        // The steps follow each other on one open page. "gr" finds Ground, "h" HV and "CH" Charge,
        // so letter case does not count. "x" begins no label and leaves the preview of "CH"
        // standing, so it has to come right after it.
        struct Step
        {
            const char* typed;
            int radio;
            const char* value;
        } steps[] = {{"gr", 2, "0"}, {"h", 3, "10"}, {"CH", 4, "3"}, {"x", 4, "3"}};
        for (const Step& step : steps)
        {
            SCOPED_TRACE(step.typed);
            p.SetText(IDC_SETUP_BOUND_LABEL, step.typed);
            s.KickIdle();
            EXPECT_EQ(CheckedType(p, kTypes), step.radio);
            EXPECT_EQ(p.Text(IDC_SETUP_BOUND_VALUE), step.value);
        }
        s.Cancel();
    }});
    EXPECT_EQ(segments[0]->m_strLabel, CString("")) << "Cancel writes nothing";
    EXPECT_EQ(named.size(), 3u);
}

TEST_F(BoundaryPagesTest, HiddenLabelAndNoSecondKindWriteNothingAndCloseQuietly)
{
    named = {Named("HV", 1, 10.0)};
    segments = {SegmentOf(named[0])};
    CFEMInterfaceBoundPropertyESPropPage page;
    page.m_bLabelEnabled = 0;
    page.m_bSecondKindAllowed = 0;
    BoxCapture boxes;
    EXPECT_EQ(Run(page, {[&](CWnd* wnd) {
                  SheetDriver s(wnd);
                  DialogDriver p = s.Page();
                  EXPECT_FALSE(p.Visible(IDC_SETUP_BOUND_LABEL));
                  EXPECT_FALSE(p.Visible(IDC_SETUP_BOUND_LABEL_CAPTION));
                  EXPECT_FALSE(p.Enabled(IDC_SETUP_BOUND_TYPE5));
                  // A real edit, from a given potential to equipotential. With the label hidden,
                  // OK writes none of it and asks for no name, unlike an edit under an empty
                  // visible label.
                  p.Click(IDC_SETUP_BOUND_TYPE2);
                  s.Ok();
              }}),
              IDOK);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(named[0]->m_nKind, 1);
    EXPECT_EQ(page.IsModified(), 0);
}

TEST_F(BoundaryPagesTest, ALinearFunctionWithEqualEndsIsStoredAndShownAsAConstant)
{
    named = {Named("HV", 1, 10.0)};
    segments = {SegmentOf(named[0])};
    CFEMInterfaceBoundPropertyESPropPage page;
    Run(page, {
                  [&](CWnd* wnd) {
                      SheetDriver s(wnd);
                      s.Page().Click(IDC_SETUP_BOUND_FUNCTION);
                      s.Ok();
                  },
                  [&](CWnd* wnd) {
                      DialogDriver d(wnd);
                      // Equal ends make a constant: 5 to 5 is stored as type 1 with the value 5,
                      // not as type 2 with two parameters.
                      d.SetText(IDC_SETUP_FUNCTION_START, "5");
                      d.SetText(IDC_SETUP_FUNCTION_END, "5");
                      d.Click(IDOK);
                  },
              });
    ASSERT_EQ(named[0]->m_pValue1ord->GetType(), 1);
    EXPECT_EQ(named[0]->m_pValue1ord->GetValue(), 5.0);
    CFEMInterfaceBoundPropertyESPropPage again;
    // The old segment was copied from the condition before its edit. It is deleted here because
    // the next assignment drops it from the list, and a new copy takes its place.
    delete segments[0];
    segments = {SegmentOf(named[0])};
    Run(again, {[&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        EXPECT_EQ(CheckedType(p, kTypes), 3);
        EXPECT_TRUE(p.Checked(IDC_SETUP_BOUND_CONSTANT));
        EXPECT_EQ(p.Text(IDC_SETUP_BOUND_VALUE), "5");
        SheetDriver(wnd).Cancel();
    }});
}
