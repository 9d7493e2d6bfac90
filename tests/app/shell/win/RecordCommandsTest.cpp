// The record commands as the user runs them: leaves of the project tree selected,
// edited, deleted and added, the field view's selection edited in its sheet, the
// dialogs filled and closed with OK or Cancel; the project records and the tree's
// texts read back afterwards.
#include "MainFrm.h"

#include "OrvantaApp.h"
#include "OrvantaDoc.h"
#include "OrvantaResource.h"
#include "OrvantaView.h"
#include "PellwickEnglish.h"
#include "ShellWinSupport.h"
#include "SaveFaults.h"
#include "TempFolder.h"
#include "WinTestSupport.h"

#include "PellwickResource.h"
#include "orvanta/RecordsResource.h"

#include "DialogHarness.h"
#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceFunction.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceMaterialLibraryData.h"
#include "FEMInterfaceMeshSizeData.h"
#include "FEMInterfaceProjectPropertyData.h"
#include "FEMInterfaceSubdomainData.h"
#include "FEMInterfaceTaskData.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using harness::BoxCapture;
using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace {

std::string WindowText(CWnd* pWnd)
{
    CString text;
    pWnd->GetWindowText(text);
    return static_cast<LPCSTR>(text);
}

// Text and image of one tree leaf. Comparing whole vectors of these checks the order and number of
// leaves as well.
struct Leaf
{
    std::string text;
    int image;
    bool operator==(const Leaf& other) const { return text == other.text && image == other.image; }
};

// Lets GoogleTest print the leaves in a failed comparison instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Leaf& leaf)
{
    return out << "{" << leaf.text << ", " << leaf.image << "}";
}

// Each test starts with a private copy of the coaxial project open in the field view. Commands are
// sent to the real windows, and the tests then compare the project records, the tree and the solve
// state. The frame and document are made by the template; the fixture holds only pointers to them.
class RecordCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.Loaded());
        ASSERT_TRUE(pellwick.Loaded());
        app.SetAppName("Orvanta");
        app.m_nLoadResults = 1;
        app.m_nSaveResults = 1;
        // The material library is looked for beside the program, so pointing the program folder at
        // the temporary folder keeps the tests away from a real library file.
        app.m_strProgramFolder = folder.File("").c_str();
        app.m_pDefaultProjectProperties = &defaultProperties;
        app.m_pDefaultTask = &defaultTask;
        app.m_pDefaultUnits = &defaultUnits;
        // The application takes over the template in AddDocTemplate and deletes it.
        docTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(COrvantaDoc), RUNTIME_CLASS(CMainFrame),
                                             RUNTIME_CLASS(COrvantaView));
        app.AddDocTemplate(docTemplate);
        ASSERT_NE(docTemplate->OpenDocumentFile(nullptr), nullptr);
        frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        doc = frame->GetOrvantaDocument();
        ASSERT_NE(doc, nullptr);
        app.m_bStarted = 1;
        // Opening a copy keeps the fixture file unchanged. The inner block closes both streams, so
        // the copy is complete on disk before it is opened.
        const std::string path = folder.File("coax.orx");
        {
            std::ifstream in(FixturePath("shell/coax-solve.orx"), std::ios::binary);
            std::ofstream(path, std::ios::binary) << in.rdbuf();
        }
        // A single-document program loads into the document it already has, so doc remains valid
        // after opening.
        ASSERT_EQ(app.OpenDocumentFile(path.c_str()), doc);
        // The tests send view commands to the field view, so it has to be the current one.
        ASSERT_EQ(frame->m_nCurrentView, CMainFrame::viewField);
    }
    void TearDown() override
    {
        app.m_pDefaultProjectProperties = nullptr;
        app.m_pDefaultTask = nullptr;
        app.m_pDefaultUnits = nullptr;
        // Accepts a null frame, which is what remains when SetUp fails early.
        if (frame && ::IsWindow(AfxGetSafeHwnd(frame)))
        {
            doc->SetModifiedFlag(FALSE);
            frame->DestroyWindow();
        }
        PumpWaiting();
    }

    CWorkspaceBar& Pane() { return frame->m_wndWorkspaceBar; }
    CProjectTree& Tree() { return frame->m_wndWorkspaceBar.m_wndTree; }
    COrvantaView* FieldView() { return dynamic_cast<COrvantaView*>(frame->GetViewByIndex(CMainFrame::viewField)); }
    // Reads the direct children in the order the tree shows them. The image for the selected state
    // is fetched because the call demands it, and then ignored.
    std::vector<Leaf> Leaves(HTREEITEM group)
    {
        std::vector<Leaf> leaves;
        for (HTREEITEM child = Tree().GetChildItem(group); child; child = Tree().GetNextSiblingItem(child))
        {
            int image = 0, selected = 0;
            Tree().GetItemImage(child, image, selected);
            leaves.push_back({static_cast<LPCSTR>(Tree().GetItemText(child)), image});
        }
        return leaves;
    }
    // Selects a leaf as a click would: the tree tells its pane.
    HTREEITEM Select(HTREEITEM group, const char* text)
    {
        HTREEITEM item = Tree().FindChild(group, text);
        EXPECT_NE(item, nullptr) << text;
        // Going through the group first makes the next line a real change of selection. Selecting
        // an item that is already selected sends no notification, and the pane would do nothing.
        Tree().SelectItem(group);
        Tree().SelectItem(item);
        return item;
    }
    // Segment (1-based) positions whose entries carry the name.
    std::vector<int> Uses(const char* name)
    {
        // Searches the entries that belong to the segments, not the list of named conditions. The
        // +1 matches the numbering of MarkedBoundaries, so the two can be compared directly;
        // subtract 1 to index the entries again.
        std::vector<int> uses;
        const auto& entries = doc->ProjectData().m_BoundCondData;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i]->m_strLabel == name)
                uses.push_back(static_cast<int>(i) + 1);
        return uses;
    }
    // Searches the project's named conditions, whether or not a segment uses them; null when the
    // name is absent. The record belongs to the project, so look it up again after a command that
    // may delete it.
    CFEMInterfaceBoundCondData* Named(const char* name)
    {
        for (CFEMInterfaceBoundCondData* record : doc->ProjectData().m_NamedBoundCondData)
            if (record->m_strLabel == name)
                return record;
        return nullptr;
    }
    // Puts the document into the solved state without running the solver. Clearing the modified
    // flag last means that a later IsModified can only come from the command under test.
    void SetSolvedState()
    {
        doc->SolveState().SetMeshState(1);
        doc->SolveState().SetTaskState(1);
        doc->SolveState().MarkSolved();
        doc->SetModifiedFlag(FALSE);
    }
    // True only when mesh, task and solution are all reset; a partial reset counts as a failure.
    bool ResultsReset() const
    {
        const COrvantaSolveState& state = doc->GetSolveState();
        return state.GetMeshState() == 0 && state.GetTaskState() == 0 && state.IsSolved() == 0;
    }
    // Counts the output lines whose whole text equals the string resource. The pane keeps earlier
    // lines, so the count grows over a test.
    int Lines(UINT nID) const
    {
        int count = 0;
        CListCtrl& list = frame->m_wndOutputBar.m_wndList;
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (std::string(list.GetItemText(i, 2)) == Text(nID))
                ++count;
        return count;
    }

    EnglishResources resources;
    PellwickEnglish pellwick;
    CFEMInterfaceProjectPropertyData defaultProperties;
    CFEMInterfaceTaskData defaultTask;
    CFEMInterfaceGlobalUnitsData defaultUnits{1};
    COrvantaApp app;
    TempFolder folder;
    CSingleDocTemplate* docTemplate = nullptr;
    CMainFrame* frame = nullptr;
    COrvantaDoc* doc = nullptr;
};

} // namespace

TEST_F(RecordCommands, SelectingALeafHighlightsItsUsesInTheFieldView)
{
    // The comparison below would prove nothing if no segment used the condition.
    const std::vector<int> hv = Uses("HV");
    ASSERT_FALSE(hv.empty());
    Select(Tree().m_hBoundaries, "HV");
    EXPECT_EQ(doc->MarkedBoundaries(), hv);
    EXPECT_TRUE(doc->UnassignedSubdomains().empty());
    EXPECT_TRUE(Enabled(*FieldView(), ID_VIEWS_EDIT_SELECTION));
    Select(Tree().m_hSubdomains, "Gap");
    EXPECT_TRUE(doc->MarkedBoundaries().empty());
    ASSERT_EQ(doc->UnassignedSubdomains().size(), 1u);
    // Subdomain numbers start at 1 as well, hence the -1.
    EXPECT_EQ(doc->ProjectData().m_SubdomainData[doc->UnassignedSubdomains()[0] - 1]->m_strLabel, "Gap");
    // A group item clears the highlight.
    Tree().SelectItem(Tree().m_hBoundaries);
    EXPECT_TRUE(doc->MarkedBoundaries().empty());
    EXPECT_TRUE(doc->UnassignedSubdomains().empty());
    EXPECT_FALSE(Enabled(*FieldView(), ID_VIEWS_EDIT_SELECTION));
    // Selecting only moves the highlight and must not count as a change to the project.
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(RecordCommands, FieldViewSelectionTakesANewNamedConditionFromItsSheet)
{
    const std::vector<int> ground = Uses("Ground");
    // Cancel comes first and must change nothing, so the OK case still finds the "Ground" segments
    // listed above.
    const struct
    {
        bool ok;
    } cases[] = {{false}, {true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.ok ? "OK" : "Cancel");
        SetSolvedState();
        Select(Tree().m_hBoundaries, "Ground");
        ASSERT_EQ(doc->MarkedBoundaries(), ground);
        std::string caption, label;
        // The script has to exist before the command is sent: SendMessage returns only when the
        // modal sheet has closed, so the script is what fills in and closes it. The captured
        // strings carry the first values out to the checks.
        ModalScript script([&](CWnd* pSheet) {
            SheetDriver sheet(pSheet);
            caption = WindowText(pSheet);
            DialogDriver page = sheet.Page();
            label = page.Text(IDC_SETUP_BOUND_LABEL);
            page.SetText(IDC_SETUP_BOUND_LABEL, "Shield");
            // This choice is stored as kind 1, which is checked below.
            page.Click(IDC_SETUP_BOUND_TYPE4);
            page.SetText(IDC_SETUP_BOUND_VALUE, "7");
            if (c.ok)
                sheet.Ok();
            else
                sheet.Cancel();
        });
        FieldView()->SendMessage(WM_COMMAND, ID_VIEWS_EDIT_SELECTION);
        EXPECT_EQ(script.Opened(), 1);
        EXPECT_EQ(caption, Text(IDS_RECORDS_BOUNDARIES_CAPTION));
        EXPECT_EQ(label, "Ground");
        // The sheet always ends the highlight.
        EXPECT_TRUE(doc->MarkedBoundaries().empty());
        if (!c.ok)
        {
            // Cancel leaves the entries, the named list, the modified flag and the solution as
            // they were.
            EXPECT_EQ(Uses("Ground"), ground);
            EXPECT_EQ(Named("Shield"), nullptr);
            EXPECT_FALSE(doc->IsModified());
            EXPECT_EQ(doc->GetSolveState().IsSolved(), 1);
            continue;
        }
        // The same segments, under the new name: the edit reassigns the selected entries. "Ground"
        // itself stays in the project without uses.
        EXPECT_EQ(Uses("Shield"), ground);
        EXPECT_TRUE(Uses("Ground").empty());
        CFEMInterfaceBoundCondData* shield = Named("Shield");
        ASSERT_NE(shield, nullptr);
        EXPECT_EQ(shield->m_nKind, 1);
        EXPECT_EQ(shield->m_pValue1ord->GetValue(), 7.0);
        // The entries took the condition.
        const CFEMInterfaceBoundCondData* entry = doc->ProjectData().m_BoundCondData[ground[0] - 1];
        // The entry holds its own kind and value besides the name, so both must be brought into
        // line with the named condition.
        EXPECT_EQ(entry->m_nKind, 1);
        EXPECT_EQ(entry->m_pValue1ord->GetValue(), 7.0);
        // The tree shows the new leaf and the old one as unused.
        EXPECT_EQ(Leaves(Tree().m_hBoundaries), (std::vector<Leaf>{{"Ground", 19}, {"HV", 15}, {"Shield", 15}}));
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(ResultsReset());
    }
}

TEST_F(RecordCommands, AClickOnABoundaryAndTheEditCommandOpenTheSheetOfThatBoundary)
{
    COrvantaView* view = FieldView();
    ASSERT_NE(view, nullptr);
    view->m_bShowAxes = 0;
    view->Invalidate(FALSE);
    view->UpdateWindow();
    // The first segment's start node, in the view's pixels.
    const CFEMSegment* segment = doc->ProjectData().m_InputData.SegmentList[0];
    const double f = view->m_dLengthFactor;
    // Scales the node from project lengths to the units of the view's visible rectangle.
    const double x = segment->GetStartPoint()->GetX() * f, y = segment->GetStartPoint()->GetY() * f;
    CRect client;
    view->GetClientRect(&client);
    const CGeometryRect v = view->GetVisibleRect();
    // Maps the visible rectangle linearly onto the client area. With x from 0 to 10 on 400 pixels,
    // 2.5 becomes 100. Pixels count downwards, so y is turned over: a quarter of the way up a
    // height of 300 gives 300 - 75 = 225.
    const CPoint p(static_cast<int>((x - v.GetLeft()) / (v.GetRight() - v.GetLeft()) * client.Width()),
                   static_cast<int>(client.Height() - (y - v.GetBottom()) / (v.GetTop() - v.GetBottom()) * client.Height()));
    // Posted before the button goes down: should the handler of the press track the mouse in a
    // loop of its own, the release is already in the queue to end it.
    view->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    ASSERT_EQ(doc->MarkedBoundaries().size(), 1u);
    // Segments can meet at a node, so the test asks which one was picked instead of assuming the
    // first.
    const int picked = doc->MarkedBoundaries()[0];
    const std::string name = static_cast<LPCSTR>(doc->ProjectData().m_BoundCondData[picked - 1]->m_strLabel);
    std::string label;
    // Reads the label and cancels, as only the choice of the record matters here.
    ModalScript script([&](CWnd* pSheet) {
        label = SheetDriver(pSheet).Page().Text(IDC_SETUP_BOUND_LABEL);
        SheetDriver(pSheet).Cancel();
    });
    view->SendMessage(WM_COMMAND, ID_VIEWS_EDIT_SELECTION);
    EXPECT_EQ(script.Opened(), 1);
    EXPECT_EQ(label, name);
    EXPECT_TRUE(doc->MarkedBoundaries().empty());
}

TEST_F(RecordCommands, CtrlShiftEditMakesTheBoundaryGroupFromTheMarkedSides)
{
    Select(Tree().m_hBoundaries, "Ground");
    // A copy, because the marks may be gone once the command has run.
    const std::vector<int> ground = doc->MarkedBoundaries();
    ASSERT_EQ(ground.size(), 2u);
    SetSolvedState();
    // The real key state is saved here and put back right after the command, so that later tests
    // don't run with both keys held.
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    BYTE pressed[256];
    std::copy(keys, keys + 256, pressed);
    // The high bit means "down" to GetKeyState. The state belongs to this thread, which also runs
    // the command's handler, since SendMessage to a window of the same thread calls it directly.
    pressed[VK_CONTROL] = pressed[VK_SHIFT] = 0x80;
    ::SetKeyboardState(pressed);
    ModalScript script([&](CWnd* pDialog) {
        DialogDriver dialog(pDialog);
        dialog.SetText(IDC_SETUPLISTS_GROUP_PREFIX, "Wall");
        dialog.SelectCombo(IDC_SETUPLISTS_GROUP_VARIATION, 0);
        dialog.SetText(IDC_SETUPLISTS_GROUP_VALUE1, "10");
        dialog.SetText(IDC_SETUPLISTS_GROUP_VALUE3, "20");
        dialog.Click(IDOK);
    });
    FieldView()->SendMessage(WM_COMMAND, ID_VIEWS_EDIT_SELECTION);
    ::SetKeyboardState(keys);
    EXPECT_EQ(script.Opened(), 1);
    // Both arcs of the outer circle cross the centre: two side records, linear between 10 and 20.
    for (const char* name : {"Wall left", "Wall right", "Wall side1", "Wall side2"})
        EXPECT_NE(Named(name), nullptr) << name;
    // The two marked segments are shared out between the two side conditions; the sum leaves open
    // which gets which.
    EXPECT_EQ(Uses("Wall side1").size() + Uses("Wall side2").size(), 2u);
    for (int n : ground)
    {
        const CFEMInterfaceBoundCondData* entry = doc->ProjectData().m_BoundCondData[n - 1];
        // The last argument is the position along the segment, 0 at its start and 1 at its end.
        // Which end has 10 depends on the direction of the segment, so the checks below take the
        // smaller and the larger value.
        const double start = entry->m_pValue1ord->GetValue(0, 0, 0), end = entry->m_pValue1ord->GetValue(0, 0, 1);
        EXPECT_EQ(std::min(start, end), 10.0);
        EXPECT_EQ(std::max(start, end), 20.0);
    }
    // "Wall left" and "Wall right" are created too, but no segment uses them, so they have image
    // 20 where a used condition of this sort has 15. "Ground" has lost its uses and shows 19.
    EXPECT_EQ(Leaves(Tree().m_hBoundaries),
              (std::vector<Leaf>{{"Ground", 19}, {"HV", 15}, {"Wall left", 20}, {"Wall right", 20},
                                 {"Wall side1", 15}, {"Wall side2", 15}}));
    EXPECT_TRUE(ResultsReset());
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(RecordCommands, TreeEditsOfNamedConditionsAndSubdomainsChangeTheProjectOnOkOnly)
{
    const struct
    {
        bool boundary;
        bool ok;
    } cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.boundary ? "boundary " : "subdomain ") + (c.ok ? "OK" : "Cancel"));
        SetSolvedState();
        Select(c.boundary ? Tree().m_hBoundaries : Tree().m_hSubdomains, c.boundary ? "HV" : "Gap");
        std::string caption;
        ModalScript script([&](CWnd* pSheet) {
            SheetDriver sheet(pSheet);
            caption = WindowText(pSheet);
            // One change for each kind of record: the value of the boundary condition, or the
            // conductor choice, which is stored as kind 0.
            if (c.boundary)
                sheet.Page().SetText(IDC_SETUP_TREE_VALUE, "5");
            else
                sheet.Page().Click(IDC_SETUPLISTS_STREE_CONDUCTOR);
            if (c.ok)
                sheet.Ok();
            else
                sheet.Cancel();
        });
        Pane().SendMessage(WM_COMMAND, ID_TREE_EDIT);
        EXPECT_EQ(script.Opened(), 1);
        EXPECT_EQ(caption, Text(c.boundary ? IDS_RECORDS_BOUNDARY_CAPTION : IDS_RECORDS_SUBDOMAIN_CAPTION) +
                               (c.boundary ? " <HV>" : " <Gap>"));
        // The label isn't edited, so "HV" still finds its segments. The value is read from a
        // segment's entry rather than from the named record, which shows that the edit has reached
        // the uses.
        const int hv = Uses("HV")[0];
        const double value = doc->ProjectData().m_BoundCondData[hv - 1]->m_pValue1ord->GetValue();
        // Stays -1 if no subdomain has the label, which matches neither expected kind.
        int kind = -1;
        for (CFEMInterfaceSubdomainData* entry : doc->ProjectData().m_SubdomainData)
            if (entry->m_strLabel == "Gap")
                kind = entry->m_nKind;
        // Each OK case follows its Cancel case: the value and kind before it are the fixture's.
        if (c.boundary)
        {
            EXPECT_EQ(value, c.ok ? 5.0 : 1.0);
        }
        else
        {
            EXPECT_EQ(kind, c.ok ? 0 : 1);
        }
        // IsModified returns a BOOL; the comparison turns it into a bool that can be matched with
        // c.ok.
        EXPECT_EQ(doc->IsModified() != FALSE, c.ok);
        EXPECT_EQ(ResultsReset(), c.ok);
        // The leaf keeps its place, text and image.
        EXPECT_EQ(Tree().GetSelectedItem(), Tree().FindChild(c.boundary ? Tree().m_hBoundaries : Tree().m_hSubdomains,
                                                              c.boundary ? "HV" : "Gap"));
    }
}

TEST_F(RecordCommands, MaterialNameAloneRenamesItsUsesAndKeepsTheSolution)
{
    // The subdomain's own copy of the permittivity, which a mere change of name must leave alone.
    const double before = doc->ProjectData().m_NamedSubdomainData[0]->m_dValues[0];
    // The cases build on each other: the second finds the material already called "Mineral oil",
    // so the permittivity is its only real change.
    const struct
    {
        const char* name;
        const char* eps;
        bool reset;
    } cases[] = {{"Mineral oil", nullptr, false}, {"Mineral oil", "4", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.eps ? c.eps : "name only");
        SetSolvedState();
        // Takes the current name from the record, because the first case renames the material.
        Select(Tree().m_hProjectMaterials, doc->ProjectData().m_MaterialData[0]->m_strName);
        ModalScript script([&](CWnd* pDialog) {
            DialogDriver dialog(pDialog);
            dialog.SetText(IDC_SETUP_MATERIAL_NAME, c.name);
            if (c.eps)
                dialog.SetText(IDC_SETUP_MATERIAL_EPS, c.eps);
            dialog.Click(IDOK);
        });
        Pane().SendMessage(WM_COMMAND, ID_TREE_EDIT);
        EXPECT_EQ(script.Opened(), 1);
        EXPECT_EQ(Leaves(Tree().m_hProjectMaterials), (std::vector<Leaf>{{c.name, 9}}));
        // Subdomains refer to their material by name, so a rename has to be carried into them or
        // the link would break.
        EXPECT_EQ(doc->ProjectData().m_NamedSubdomainData[0]->m_strMaterialName, c.name);
        // A new name changes nothing that was computed, so the solution stays although the project
        // counts as modified. A new permittivity drops it.
        EXPECT_EQ(ResultsReset(), c.reset);
        EXPECT_TRUE(doc->IsModified());
        // The typed 4 must also arrive in the subdomain that uses the material, not only in the
        // material.
        EXPECT_EQ(doc->ProjectData().m_NamedSubdomainData[0]->m_dValues[0], c.eps ? 4.0 : before);
    }
}

TEST_F(RecordCommands, NewMaterialsJoinTheProjectOrTheLibraryFile)
{
    // The project: a duplicate name is refused inside the dialog, Cancel adds nothing.
    {
        BoxCapture boxes;
        Tree().SelectItem(Tree().m_hProjectMaterials);
        // Two steps for two dialogs: each command below opens one dialog and uses up the next
        // step.
        ModalScript script({[&](CWnd* pDialog) {
                                DialogDriver dialog(pDialog);
                                dialog.SetText(IDC_SETUP_MATERIAL_NAME, "Oil");
                                dialog.Click(IDOK);
                                // The name is already taken, so OK brings up a message box and
                                // leaves the dialog open; Cancel then closes it.
                                EXPECT_TRUE(dialog.Exists());
                                dialog.Click(IDCANCEL);
                            },
                            [&](CWnd* pDialog) {
                                DialogDriver dialog(pDialog);
                                dialog.SetText(IDC_SETUP_MATERIAL_NAME, "Air");
                                dialog.SetText(IDC_SETUP_MATERIAL_EPS, "1");
                                dialog.Click(IDOK);
                            }});
        Pane().SendMessage(WM_COMMAND, ID_TREE_NEW_MATERIAL);
        // The box belongs to the refused name. Checked before the second command, so that it can't
        // be mistaken for one from there.
        EXPECT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(Leaves(Tree().m_hProjectMaterials), (std::vector<Leaf>{{"Oil", 9}}));
        EXPECT_FALSE(doc->IsModified());
        Pane().SendMessage(WM_COMMAND, ID_TREE_NEW_MATERIAL);
        EXPECT_EQ(script.Opened(), 2);
        // The tree sorts by name while the project appends: "Air" is the first leaf but record 1.
        EXPECT_EQ(Leaves(Tree().m_hProjectMaterials), (std::vector<Leaf>{{"Air", 9}, {"Oil", 9}}));
        ASSERT_EQ(doc->ProjectData().m_MaterialData.size(), 2u);
        EXPECT_EQ(doc->ProjectData().m_MaterialData[1]->m_strName, "Air");
        EXPECT_TRUE(doc->IsModified());
    }
    // The library: written to its file beside the program at once.
    const std::string library = folder.File(Text(IDS_MATERIAL_LIBRARY_FILE));
    // File("") gives the folder with its closing separator, so the file name can be added
    // directly.
    EXPECT_EQ(std::string(doc->MaterialLibrary().m_strFileName), folder.File("") + Text(IDS_MATERIAL_LIBRARY_FILE));
    Tree().SelectItem(Tree().m_hMaterialLibrary);
    ModalScript script([&](CWnd* pDialog) {
        DialogDriver dialog(pDialog);
        dialog.SetText(IDC_SETUP_MATERIAL_NAME, "Glass");
        dialog.SetText(IDC_SETUP_MATERIAL_EPS, "6.5");
        dialog.Click(IDOK);
    });
    Pane().SendMessage(WM_COMMAND, ID_TREE_NEW_MATERIAL);
    EXPECT_EQ(script.Opened(), 1);
    ASSERT_TRUE(std::filesystem::exists(library));
    // A second library object reads the file again, which proves that the material is on disk and
    // not just in the open library.
    CFEMInterfaceMaterialLibraryData reread;
    reread.SetLibraryFileName(library.c_str());
    ASSERT_EQ(reread.LoadLibraryData(), CFEMInterfaceMaterialLibraryData::LibraryDone);
    ASSERT_EQ(reread.m_MaterialData.size(), 1u);
    EXPECT_EQ(reread.m_MaterialData[0]->m_strName, "Glass");
    EXPECT_EQ(reread.m_MaterialData[0]->m_dEps, 6.5);
    // The project's materials are untouched.
    EXPECT_EQ(doc->ProjectData().m_MaterialData.size(), 2u);
}

TEST_F(RecordCommands, TheMaterialLibrarySheetOpensFromItsLeafAndRebuildsTheMaterials)
{
    // Kept to check that the rebuilt leaf refers to the same record again.
    CFEMInterfaceMaterialData* oil = doc->ProjectData().m_MaterialData[0];
    Tree().SelectItem(Tree().m_hMaterialLibrary);
    std::string caption;
    int pages = 0;
    ModalScript script([&](CWnd* pSheet) {
        caption = WindowText(pSheet);
        // Asks the property sheet for its tab control; the number of tabs is the number of pages.
        pages = TabCtrl_GetItemCount(reinterpret_cast<HWND>(::SendMessage(AfxGetSafeHwnd(pSheet), PSM_GETTABCONTROL, 0, 0)));
        SheetDriver(pSheet).Cancel();
    });
    // A stale leaf pointer shows up as a wrong text after the rebuild.
    Tree().SetItemText(Tree().FindChild(Tree().m_hProjectMaterials, "Oil"), "stale");
    Pane().SendMessage(WM_COMMAND, ID_TREE_MATERIAL_LIBRARY);
    EXPECT_EQ(script.Opened(), 1);
    EXPECT_EQ(caption, Text(IDS_RECORDS_LIBRARY_CAPTION));
    EXPECT_EQ(pages, 2);
    // The leaf was given a wrong text above. Its right text is back although the sheet was
    // cancelled, so the rebuild doesn't depend on OK.
    EXPECT_EQ(Leaves(Tree().m_hProjectMaterials), (std::vector<Leaf>{{"Oil", 9}}));
    EXPECT_EQ(reinterpret_cast<CFEMInterfaceMaterialData*>(
                  Tree().GetItemData(Tree().FindChild(Tree().m_hProjectMaterials, "Oil"))),
              oil);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(RecordCommands, MeshSizeEditRenamesTheLeafAndKeepsUntouchedValuesExactly)
{
    CFEMInterfaceMeshSizeData size;
    size.m_strName = "Fine";
    // 0.1, 0.3 and 0.7 have no exact binary form, so a trip through the dialog's texts could
    // change their last digits. The exact comparisons below show that fields the user didn't touch
    // keep their stored numbers.
    size.m_dValues[0] = 0.1;
    size.m_dValues[1] = 0.3;
    size.m_dValues[5] = 0.7; // row A, which must be positive
    doc->ProjectData().m_MeshPropertyData.m_MeshSizeData.push_back(size);
    // The record was added behind the program's back, so the tree has to be refreshed before its
    // leaf can be selected.
    frame->UpdateProjectTree(4);
    SetSolvedState();
    Select(Tree().m_hMeshSizes, "Fine");
    BoxCapture boxes;
    ModalScript script([&](CWnd* pDialog) {
        DialogDriver dialog(pDialog);
        dialog.SetText(IDC_SETUPLISTS_MSF_NAME, "Finer");
        dialog.Click(IDOK);
    });
    Pane().SendMessage(WM_COMMAND, ID_TREE_EDIT);
    EXPECT_EQ(script.Opened(), 1);
    EXPECT_EQ(Leaves(Tree().m_hMeshSizes), (std::vector<Leaf>{{"Finer", 23}}));
    // The size added above is the only one, hence index 0. The list holds the sizes by value, so
    // the local variable isn't the edited record.
    const CFEMInterfaceMeshSizeData& edited = doc->ProjectData().m_MeshPropertyData.m_MeshSizeData[0];
    EXPECT_EQ(edited.m_strName, "Finer");
    EXPECT_EQ(edited.m_dValues[0], 0.1);
    EXPECT_EQ(edited.m_dValues[1], 0.3);
    EXPECT_EQ(edited.m_dValues[5], 0.7);
    // A box would mean that the dialog had refused one of its values.
    EXPECT_EQ(boxes.Count(), 0u);
    // Unlike a material's name, a change to a mesh size drops the results even when only its name
    // is new.
    EXPECT_TRUE(ResultsReset());
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(RecordCommands, DeletingAUsedConditionFromTheTreeDropsTheSolutionAndTheNextSolveMeshesAgain)
{
    BoxCapture boxes;
    // A real solve rather than SetSolvedState, because the test counts the meshes that are built.
    frame->SendMessage(WM_COMMAND, ID_SOLVE);
    ASSERT_EQ(doc->GetSolveState().IsSolved(), 1);
    EXPECT_EQ(Lines(IDS_SOLVE_MESH_BUILT), 1);
    // Renaming keeps the solution; the uses follow the new name.
    const std::vector<int> hv = Uses("HV");
    HTREEITEM item = Select(Tree().m_hBoundaries, "HV");
    // The rename changes the project's records; the leaf's text is set separately on the next
    // line, so that the Select further down can find "Supply" in the tree.
    ASSERT_TRUE(Pane().RenameSelectedItem("Supply"));
    Tree().SetItemText(item, "Supply");
    EXPECT_EQ(Uses("Supply"), hv);
    EXPECT_EQ(doc->GetSolveState().IsSolved(), 1);

    Select(Tree().m_hBoundaries, "Supply");
    Pane().SendMessage(WM_COMMAND, ID_TREE_DELETE);
    // "Ground" keeps its uses and therefore image 14, where an unused one would show 19.
    EXPECT_EQ(Leaves(Tree().m_hBoundaries), (std::vector<Leaf>{{"Ground", 14}}));
    EXPECT_EQ(Named("Supply"), nullptr);
    // The segments that carried the condition must lose its name as well, or they would refer to a
    // record that is gone.
    EXPECT_TRUE(Uses("Supply").empty());
    EXPECT_TRUE(ResultsReset());
    EXPECT_TRUE(doc->IsModified());
    // Solving again meshes again.
    frame->SendMessage(WM_COMMAND, ID_SOLVE);
    // One line from the first solve and one from this: the deletion had reset the mesh state, so
    // the old mesh wasn't used again.
    EXPECT_EQ(Lines(IDS_SOLVE_MESH_BUILT), 2);
}

TEST_F(RecordCommands, EditsRefillTheColourLegendOfTheFieldViewOnlyWhileItColoursByThatValue)
{
    CLegendBar& legend = frame->m_wndLegendBar;
    // The legend shows potentials in the project's voltage unit, so the typed number has to be
    // multiplied by this factor before comparing.
    const double volt = doc->ProjectData().m_GlobalUnitsData.GetVoltageUnitsCoef(-1);
    const struct
    {
        bool potential;
        bool colouring;
    } cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    // Grows by 1 in each case, so 11, 12, 13 and 14 are typed. A maximum left over from an earlier
    // case can't pass for the new one.
    double value = 10.0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.potential ? "potential " : "material ") + (c.colouring ? "on" : "off"));
        doc->DisplaySwitches().SetColouring(!c.colouring  ? COrvantaDisplaySwitches::colourNone
                                            : c.potential ? COrvantaDisplaySwitches::colourByPotential
                                                          : COrvantaDisplaySwitches::colourByMaterial);
        // A marker that no typed value can produce: if it is still there afterwards, the legend
        // wasn't refilled.
        legend.m_dMax = -1.0;
        value += 1.0;
        // Whole numbers only, so the text is "11" and not "11.000000".
        const std::string typed = std::to_string(static_cast<int>(value));
        ModalScript script([&](CWnd* pWnd) {
            if (c.potential)
            {
                SheetDriver sheet(pWnd);
                sheet.Page().SetText(IDC_SETUP_TREE_VALUE, typed);
                sheet.Ok();
            }
            else
            {
                DialogDriver dialog(pWnd);
                dialog.SetText(IDC_SETUP_MATERIAL_EPS, typed);
                dialog.Click(IDOK);
            }
        });
        Select(c.potential ? Tree().m_hBoundaries : Tree().m_hProjectMaterials, c.potential ? "HV" : "Oil");
        Pane().SendMessage(WM_COMMAND, ID_TREE_EDIT);
        EXPECT_EQ(script.Opened(), 1);
        // The largest value on the legend is the one just typed.
        EXPECT_EQ(legend.m_dMax, c.colouring ? value * (c.potential ? volt : 1.0) : -1.0);
    }
}

// New material on the material-library leaf, named in its dialog and taken with OK.
static void NewLibraryMaterial(CProjectTree& tree, CWnd& pane, const char* name)
{
    // The selected leaf decides where the new material goes: here the library, under the project's
    // materials the project.
    tree.SelectItem(tree.m_hMaterialLibrary);
    ModalScript script([&](CWnd* pDialog) {
        DialogDriver dialog(pDialog);
        dialog.SetText(IDC_SETUP_MATERIAL_NAME, name);
        dialog.Click(IDOK);
    });
    pane.SendMessage(WM_COMMAND, ID_TREE_NEW_MATERIAL);
}

TEST_F(RecordCommands, ADamagedLibraryFileIsNotWrittenOverByANewLibraryMaterial)
{
    const std::string library = folder.File(Text(IDS_MATERIAL_LIBRARY_FILE));
    // A count of two materials and then no archived material.
    const std::string damaged("\x02\x00\x00\x00not a material library", 26);
    // All 26 bytes are written, 4 for the count and 22 of text; the string was built with its
    // length, so the zero bytes don't cut it short. The stream is a temporary and closes at the
    // end of this statement, before the program reads the file.
    std::ofstream(library, std::ios::binary) << damaged;
    BoxCapture boxes;
    NewLibraryMaterial(Tree(), Pane(), "Glass");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, Text(IDS_RECORDS_LIBRARY_NOT_READ));
    std::ifstream in(library, std::ios::binary);
    // Compared byte by byte: the damaged file may still hold something worth rescuing, so the
    // program must not replace it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), damaged);
    // The material stays in the open library.
    ASSERT_EQ(doc->MaterialLibrary().m_MaterialData.size(), 1u);
    EXPECT_EQ(doc->MaterialLibrary().m_MaterialData[0]->m_strName, "Glass");
}

TEST_F(RecordCommands, ANewLibraryMaterialThatCannotBeSavedIsReported)
{
    // A folder has the library file's name: the library cannot be written.
    const std::string library = folder.File(Text(IDS_MATERIAL_LIBRARY_FILE));
    // Clears the name first, since a directory can't be created where a file already is; without
    // such a file it does nothing.
    std::filesystem::remove_all(library);
    std::filesystem::create_directory(library);
    BoxCapture boxes;
    NewLibraryMaterial(Tree(), Pane(), "Glass");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, Text(IDS_RECORDS_LIBRARY_NOT_SAVED));
    EXPECT_TRUE(std::filesystem::is_directory(library));
    // The failed save must leave nothing behind, neither inside the folder that has the library's
    // name nor as a temporary file beside it.
    EXPECT_TRUE(std::filesystem::is_empty(library));
    EXPECT_TRUE(NoTemporaryLeft(folder.Path()));
    // The material stays in the open library.
    ASSERT_EQ(doc->MaterialLibrary().m_MaterialData.size(), 1u);
    EXPECT_EQ(doc->MaterialLibrary().m_MaterialData[0]->m_strName, "Glass");
}
