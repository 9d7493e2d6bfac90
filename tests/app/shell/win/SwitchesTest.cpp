// The document's view switches as the menu and the view toolbar show them, the
// program options sheet and what it leaves in the registry, the boundary summary
// from the project tree, the new-project wizard's pages and the tree's pictures.
#include "MainFrm.h"
#include "ProgramFixture.h"

#include "OrvantaApp.h"
#include "OrvantaDoc.h"
#include "OrvantaLinePlotView.h"
#include "OrvantaResource.h"
#include "OrvantaView.h"
#include "ShellWinSupport.h"
#include "TempFolder.h"
#include "WinTestSupport.h"
#include "orvanta/SwitchesResource.h"

#include "DialogHarness.h"
#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceBoundSummaryDlg.h"
#include "FEMInterfaceFunction1ord.h"
#include "FEMInterfaceFunctionConst.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceProjectPropertyData.h"
#include "FEMInterfaceTaskData.h"
#include "Fixtures.h"
#include "PellwickResource.h"
#include "ZeltGlobalData.h"
#include "grid/GridCtrl.h"

#include <shlwapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace {

// This has to match what SetRegistryKey in SetUp leads to: MFC stores profile values under
// Software, then the company key, the application name and the section. If the two part, ReadDword
// finds nothing and the fixture's deletes miss the stored values.
const char kSettings[] = "Software\\Halvern Software\\Orvanta\\Settings";

// Controls of the two options pages.
enum
{
    // The radio buttons and the splash box are looked up on the page the sheet opens with,
    // listResults only after SelectPage(1).
    radioRussian = 3476,
    radioEnglish = 3477,
    checkSplash = 3613,
    listResults = 3901
};

// The order counts: the first test compares entry i here with column i of each of its rows, so an
// id that is added or moved here means changing all of those rows.
const UINT kSwitches[] = {ID_SWITCHES_PICK_GROUP,     ID_SWITCHES_PICK_NAME,       ID_SWITCHES_PICK_SUBDOMAIN_NAME,
                          ID_SWITCHES_BOUNDARY_ARROWS, ID_SWITCHES_BOUNDARY_NAMES,  ID_SWITCHES_SEGMENT_NUMBERS,
                          ID_SWITCHES_COLOUR_MATERIAL, ID_SWITCHES_COLOUR_POTENTIAL, ID_SWITCHES_MESH_BOUNDARIES};

// Goes straight to the registry instead of asking the program, so a test sees what was really
// stored. False means the key or the value could not be read, which a caller can tell apart from a
// stored 0.
bool ReadDword(const char* name, DWORD& value)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kSettings, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD size = sizeof value;
    // On entry size tells the call how much room there is, four bytes. A longer stored value makes
    // it fail instead of writing past value.
    const bool read = ::RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS;
    ::RegCloseKey(key);
    return read;
}

// A list row's check box as a click on it sets it.
void SetRowCheck(HWND list, int row, bool checked)
{
    // State image 2 is the ticked box and 1 the empty one. The mask limits the change to these
    // bits, so the row's selection and focus stay as they were.
    LVITEMA item = {};
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
    ::SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

bool RowChecked(HWND list, int row)
{
    // The state image index sits from bit 12 upwards: a ticked row answers 0x2000, and 0x2000 >>
    // 12 is 2.
    return (::SendMessageA(list, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK) >> 12) == 2;
}

// Double click on a cell, the new text typed, Enter.
void EditCell(CGridCtrl* grid, int row, int col, const std::string& text)
{
    RECT rect;
    // A fatal check in this helper leaves only the helper. The test that called it carries on, so
    // its later checks may fail as well.
    ASSERT_TRUE(grid->GetCellRect(row, col, &rect));
    const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    ::PostMessageA(*grid, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageA(*grid, WM_LBUTTONUP, 0, at);
    ::PostMessageA(*grid, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    ::PostMessageA(*grid, WM_LBUTTONUP, 0, at);
    // The clicks were only posted. Pumping lets the grid handle them and start editing, which must
    // have happened before the focus window is asked for below.
    harness::Pump();
    ASSERT_TRUE(grid->IsEditing());
    // The characters go to whichever window has the focus, which is why editing is checked first.
    // The cast to unsigned char keeps a character above 127 from being sign-extended into a wrong
    // code.
    for (char c : text)
        ::PostMessageA(::GetFocus(), WM_CHAR, static_cast<unsigned char>(c), 1);
    // The text has to be taken in before Enter ends the edit, otherwise the cell would close
    // without it.
    harness::Pump();
    DialogDriver(grid->GetParent()).Key(VK_RETURN);
    ASSERT_FALSE(grid->IsEditing());
}

// Row 0 holds the headings, so the search starts at 1 and a found row is above 0. The first match
// wins, and -1 means that no row has the label.
int GridRow(CGridCtrl* grid, const char* label)
{
    for (int row = 1; row < grid->GetRowCount(); ++row)
        if (std::string(grid->GetItemText(row, 0)) == label)
            return row;
    return -1;
}

// Starts the frame itself instead of through the base class's SetUp, because the settings must be
// cleared and loaded before there is a frame. The key is deleted before and after each test, so no
// test sees another's options.
class Switches : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettings);
        // SetRegistryKey turns MFC's profile calls from an .ini file to the registry, so it has to
        // come before LoadSettings.
        app.SetRegistryKey("Halvern Software");
        app.LoadSettings();
        StartFrame();
    }
    void TearDown() override
    {
        StopFrame();
        // Comes after StopFrame, so the shared data is still there for anything the closing frame
        // asks of it.
        CZeltGlobalData::Destroy();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettings);
    }

    void OpenCoax()
    {
        // The tests open a copy in the temporary folder, so nothing they do can change the
        // fixture. The copy keeps the name coax.orx, which the wizard test later expects as the
        // title.
        const std::string path = folder.File("coax.orx");
        std::ifstream in(FixturePath("shell/coax.orx"), std::ios::binary);
        // The unnamed output stream closes at the end of this statement, so the file is complete
        // before the program opens it. Binary mode on both sides keeps the bytes as they are.
        std::ofstream(path, std::ios::binary) << in.rdbuf();
        // The program must load into the document object it already has; the tests go on using
        // doc, which would otherwise point at the wrong document.
        ASSERT_EQ(app.OpenDocumentFile(path.c_str()), doc);
    }
    // What the view toolbar shows after an idle pass: 0 off, 1 checked, -1 disabled.
    std::map<UINT, int> ToolbarStates()
    {
        // Sends by hand the message MFC sends when idle, so the test need not wait for an idle
        // pass. TRUE as the first parameter also disables buttons for which no handler is found.
        frame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        const HWND bar = frame->m_wndToolBar2.GetSafeHwnd();
        std::map<UINT, int> states;
        for (UINT id : kSwitches)
        {
            const bool enabled = ::SendMessageA(bar, TB_ISBUTTONENABLED, id, 0) != 0;
            const bool checked = ::SendMessageA(bar, TB_ISBUTTONCHECKED, id, 0) != 0;
            // A button that is disabled but still checked gives -2. No test expects that number,
            // so a leftover check mark fails instead of passing as plainly disabled.
            states[id] = enabled ? (checked ? 1 : 0) : (checked ? -2 : -1);
        }
        return states;
    }
    // The menu's way in: the command reaches the frame.
    void Menu(UINT id) { frame->SendMessage(WM_COMMAND, id); }
};

} // namespace

TEST_F(Switches, TheViewToolbarShowsEachSwitchAndTheExclusivePairs)
{
    OpenCoax();
    // The -1 in the last column of the table relies on this: the mesh switch is disabled in the
    // field view.
    ASSERT_EQ(frame->m_nCurrentView, CMainFrame::viewField);
    // Expected states of the nine buttons after each command, in kSwitches order.
    const struct
    {
        // The rows build on each other because nothing is reset between them, so none can be moved
        // or dropped alone. PICK_GROUP after PICK_NAME moves the 1 from the second column to the
        // first, while PICK_NAME sent twice running leaves 0 in both.
        UINT command;
        std::vector<int> states;
    } steps[] = {
        {0, {0, 0, 0, 1, 0, 0, 0, 0, -1}},
        {ID_SWITCHES_PICK_NAME, {0, 1, 0, 1, 0, 0, 0, 0, -1}},
        {ID_SWITCHES_PICK_GROUP, {1, 0, 0, 1, 0, 0, 0, 0, -1}},
        {ID_SWITCHES_PICK_NAME, {0, 1, 0, 1, 0, 0, 0, 0, -1}},
        {ID_SWITCHES_PICK_NAME, {0, 0, 0, 1, 0, 0, 0, 0, -1}},
        {ID_SWITCHES_PICK_SUBDOMAIN_NAME, {0, 0, 1, 1, 0, 0, 0, 0, -1}},
        {ID_SWITCHES_BOUNDARY_ARROWS, {0, 0, 1, 0, 0, 0, 0, 0, -1}},
        {ID_SWITCHES_SEGMENT_NUMBERS, {0, 0, 1, 0, 0, 1, 0, 0, -1}},
        {ID_SWITCHES_BOUNDARY_NAMES, {0, 0, 1, 0, 1, 0, 0, 0, -1}},
        // Switching the names off does not bring the numbers back.
        {ID_SWITCHES_BOUNDARY_NAMES, {0, 0, 1, 0, 0, 0, 0, 0, -1}},
        {ID_SWITCHES_COLOUR_MATERIAL, {0, 0, 1, 0, 0, 0, 1, 0, -1}},
        {ID_SWITCHES_COLOUR_POTENTIAL, {0, 0, 1, 0, 0, 0, 0, 1, -1}},
        {ID_SWITCHES_COLOUR_MATERIAL, {0, 0, 1, 0, 0, 0, 1, 0, -1}},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.command);
        // The first row has command 0 and sends nothing; it checks the state right after opening,
        // where only the boundary arrows are on.
        if (step.command)
            Menu(step.command);
        const std::map<UINT, int> states = ToolbarStates();
        for (size_t i = 0; i < std::size(kSwitches); ++i)
            EXPECT_EQ(states.at(kSwitches[i]), step.states[i]) << kSwitches[i];
    }
    // The loop saw only the buttons. These lines ask the document itself, which has to agree with
    // the last row: numbers off, material on, potential off.
    EXPECT_EQ(doc->GetDisplaySwitches().ShowsSegmentNumbers(), 0);
    EXPECT_EQ(doc->GetDisplaySwitches().ColoursByMaterial(), 1);
    EXPECT_EQ(doc->GetDisplaySwitches().ColoursByPotential(), 0);
}

TEST_F(Switches, FieldViewSwitchesAreOffOutsideTheFieldViewAndTheMeshSwitchOnlyInIt)
{
    OpenCoax();
    // Both switches go on before the view changes. The -1 expected below then shows that a
    // disabled button loses its check mark too, and the end of the test can show that the settings
    // themselves survived.
    Menu(ID_SWITCHES_BOUNDARY_NAMES);
    Menu(ID_SWITCHES_COLOUR_POTENTIAL);
    const struct
    {
        void (CMainFrame::*show)();
        int view;
    } views[] = {{&CMainFrame::ShowMeshView, CMainFrame::viewMesh},
                 {&CMainFrame::ShowSurfacePlotView, CMainFrame::viewSurfacePlot},
                 {&CMainFrame::ShowLinePlotView, CMainFrame::viewLinePlot}};
    for (const auto& v : views)
    {
        SCOPED_TRACE(v.view);
        (frame->*v.show)();
        ASSERT_EQ(frame->m_nCurrentView, v.view);
        std::map<UINT, int> states = ToolbarStates();
        for (UINT id : {ID_SWITCHES_BOUNDARY_ARROWS, ID_SWITCHES_BOUNDARY_NAMES, ID_SWITCHES_SEGMENT_NUMBERS,
                        ID_SWITCHES_COLOUR_MATERIAL, ID_SWITCHES_COLOUR_POTENTIAL})
            EXPECT_EQ(states[id], -1) << id;
        // The mesh switch starts on, so it reads 1 as soon as the mesh view is shown and -1 in the
        // two plot views.
        EXPECT_EQ(states[ID_SWITCHES_MESH_BOUNDARIES], v.view == CMainFrame::viewMesh ? 1 : -1);
        // Picking does not depend on the view: the button stays enabled in all three and is merely
        // off.
        EXPECT_EQ(states[ID_SWITCHES_PICK_GROUP], 0);
        // A command outside its view changes nothing.
        Menu(ID_SWITCHES_BOUNDARY_NAMES);
        // The names were switched on before the loop. Had the command been handled in this view,
        // it would have toggled them to 0.
        EXPECT_EQ(doc->GetDisplaySwitches().ShowsBoundaryNames(), 1);
    }
    frame->ShowMeshView();
    Menu(ID_SWITCHES_MESH_BOUNDARIES);
    EXPECT_EQ(ToolbarStates()[ID_SWITCHES_MESH_BOUNDARIES], 0);
    EXPECT_EQ(doc->GetDisplaySwitches().ShowsMeshBoundaries(), 0);
    // The picking switches go while the editor holds edits.
    doc->EditState().BeginGeometryEditing();
    // The mesh view is still current here and the button was enabled in it earlier, so the -1
    // comes from the editing state and not from the view.
    std::map<UINT, int> editing = ToolbarStates();
    EXPECT_EQ(editing[ID_SWITCHES_PICK_GROUP], -1);
    EXPECT_EQ(editing[ID_SWITCHES_PICK_NAME], -1);
    EXPECT_EQ(editing[ID_SWITCHES_PICK_SUBDOMAIN_NAME], -1);
    doc->EditState().EndGeometryEditing();
    frame->ShowFieldView();
    std::map<UINT, int> field = ToolbarStates();
    // Both switches were set before the tour of the views and nothing has touched them since, so
    // they come back checked: the document kept them while their buttons were disabled.
    EXPECT_EQ(field[ID_SWITCHES_BOUNDARY_NAMES], 1);
    EXPECT_EQ(field[ID_SWITCHES_COLOUR_POTENTIAL], 1);
}

TEST_F(Switches, ColouringByMaterialShowsTheLegendWithTheMaterialsAndAgainHidesIt)
{
    OpenCoax();
    // Without named subdomains the legend would have nothing to list for the materials, and the
    // check on its entries would fail for the wrong reason.
    ASSERT_FALSE(doc->ProjectData().m_NamedSubdomainData.empty());
    EXPECT_FALSE(frame->m_wndLegendBar.IsWindowVisible());
    Menu(ID_SWITCHES_COLOUR_MATERIAL);
    EXPECT_TRUE(frame->m_wndLegendBar.IsWindowVisible());
    EXPECT_FALSE(frame->m_wndLegendBar.m_Entries.empty());
    // The legend's own menu command follows the colouring: enabled while it is on and disabled
    // again once it is off.
    EXPECT_TRUE(Enabled(*frame, ID_VIEW_LEGEND));
    Menu(ID_SWITCHES_COLOUR_MATERIAL);
    EXPECT_FALSE(frame->m_wndLegendBar.IsWindowVisible());
    EXPECT_FALSE(Enabled(*frame, ID_VIEW_LEGEND));
    // Either colouring brings the legend up, so the potential is taken through the same on and
    // off.
    Menu(ID_SWITCHES_COLOUR_POTENTIAL);
    EXPECT_TRUE(frame->m_wndLegendBar.IsWindowVisible());
    Menu(ID_SWITCHES_COLOUR_POTENTIAL);
    EXPECT_FALSE(frame->m_wndLegendBar.IsWindowVisible());
}

TEST_F(Switches, ANewOrOpenedProjectStartsWithTheInitialSwitches)
{
    // The arrows start on, so this command switches them off, while the next two switch their
    // settings on. All three now differ from the initial state, and opening a project has to put
    // each of them back.
    Menu(ID_SWITCHES_BOUNDARY_ARROWS);
    Menu(ID_SWITCHES_PICK_GROUP);
    Menu(ID_SWITCHES_SEGMENT_NUMBERS);
    OpenCoax();
    const std::map<UINT, int> states = ToolbarStates();
    EXPECT_EQ(states.at(ID_SWITCHES_BOUNDARY_ARROWS), 1);
    EXPECT_EQ(states.at(ID_SWITCHES_PICK_GROUP), 0);
    EXPECT_EQ(states.at(ID_SWITCHES_SEGMENT_NUMBERS), 0);
    EXPECT_EQ(doc->GetDisplaySwitches().ShowsMeshBoundaries(), 1);
}

TEST_F(Switches, OptionsSheetTakesItsPagesBackOnOkOnlyAndExitStoresThem)
{
    // Each row holds what is done in the sheet and then what must come of it. The cancel row
    // changes everything on both pages yet expects the starting values, 1033 and three ones. The
    // Russian row unticks only the first results row, so SplashScreen, SaveResults and LoadResults
    // end as 1, 0 and 1.
    const struct
    {
        const char* what;
        bool ok;
        int language; // radio clicked: 0 Russian, 1 English, -1 none
        int splash;
        bool saveRow;
        bool loadRow;
        WORD nextLanguage;
        // A message is due only when the language really changes: clicking English over 1033
        // brings none, clicking Russian brings one.
        bool message;
        DWORD splashValue, saveValue, loadValue;
    } cases[] = {
        {"cancel", false, 0, 1, false, false, 1033, false, 1, 1, 1},
        {"same language", true, 1, 0, true, false, 1033, false, 0, 1, 0},
        {"Russian", true, 0, 1, false, true, 1049, true, 1, 0, 1},
        {"both rows off", true, -1, 1, false, false, 1033, false, 1, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Set afresh in every round, since a round that ends with OK leaves its own values in the
        // application object.
        app.m_wNextLanguage = 1033;
        app.m_nSplashScreen = 1;
        app.m_nSaveResults = 1;
        app.m_nLoadResults = 1;
        std::string caption;
        std::vector<std::string> tabs;
        ModalScript script([&](CWnd* wnd) {
            SheetDriver sheet(wnd);
            CString text;
            wnd->GetWindowText(text);
            caption = static_cast<LPCSTR>(text);
            // The pages hand their values back on OK only, so Apply must be either hidden or
            // disabled.
            EXPECT_FALSE(sheet.ButtonVisible(ID_APPLY_NOW) && sheet.ButtonEnabled(ID_APPLY_NOW));
            DialogDriver program = sheet.Page();
            EXPECT_EQ(program.Checked(radioEnglish), 1);
            EXPECT_EQ(program.Checked(checkSplash), 1);
            if (c.language >= 0)
                program.Click(c.language ? radioEnglish : radioRussian);
            program.SetCheck(checkSplash, c.splash);
            sheet.SelectPage(1);
            // A property page's window is created when the page is first shown, so the list can be
            // fetched only after the page has been selected.
            const HWND list = sheet.Page().Item(listResults);
            EXPECT_TRUE(RowChecked(list, 0));
            EXPECT_TRUE(RowChecked(list, 1));
            // Row 0 stands for saving the results and row 1 for loading them. The values read back
            // at the end of the round depend on this order.
            SetRowCheck(list, 0, c.saveRow);
            SetRowCheck(list, 1, c.loadRow);
            c.ok ? sheet.Ok() : sheet.Cancel();
        });
        MessageBoxCapture boxes;
        // The command does not return until the sheet has closed; the script works the sheet from
        // inside this call. Both the script and the message box capture therefore have to exist
        // beforehand.
        Menu(ID_OPTIONS);
        EXPECT_EQ(script.Opened(), 1);
        EXPECT_EQ(script.LeftOpen(), 0);
        EXPECT_EQ(caption, Text(IDS_SWITCHES_OPTIONS_CAPTION));
        EXPECT_EQ(app.m_wNextLanguage, c.nextLanguage);
        // Fatal, because the text check below reads the first box and needs it to be there.
        ASSERT_EQ(boxes.boxes().size(), c.message ? 1u : 0u);
        if (c.message)
        {
            // Russian on a system without the Cyrillic code page: the next start is English.
            const bool shows = COrvantaApp::CanShowLanguage(c.nextLanguage);
            EXPECT_EQ(boxes.boxes()[0].text,
                      Text(shows ? IDS_SWITCHES_LANGUAGE_CHANGED : IDS_SWITCHES_LANGUAGE_WILL_NOT_SHOW));
        }
        // Writes the options out so that they can be read back from the registry; until here they
        // were checked only as the application object holds them.
        app.SaveSettings();
        const struct
        {
            const char* name;
            DWORD value;
        } stored[] = {{"SplashScreen", c.splashValue},
                      {"SaveResults", c.saveValue},
                      {"LoadResults", c.loadValue},
                      {"Language", c.nextLanguage}};
        for (const auto& value : stored)
        {
            // No case expects 99, so a failed read cannot pass for a stored 0 or 1.
            DWORD read = 99;
            EXPECT_TRUE(ReadDword(value.name, read)) << value.name;
            EXPECT_EQ(read, value.value) << value.name;
        }
    }
}

TEST_F(Switches, BoundarySummaryFromTheTreeWritesTheEditedValuesAndResetsTheResults)
{
    OpenCoax();
    // A reference to the document's own list, so records pushed below are at once part of the
    // project.
    std::vector<CFEMInterfaceBoundCondData*>& named = doc->ProjectData().m_NamedBoundCondData;
    // Beside the fixture's records: a linear value, a polynomial one and a flux condition.
    auto add = [&](const char* name, int kind) {
        CFEMInterfaceBoundCondData* record = new CFEMInterfaceBoundCondData(0, 0, name, kind, 0, 0, 0, 0, 0, 0);
        named.push_back(record);
        return record;
    };
    // Kind 1 with the values 0 and 10 is the linear record that the rounds below edit. The other
    // two are there to be left out or listed by the rule that follows; Flux has kind 2 and must
    // not appear.
    add("Ramp", 1)->AddValue1ord(0.0, 10.0);
    add("Poly", 1)->AddValue1ord(1.0, 2.0, 3.0);
    add("Flux", 2)->AddValue2ord(5.0);
    // The records were added behind the tree's back. It has to be rebuilt before Ramp can be found
    // and selected in it.
    doc->GetHost().UpdateProjectTree(1);
    // Works out from the records which rows the dialog should show: kind 1 with a first-order
    // value of type 1 or 2. The rule is applied to the fixture's records too, so their number need
    // not be known here.
    std::vector<std::string> expectedRows;
    for (CFEMInterfaceBoundCondData* record : named)
        if (record->m_nKind == 1 && record->m_pValue1ord && record->m_pValue1ord->GetType() <= 2 &&
            record->m_pValue1ord->GetType() >= 1)
            expectedRows.push_back(static_cast<LPCSTR>(record->m_strLabel));
    // At least one row besides Ramp must come from the project, or the comparison would say
    // little.
    ASSERT_GE(expectedRows.size(), 2u);

    CProjectTree& tree = frame->m_wndWorkspaceBar.m_wndTree;
    HTREEITEM ramp = tree.FindChild(tree.m_hBoundaries, "Ramp");
    ASSERT_NE(ramp, nullptr);
    tree.SelectItem(ramp);
    // The round that changes the value has to be last. It turns Ramp into a constant, while the
    // two before it need the linear value from 0 to 10.
    for (const char* answer : {"cancel", "ok unchanged", "ok"})
    {
        SCOPED_TRACE(answer);
        // Each round starts unmodified, meshed and solved, so whatever the dialog resets shows up
        // afterwards.
        doc->SetModifiedFlag(FALSE);
        doc->SolveState().SetMeshState(1);
        doc->SolveState().MarkSolved();
        ModalScript script([&](CWnd* wnd) {
            CGridCtrl* grid = static_cast<CFEMInterfaceBoundSummaryDlg*>(wnd)->GetGrid();
            std::vector<std::string> rows;
            for (int row = 1; row < grid->GetRowCount(); ++row)
                rows.push_back(static_cast<LPCSTR>(grid->GetItemText(row, 0)));
            // Both lists are sorted because the order of the rows is not what is being checked.
            std::sort(rows.begin(), rows.end());
            std::vector<std::string> expected = expectedRows;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(rows, expected);
            const int row = GridRow(grid, "Ramp");
            ASSERT_GT(row, 0);
            EXPECT_EQ(std::string(grid->GetItemText(row, 3)), "10");
            if (std::string(answer) == "cancel")
            {
                // A real edit is made before cancelling; the record must still end at 10
                // afterwards and not at 20.
                EditCell(grid, row, 3, "20");
                DialogDriver(wnd).Click(IDCANCEL);
            }
            else
            {
                if (std::string(answer) == "ok")
                    EditCell(grid, row, 2, "10");
                DialogDriver(wnd).Click(IDOK);
            }
        });
        frame->m_wndWorkspaceBar.SendMessage(WM_COMMAND, ID_TREE_BOUNDARY_SUMMARY);
        EXPECT_EQ(script.Opened(), 1);
        EXPECT_EQ(script.LeftOpen(), 0);
        // Ramp was the first of the three records appended, hence third from the end. Another
        // record added after Flux would shift this.
        CFEMInterfaceBoundCondData* record = named[named.size() - 3];
        const bool changed = std::string(answer) == "ok";
        EXPECT_EQ(doc->IsModified() != FALSE, changed);
        // Only a real change may cost the user the mesh and the solution. OK with nothing edited
        // has to leave both in place, just as Cancel does.
        EXPECT_EQ(doc->GetSolveState().GetMeshState(), changed ? 0 : 1);
        EXPECT_EQ(doc->GetSolveState().IsSolved(), changed ? 0 : 1);
        if (changed)
        {
            // Both ends 10: the linear value became a constant.
            ASSERT_EQ(record->m_pValue1ord->GetType(), 1);
            EXPECT_EQ(static_cast<CFEMInterfaceFunctionConst*>(record->m_pValue1ord)->m_dValue, 10.0);
        }
        else
        {
            ASSERT_EQ(record->m_pValue1ord->GetType(), 2);
            EXPECT_EQ(static_cast<CFEMInterfaceFunction1ord*>(record->m_pValue1ord)->m_dB, 10.0);
        }
    }
    EXPECT_NE(tree.FindChild(tree.m_hBoundaries, "Ramp"), nullptr);
}

TEST_F(Switches, TheLinePlotPathTakesThePickedBoundariesAndTheComparisonShowsTheLinePlot)
{
    OpenCoax();
    doc->EditState().BeginLinePlotPick();
    // The marks are set directly instead of by clicks. They are deliberately out of order, so a
    // path that got sorted on the way would be noticed.
    doc->MarkedBoundaries() = {4, 1, 3};
    // The end of picking reopens the plot sheet on the picked path.
    std::vector<int> pending;
    ModalScript sheet([&](CWnd* wnd) {
        // Copied while the sheet is open, before Cancel closes it, so the check does not depend on
        // what becomes of the settings afterwards.
        pending = doc->PendingPlotSettings().m_LinePlotData.m_BoundNumbers;
        SheetDriver(wnd).Cancel();
    });
    doc->EndLinePlotBoundarySelection();
    EXPECT_EQ(sheet.Opened(), 1);
    EXPECT_EQ(doc->GetEditState().IsPickingLinePlotPath(), 0);
    EXPECT_EQ(pending, (std::vector<int>{4, 1, 3}));

    doc->ShowFieldLinesCompPlot();
    EXPECT_EQ(doc->GetEditState().ShowsLinePlotComparison(), 1);
    EXPECT_EQ(frame->m_nCurrentView, CMainFrame::viewLinePlot);
    EXPECT_NE(dynamic_cast<COrvantaLinePlotView*>(frame->GetActiveView()), nullptr);

    // Emptied first, so the text found afterwards can only have come from ShowCaptionHint.
    frame->m_wndCaptionBar.SetWindowText("");
    doc->ShowCaptionHint();
    CString caption;
    frame->m_wndCaptionBar.GetWindowText(caption);
    EXPECT_EQ(std::string(caption), Text(IDS_CAPTION_HINT));
}

TEST_F(Switches, TheNewProjectWizardEditsTheDefaultsThroughTheSetUpPages)
{
    // With a project already open, its title shows whether the wizard has replaced it.
    OpenCoax();
    // Cancel after edits leaves the defaults alone.
    {
        ModalScript script([&](CWnd* wnd) {
            SheetDriver wizard(wnd);
            wizard.Page().SetText(IDC_SETUP_PROJECT_TEXT1, "Dropped");
            wizard.Next();
            wizard.Page().SelectCombo(IDC_SETUP_TASK_TYPE, 2);
            wizard.Cancel();
        });
        Command(app, ID_FILE_NEW);
        EXPECT_EQ(script.Opened(), 1);
    }
    // Freshly constructed data gives the untouched values to compare with, so the test need not
    // repeat them as numbers.
    EXPECT_EQ(defaultTask.m_nTaskType, CFEMInterfaceTaskData().m_nTaskType);
    EXPECT_EQ(defaultProperties.m_strText1, CFEMInterfaceProjectPropertyData().m_strText1);
    EXPECT_EQ(std::string(doc->GetTitle()), "coax.orx");

    std::string caption;
    std::vector<std::string> titles;
    {
        ModalScript script([&](CWnd* wnd) {
            // The wizard's own buttons, clicked.
            SheetDriver wizard(wnd);
            CString text;
            // Lets messages posted while the wizard opens be handled first, so the caption and the
            // state of the Back button are settled before they are read.
            harness::Pump();
            wnd->GetWindowText(text);
            caption = static_cast<LPCSTR>(text);
            EXPECT_FALSE(wizard.ButtonEnabled(ID_WIZBACK));
            wizard.Page().SetText(IDC_SETUP_PROJECT_TEXT1, "Cable joint");
            wizard.Page().SetText(IDC_SETUP_PROJECT_TEXT2, "Second line");
            wizard.Click(ID_WIZNEXT);
            EXPECT_EQ(wizard.ActiveIndex(), 1);
            EXPECT_TRUE(wizard.ButtonEnabled(ID_WIZBACK));
            wizard.Page().SelectCombo(IDC_SETUP_TASK_TYPE, 1);
            wizard.Page().Click(IDC_SETUP_TASK_ORDER3);
            wizard.Click(ID_WIZNEXT);
            EXPECT_EQ(wizard.ActiveIndex(), 2);
            wnd->GetWindowText(text);
            // The title is read again on the third page and compared with the same text below:
            // moving through the pages must not change the wizard's caption.
            titles.push_back(static_cast<LPCSTR>(text));
            wizard.Page().SelectCombo(IDC_SETUP_UNITS_LENGTH, 2);
            EXPECT_TRUE(wizard.ButtonVisible(ID_WIZFINISH) && wizard.ButtonEnabled(ID_WIZFINISH));
            wizard.Click(ID_WIZFINISH);
        });
        Command(app, ID_FILE_NEW);
        EXPECT_EQ(script.Opened(), 1);
        EXPECT_EQ(script.LeftOpen(), 0);
    }
    EXPECT_EQ(caption, Text(IDS_WIZARD_CAPTION));
    EXPECT_EQ(titles, std::vector<std::string>{Text(IDS_WIZARD_CAPTION)});
    // The defaults and the new project took the pages' values.
    EXPECT_EQ(defaultProperties.m_strText1, CString("Cable joint"));
    EXPECT_EQ(defaultProperties.m_strText2, CString("Second line"));
    EXPECT_EQ(defaultTask.m_nTaskType, 1);
    EXPECT_EQ(defaultTask.m_nElementOrder, 3);
    EXPECT_EQ(defaultUnits.m_nLengthUnits, 2);
    // The new project has replaced coax.orx and has no file yet.
    EXPECT_EQ(std::string(doc->GetTitle()), Text(AFX_IDS_UNTITLED));
    EXPECT_EQ(doc->ProjectData().m_ProjectPropertyData.m_strText1, CString("Cable joint"));
    EXPECT_EQ(doc->ProjectData().m_TaskData.m_nTaskType, 1);
    EXPECT_EQ(doc->ProjectData().m_TaskData.m_nElementOrder, 3);
    EXPECT_EQ(doc->ProjectData().m_GlobalUnitsData.m_nLengthUnits, 2);
    // The new project already carries the user's entries but was never saved, so it must count as
    // modified.
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(Switches, TheTreesPicturesAreDrawnAndAllDiffer)
{
    CImageList& images = frame->m_wndWorkspaceBar.m_images;
    ASSERT_EQ(images.GetImageCount(), 28);
    CDC screen;
    // This device context is only borrowed from the system. It is detached and released after the
    // loop; left attached, the CDC destructor would try to delete it.
    screen.Attach(::GetDC(nullptr));
    std::vector<std::vector<COLORREF>> pictures;
    for (int i = 0; i < 28; ++i)
    {
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&screen, 16, 16);
        CBitmap* old = dc.SelectObject(&bitmap);
        // An odd colour that the pictures are unlikely to use, so any pixel still showing it
        // afterwards was left transparent.
        dc.FillSolidRect(0, 0, 16, 16, RGB(1, 2, 3));
        images.Draw(&dc, i, CPoint(0, 0), ILD_NORMAL);
        std::vector<COLORREF> pixels;
        std::map<COLORREF, int> colours;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
            {
                pixels.push_back(dc.GetPixel(x, y));
                ++colours[pixels.back()];
            }
        // The bitmap is destroyed before dc at the end of the block, and GDI does not delete a
        // bitmap that is still selected.
        dc.SelectObject(old);
        // The white of the bitmap is the mask: the background shows round every picture.
        EXPECT_GT(colours[RGB(1, 2, 3)], 0) << i;
        // Three colours mean the background and at least two of the picture's own; a single flat
        // shape would give only two.
        EXPECT_GE(colours.size(), 3u) << "picture " << i << " is not a drawing";
        pictures.push_back(pixels);
    }
    ::ReleaseDC(nullptr, screen.Detach());
    // Starting j after i compares each pair once, 28 * 27 / 2 = 378 in all, and never a picture
    // with itself.
    for (int i = 0; i < 28; ++i)
        for (int j = i + 1; j < 28; ++j)
            EXPECT_NE(pictures[i], pictures[j]) << i << " and " << j;
}
