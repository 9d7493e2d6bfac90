// The material dialog's checks, the library page and the export page, driven as a user would.
#include "DialogHarness.h"
#include "SetupTestSupport.h"
#include "TempFolder.h"
#include "win/FEMInterfaceMaterialExportPropPage.h"
#include "win/FEMInterfaceMaterialLibraryPropPage.h"
#include "win/FEMInterfaceMaterialPropertyDlg.h"
#include "win/FEMInterfacePropertySheet.h"

#include "PellwickResource.h"

#include <dlgs.h>
#include <cstring>
#include <fstream>
#include <iterator>

#include <filesystem>
#include <set>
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
typedef std::vector<CFEMInterfaceMaterialData*> Materials;

// The rows of a report list: each row's texts joined by blanks.
std::vector<std::string> Rows(HWND hList)
{
    std::vector<std::string> rows;
    // The list itself has no message for its number of columns, so its header is asked. There are
    // five on the library page and one in each list of the export page.
    const int columns = static_cast<int>(
        ::SendMessageA(reinterpret_cast<HWND>(::SendMessageA(hList, LVM_GETHEADER, 0, 0)), HDM_GETITEMCOUNT, 0, 0));
    const int count = static_cast<int>(::SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row)
    {
        std::string line;
        for (int column = 0; column < columns; ++column)
        {
            char text[128] = {};
            LVITEMA item = {};
            item.iSubItem = column;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            ::SendMessageA(hList, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
            // In the library list a row reads name, eps, mu, sigma, lambda, as in "Oil 2.2 1 0
            // 0.13".
            line += (column ? " " : "") + std::string(text);
        }
        rows.push_back(line);
    }
    return rows;
}

// Selects exactly the rows given, as clicks with Ctrl would.
void SelectRows(HWND hList, std::set<int> rows)
{
    // Each row is set, not just the ones given, so an earlier selection is cleared and an empty
    // set selects nothing. Numbers beyond the last row are ignored.
    const int count = static_cast<int>(::SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row)
    {
        LVITEMA item = {};
        // The mask limits the change to the selection; the row's other states stay as they are.
        item.stateMask = LVIS_SELECTED;
        item.state = rows.count(row) ? LVIS_SELECTED : 0;
        ::SendMessageA(hList, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }
}

// A double-click on a row: the row is selected and the list tells its page.
void DoubleClickRow(HWND hList, int row)
{
    SelectRows(hList, {row});
    // The notification is built by hand and sent straight to the list's parent, the page.
    // SendMessage waits for the handler, so when that opens a dialog this function returns only
    // after the dialog has closed.
    NMITEMACTIVATE notify = {};
    notify.hdr.hwndFrom = hList;
    notify.hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(hList));
    notify.hdr.code = NM_DBLCLK;
    notify.iItem = row;
    ::SendMessageA(::GetParent(hList), WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

// Gives the names in the vector's order, which can differ from the sorted order of the lists on
// the pages. An empty vector gives an empty text.
std::string Names(const Materials& materials)
{
    std::string names;
    for (const CFEMInterfaceMaterialData* m : materials)
        names += (names.empty() ? "" : ",") + std::string(m->m_strName);
    return names;
}

// Mu is 1 and sigma 0 in each material made here, so eps 6 with the default lambda is listed as
// "Mica 6 1 0 1".
void Add(Materials& materials, const char* name, double eps, double lambda = 1.0)
{
    materials.push_back(new CFEMInterfaceMaterialData(name, eps, 1.0, 0.0, lambda));
}

void Free(Materials& materials)
{
    for (CFEMInterfaceMaterialData* m : materials)
        delete m;
    materials.clear();
}

// The pages work through pointers on the fixture's library and project. A test fills these, runs
// the sheet and then reads the result from the same members.
class MaterialPagesTest : public setuptest::EnglishFixture
{
protected:
    void TearDown() override { Free(project); }

    // The materials sheet with both pages over the library and the project's list.
    INT_PTR RunSheet(std::initializer_list<ModalScript::Script> scripts, int startPage = 0)
    {
        CFEMInterfaceMaterialLibraryPropPage libraryPage;
        CFEMInterfaceMaterialExportPropPage exportPage;
        libraryPage.m_pLibraryData = &library;
        exportPage.m_pLibraryData = &library;
        exportPage.m_pProjectMaterials = &project;
        // startPage counts the pages in the order of the AddPage calls below: 0 is the library
        // page and 1 the export page.
        CFEMInterfacePropertySheet sheet("Materials", nullptr, startPage);
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        sheet.AddPage(&libraryPage);
        sheet.AddPage(&exportPage);
        // Lets a script read the page's focus flags while the sheet is open. The page lives on
        // this function's stack, so the pointer is reset before returning.
        pExportPage = &exportPage;
        // The first script gets the sheet; those after it get the dialogs opened from the sheet,
        // in the order they open.
        ModalScript script(scripts);
        const INT_PTR result = sheet.DoModal();
        EXPECT_EQ(script.LeftOpen(), 0);
        pExportPage = nullptr;
        return result;
    }

    CFEMInterfaceMaterialLibraryData library;
    Materials project;
    CFEMInterfaceMaterialExportPropPage* pExportPage = nullptr;
};
} // namespace

TEST_F(MaterialPagesTest, MaterialDialogChecksInOrder)
{
    struct Case
    {
        const char* name;
        const char* eps;
        const char* mu;
        double sigma, lambda;
        UINT message; // 0: the dialog closes with OK
        int focus;
    };
    // The first case fails on both name and eps and must report the name; the fourth fails on eps
    // and mu and must report eps. "oil" passes beside "Oil" because the names are compared
    // exactly. The bound 1 is allowed for eps and mu, while 0.99 is refused for mu.
    const Case cases[] = {
        {"", "0.5", "1", 0, 1, IDS_SETUP_MATERIAL_NO_NAME, IDC_SETUP_MATERIAL_NAME},
        {"Oil", "2", "1", 0, 1, IDS_SETUP_MATERIAL_NAME_TAKEN, IDC_SETUP_MATERIAL_NAME},
        {"oil", "2", "1", 0, 1, 0, 0},
        {"Glass", "0.5", "0.5", 0, 1, IDS_SETUP_MATERIAL_EPS_RANGE, IDC_SETUP_MATERIAL_EPS},
        {"Glass", "1", "0.99", 0, 1, IDS_SETUP_MATERIAL_MU_RANGE, IDC_SETUP_MATERIAL_MU},
        // The disabled sigma and the hidden lambda edit cannot take the focus.
        {"Glass", "1", "1", -1e-9, 1, IDS_SETUP_MATERIAL_SIGMA_RANGE, 0},
        {"Glass", "1", "1", 0, 0.5, IDS_SETUP_MATERIAL_LAMBDA_RANGE, 0},
        {"Glass", "6.5", "1", 0, 1, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " eps " + c.eps);
        CFEMInterfaceMaterialPropertyDlg dialog;
        dialog.m_ExistingNames = {"Air", "Oil"};
        // Both values go in through the members because a user has no edit to type them into:
        // sigma's is disabled and lambda's hidden.
        dialog.m_dSigma = c.sigma;
        dialog.m_dLambda = c.lambda;
        BoxCapture boxes;
        // Taken inside the script, because after DoModal the window is gone and has no focus to
        // ask for.
        bool stayed = false;
        int focus = 0;
        ModalScript script([&](CWnd* wnd) {
            DialogDriver d(wnd);
            EXPECT_FALSE(d.Enabled(IDC_SETUP_MATERIAL_SIGMA));
            EXPECT_FALSE(d.Enabled(IDC_SETUP_MATERIAL_SIGMA_LABEL));
            EXPECT_FALSE(d.Enabled(IDC_SETUP_MATERIAL_SIGMA_UNIT));
            EXPECT_FALSE(d.Visible(IDC_SETUP_MATERIAL_LAMBDA));
            EXPECT_FALSE(d.Visible(IDC_SETUP_MATERIAL_LAMBDA_LABEL));
            EXPECT_FALSE(d.Visible(IDC_SETUP_MATERIAL_LAMBDA_UNIT));
            d.SetText(IDC_SETUP_MATERIAL_NAME, c.name);
            d.SetText(IDC_SETUP_MATERIAL_EPS, c.eps);
            d.SetText(IDC_SETUP_MATERIAL_MU, c.mu);
            d.Click(IDOK);
            stayed = d.Exists();
            focus = stayed ? d.FocusedId() : 0;
            // A refused OK leaves the dialog open, and DoModal would not return without this
            // Cancel. That is also why the refused cases expect IDCANCEL.
            if (stayed)
                d.Click(IDCANCEL);
        });
        const INT_PTR result = dialog.DoModal();
        EXPECT_EQ(script.LeftOpen(), 0);
        if (c.message == 0)
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(boxes.Count(), 0u);
            EXPECT_EQ(dialog.m_strName, CString(c.name));
            continue;
        }
        EXPECT_TRUE(stayed);
        EXPECT_EQ(result, IDCANCEL);
        ASSERT_EQ(boxes.Count(), 1u) << "only the first failing check speaks";
        EXPECT_EQ(boxes.Boxes()[0].promptId, c.message);
        if (c.focus)
        {
            EXPECT_EQ(focus, c.focus);
        }
    }
}

TEST_F(MaterialPagesTest, MaterialDialogKeepsAnEditThatIsNotANumber)
{
    CFEMInterfaceMaterialPropertyDlg dialog;
    BoxCapture boxes;
    ModalScript script([&](CWnd* wnd) {
        DialogDriver d(wnd);
        // The name is left empty on purpose: its check would speak first if the checks ran. The
        // text "abc" stops OK earlier, while the edits are being read, and the focus goes to that
        // edit.
        d.SetText(IDC_SETUP_MATERIAL_NAME, "");
        d.SetText(IDC_SETUP_MATERIAL_MU, "abc");
        d.Click(IDOK);
        EXPECT_TRUE(d.Exists());
        EXPECT_EQ(d.FocusedId(), IDC_SETUP_MATERIAL_MU);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(boxes.Count(), 1u) << "the number message, and none of the checks";
    EXPECT_NE(boxes.Boxes()[0].promptId, static_cast<UINT>(IDS_SETUP_MATERIAL_NO_NAME));
}

TEST_F(MaterialPagesTest, LibraryPageListsSortedAndSavesInTheShownOrder)
{
    TempFolder folder;
    library.SetLibraryFileName(folder.File("library.mtl").c_str());
    Add(library.m_MaterialData, "Mica", 6);
    Add(library.m_MaterialData, "Air", 1);
    Add(library.m_MaterialData, "Oil", 2.2, 0.13);
    // Kept to show that sorting moves the pointers and makes no copies: the material goes from
    // place 0 to place 1.
    CFEMInterfaceMaterialData* mica = library.m_MaterialData[0];
    RunSheet({[&](CWnd* wnd) {
        SheetDriver s(wnd);
        DialogDriver page = s.Page();
        EXPECT_EQ(page.Text(IDC_SETUP_LIBRARY_FILE), folder.File("library.mtl"));
        EXPECT_EQ(Rows(page.Item(IDC_SETUP_LIBRARY_LIST)),
                  (std::vector<std::string>{"Air 1 1 0 1", "Mica 6 1 0 1", "Oil 2.2 1 0 0.13"}));
        // Saving writes the file and also puts the library into the list's order; the Cancel that
        // follows undoes neither.
        page.Click(IDC_SETUP_LIBRARY_SAVE);
        s.Cancel();
    }});
    EXPECT_EQ(Names(library.m_MaterialData), "Air,Mica,Oil") << "the library takes the list's order";
    EXPECT_EQ(library.m_MaterialData[1], mica) << "the same materials, not copies";
    // A second library reads the file back, so the order is checked on disk and not only in
    // memory.
    CFEMInterfaceMaterialLibraryData written;
    written.SetLibraryFileName(folder.File("library.mtl").c_str());
    ASSERT_EQ(written.LoadLibraryData(), CFEMInterfaceMaterialLibraryData::LibraryDone);
    EXPECT_EQ(Names(written.m_MaterialData), "Air,Mica,Oil");
}

TEST_F(MaterialPagesTest, LibraryPageSavesUnderTheTypedNameAndReportsAFailedSave)
{
    TempFolder folder;
    Add(library.m_MaterialData, "Air", 1);
    BoxCapture boxes;
    RunSheet({[&](CWnd* wnd) {
        SheetDriver s(wnd);
        DialogDriver page = s.Page();
        EXPECT_EQ(page.Text(IDC_SETUP_LIBRARY_FILE), "");
        page.SetText(IDC_SETUP_LIBRARY_FILE, folder.File("other.mtl"));
        page.Click(IDC_SETUP_LIBRARY_SAVE);
        EXPECT_EQ(boxes.Count(), 0u);
        // The folder "missing" does not exist, so the file cannot be created. The save before it,
        // into an existing folder, must have brought no box.
        page.SetText(IDC_SETUP_LIBRARY_FILE, folder.File("missing/folder.mtl"));
        page.Click(IDC_SETUP_LIBRARY_SAVE);
        s.Ok();
    }});
    EXPECT_TRUE(std::filesystem::exists(folder.File("other.mtl")));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].promptId, static_cast<UINT>(IDS_SETUP_LIBRARY_NOT_SAVED));
    EXPECT_EQ(Names(library.m_MaterialData), "Air") << "a failed save keeps the library";
}

// The library reads no two materials of one name, so its page gives none: another
// material's name is refused, the material's own name and another letter case are not.
TEST_F(MaterialPagesTest, DoubleClickEditsALibraryMaterialUnderANameNoOtherHas)
{
    Add(library.m_MaterialData, "Air", 1);
    Add(library.m_MaterialData, "Mica", 6);
    BoxCapture boxes;
    bool stayed = false;
    RunSheet({
        [&](CWnd* wnd) {
            DialogDriver page = SheetDriver(wnd).Page();
            // Row 1 is Mica. The second script runs inside this call and the third inside the next
            // double-click, so the rows are read after the edit has been accepted.
            DoubleClickRow(page.Item(IDC_SETUP_LIBRARY_LIST), 1);
            EXPECT_EQ(Rows(page.Item(IDC_SETUP_LIBRARY_LIST)),
                      (std::vector<std::string>{"Air 1 1 0 1", "air 7.5 2 0 1"}));
            // Opens Air, which the third script accepts unchanged. Its own name does not count as
            // taken, so the number of boxes stays at 1.
            DoubleClickRow(page.Item(IDC_SETUP_LIBRARY_LIST), 0);
            SheetDriver(wnd).Ok();
        },
        [&](CWnd* wnd) {
            DialogDriver d(wnd);
            EXPECT_EQ(d.Text(IDC_SETUP_MATERIAL_NAME), "Mica");
            // "Air" belongs to the other material, so the first OK is refused and the dialog stays
            // open with 7.5 and 2 still in its edits. The second OK, under "air", then takes them.
            d.SetText(IDC_SETUP_MATERIAL_NAME, "Air");
            d.SetText(IDC_SETUP_MATERIAL_EPS, "7.5");
            d.SetText(IDC_SETUP_MATERIAL_MU, "2");
            d.Click(IDOK);
            stayed = d.Exists();
            d.SetText(IDC_SETUP_MATERIAL_NAME, "air");
            d.Click(IDOK);
        },
        [&](CWnd* wnd) {
            DialogDriver d(wnd);
            EXPECT_EQ(d.Text(IDC_SETUP_MATERIAL_NAME), "Air");
            d.Click(IDOK);
        },
    });
    EXPECT_TRUE(stayed);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].promptId, static_cast<UINT>(IDS_SETUP_MATERIAL_NAME_TAKEN));
    EXPECT_EQ(Names(library.m_MaterialData), "Air,air");
    EXPECT_EQ(library.m_MaterialData[1]->m_dEps, 7.5);
    EXPECT_EQ(library.m_MaterialData[1]->m_dMu, 2.0);
}

TEST_F(MaterialPagesTest, ExportPageCopiesOnlyNamesTheOtherSideLacks)
{
    Add(library.m_MaterialData, "Air", 1);
    Add(library.m_MaterialData, "Mica", 6);
    Add(library.m_MaterialData, "Oil", 2.2);
    // Here letter case does not count: the project's "air" keeps the library's "Air" out. The
    // library page, by contrast, takes the two as different names.
    Add(project, "air", 1.0006);
    Add(project, "Paper", 3.5);
    RunSheet(
        {[&](CWnd* wnd) {
            SheetDriver s(wnd);
            DialogDriver page = s.Page();
            HWND libraryList = page.Item(IDC_SETUP_EXPORT_LIBRARY), projectList = page.Item(IDC_SETUP_EXPORT_PROJECT);
            EXPECT_EQ(Rows(libraryList), (std::vector<std::string>{"Air", "Mica", "Oil"}));
            EXPECT_EQ(Rows(projectList), (std::vector<std::string>{"air", "Paper"}));
            SelectRows(libraryList, {0, 1});
            page.Click(IDC_SETUP_EXPORT_ADD);
            EXPECT_EQ(Rows(projectList), (std::vector<std::string>{"air", "Mica", "Paper"}));
            // The list is sorted, so the added Mica has pushed Paper from row 1 to row 2.
            SelectRows(projectList, {2});
            page.Click(IDC_SETUP_EXPORT_SAVE);
            EXPECT_EQ(Rows(libraryList), (std::vector<std::string>{"Air", "Mica", "Oil", "Paper"}));
            s.Cancel();
        }},
        1);
    // The project's vector is not sorted like its list: Mica is appended at the end of it, though
    // shown between the other two.
    EXPECT_EQ(Names(project), "air,Paper,Mica") << "the same-named Air in another case is not added";
    EXPECT_EQ(project[0]->m_dEps, 1.0006);
    // The fixture deletes the project's materials itself, so a shared pointer would leave the
    // library holding a deleted material.
    EXPECT_NE(project[2], library.m_MaterialData[1]) << "a copy";
    EXPECT_EQ(Names(library.m_MaterialData), "Air,Mica,Oil,Paper") << "Cancel does not undo the pages' work";
}

TEST_F(MaterialPagesTest, ExportPageDeletesFromTheListThatHadTheFocusLast)
{
    for (const char* name : {"A", "B", "C", "D", "E"})
        Add(library.m_MaterialData, name, 1);
    Add(project, "P", 2);
    Add(project, "Q", 2);
    RunSheet(
        {[&](CWnd* wnd) {
            SheetDriver s(wnd);
            DialogDriver page = s.Page();
            HWND libraryList = page.Item(IDC_SETUP_EXPORT_LIBRARY), projectList = page.Item(IDC_SETUP_EXPORT_PROJECT);
            EXPECT_EQ(pExportPage->m_bLibraryFocused, 1) << "the library list has the first focus";
            // The flag is cleared by hand, as the library list gets the focus when the page opens.
            // Delete must then do nothing.
            pExportPage->m_bLibraryFocused = 0;
            page.Click(IDC_SETUP_EXPORT_DELETE);
            EXPECT_EQ(Rows(libraryList).size(), 5u) << "no list had the focus";
            // These rows are not neighbours, and each deletion moves the rows after it up. A, C
            // and E must go; using the old row numbers after the first deletion would take others.
            SelectRows(libraryList, {0, 2, 4});
            page.Focus(IDC_SETUP_EXPORT_LIBRARY);
            EXPECT_EQ(pExportPage->m_bLibraryFocused, 1);
            page.Click(IDC_SETUP_EXPORT_DELETE);
            EXPECT_EQ(Rows(libraryList), (std::vector<std::string>{"B", "D"}));
            // Moving the focus sets this list's flag and clears the other's, so Delete has one
            // list to work on.
            page.Focus(IDC_SETUP_EXPORT_PROJECT);
            EXPECT_EQ(pExportPage->m_bProjectFocused, 1);
            EXPECT_EQ(pExportPage->m_bLibraryFocused, 0);
            SelectRows(projectList, {1});
            page.Click(IDC_SETUP_EXPORT_DELETE);
            EXPECT_EQ(Rows(projectList), (std::vector<std::string>{"P"}));
            s.Ok();
        }},
        1);
    EXPECT_EQ(Names(library.m_MaterialData), "B,D");
    EXPECT_EQ(Names(project), "P");
}

TEST_F(MaterialPagesTest, ExportButtonsFollowTheSelectionOnIdle)
{
    Add(library.m_MaterialData, "Air", 1);
    Add(project, "Oil", 2.2);
    RunSheet(
        {[&](CWnd* wnd) {
            SheetDriver s(wnd);
            DialogDriver page = s.Page();
            HWND libraryList = page.Item(IDC_SETUP_EXPORT_LIBRARY), projectList = page.Item(IDC_SETUP_EXPORT_PROJECT);
            struct Case
            {
                // Add needs a selection in the library list, Save one in the project list, and
                // Delete one in either. SelectRows clears what the case before had selected.
                std::set<int> library, project;
                bool add, save, del;
            } cases[] = {
                {{}, {}, false, false, false},
                {{0}, {}, true, false, true},
                {{}, {0}, false, true, true},
                {{0}, {0}, true, true, true},
            };
            for (const Case& c : cases)
            {
                SelectRows(libraryList, c.library);
                SelectRows(projectList, c.project);
                // The buttons are updated on idle and not by the selection itself, so without this
                // the state of the case before would be read.
                s.KickIdle();
                EXPECT_EQ(page.Enabled(IDC_SETUP_EXPORT_ADD), c.add);
                EXPECT_EQ(page.Enabled(IDC_SETUP_EXPORT_SAVE), c.save);
                EXPECT_EQ(page.Enabled(IDC_SETUP_EXPORT_DELETE), c.del);
            }
            s.Cancel();
        }},
        1);
}

TEST_F(MaterialPagesTest, MaterialPagesShowTheirRussianTexts)
{
    SKIP_UNLESS_RUSSIAN_CODE_PAGE();
    Language russian("PellwickResRUS.dll");
    Add(library.m_MaterialData, "\xD1\xF2\xE5\xEA\xEB\xEE", 6.5);
    RunSheet({[&](CWnd* wnd) {
        SheetDriver s(wnd);
        EXPECT_EQ(Rows(s.Page().Item(IDC_SETUP_LIBRARY_LIST)), (std::vector<std::string>{Cp1251("Стекло 6.5 1 0 1")}));
        EXPECT_EQ(s.Page().Text(IDC_SETUP_LIBRARY_GROUP), Cp1251("Файл библиотеки"));
        // Switches to the export page; from here s.Page() is that page and no longer the library
        // page.
        s.SelectPage(1);
        // The list's title is the caption of its single column, which has to be read from the
        // header control.
        HWND header = reinterpret_cast<HWND>(
            ::SendMessageA(s.Page().Item(IDC_SETUP_EXPORT_LIBRARY), LVM_GETHEADER, 0, 0));
        char title[64] = {};
        HDITEMA item = {};
        item.mask = HDI_TEXT;
        item.pszText = title;
        item.cchTextMax = sizeof title;
        ::SendMessageA(header, HDM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(std::string(title), Cp1251("Библиотека"));
        s.Cancel();
    }});
    // Made while the Language object is still alive, so this dialog too takes its texts from the
    // Russian resources.
    CFEMInterfaceMaterialPropertyDlg dialog;
    ModalScript script([&](CWnd* wnd) {
        EXPECT_EQ(DialogDriver(wnd).Text(IDC_SETUP_MATERIAL_SIGMA_LABEL), Cp1251("Проводимость:"));
        DialogDriver(wnd).Click(IDCANCEL);
    });
    dialog.DoModal();
}

namespace
{
// Answers an open-file dialog with the path.
ModalScript::Script ChooseFile(const std::string& path)
{
    // The path is captured by value because the script runs after this function has returned. The
    // name goes to both cmb13 and edt1, since the file name field is a combo box in one style of
    // the dialog and an edit in another. OK is posted, not sent, so the script ends before the
    // dialog closes.
    return [path](CWnd* wnd) {
        HWND hDialog = AfxGetSafeHwnd(wnd);
        ::SendMessageA(hDialog, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(path.c_str()));
        ::SendMessageA(hDialog, CDM_SETCONTROLTEXT, edt1, reinterpret_cast<LPARAM>(path.c_str()));
        ::PostMessageA(hDialog, WM_COMMAND, IDOK, 0);
    };
}
} // namespace

// A damaged library, and one holding a material the material dialog refuses, are not read: the
// message names the file (and the material), the open library keeps its materials and its file
// name, the files stay as they were; an intact library is then read.
TEST_F(MaterialPagesTest, BrowseLoadsTheChosenLibraryAndKeepsTheOpenOneWhenItIsRefused)
{
    TempFolder folder;
    const std::string good = folder.File("three.mtl");
    // Works on a copy, so the page never opens the corpus file itself.
    std::filesystem::copy_file(std::string(ORVANTA_FIXTURES_DIR) + "/mtl-corpus/three.mtl", good);
    const std::string damaged = folder.File("damaged.mtl");
    // The length has to be given: the bytes hold zeros, and without it the string would end after
    // the first byte.
    const std::string damagedBytes("\x02\x00\x00\x00\xFF\xFF\x02\x00", 8);
    const std::string weak = folder.File("weak.mtl");
    std::string weakBytes;
    {
        std::ifstream in(good, std::ios::binary);
        weakBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The third material, "Transformer oil": its permittivity 2.2 becomes 0.5.
    const size_t eps = weakBytes.find("Transformer oil") + 15;
    // The permittivity is a double right behind the name, which is 15 characters long. The check
    // keeps the eight bytes written below within the string.
    ASSERT_LT(eps + 8, weakBytes.size());
    const double half = 0.5;
    std::memcpy(&weakBytes[eps], &half, sizeof half);
    for (const auto& file : {std::make_pair(damaged, damagedBytes), std::make_pair(weak, weakBytes)})
    {
        // The stream is closed at the end of each pass, so both files are complete before the page
        // opens them. Binary mode keeps the bytes from being translated.
        std::ofstream out(file.first, std::ios::binary);
        out.write(file.second.data(), static_cast<std::streamsize>(file.second.size()));
    }
    const std::string open = folder.File("open.mtl");
    library.SetLibraryFileName(open.c_str());
    Add(library.m_MaterialData, "Open", 2);
    BoxCapture boxes;
    std::vector<std::string> shownAfter[2];
    std::string nameAfter[2];
    RunSheet({
        [&](CWnd* wnd) {
            DialogDriver page = SheetDriver(wnd).Page();
            // These two clicks are answered with the damaged and the weak file, the third click
            // with the good one. The ChooseFile scripts below must stay in that order.
            for (int i = 0; i < 2; ++i)
            {
                page.Click(IDC_SETUP_LIBRARY_BROWSE);
                shownAfter[i] = Rows(page.Item(IDC_SETUP_LIBRARY_LIST));
                nameAfter[i] = page.Text(IDC_SETUP_LIBRARY_FILE);
            }
            EXPECT_EQ(boxes.Count(), 2u);
            page.Click(IDC_SETUP_LIBRARY_BROWSE);
            EXPECT_EQ(page.Text(IDC_SETUP_LIBRARY_FILE), good);
            EXPECT_EQ(Rows(page.Item(IDC_SETUP_LIBRARY_LIST)).size(), 3u);
            SheetDriver(wnd).Ok();
        },
        ChooseFile(damaged),
        ChooseFile(weak),
        ChooseFile(good),
    });
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(shownAfter[i], (std::vector<std::string>{"Open 2 1 0 1"})) << i;
        EXPECT_EQ(nameAfter[i], open) << i;
    }
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].promptId, static_cast<UINT>(IDS_SETUP_LIBRARY_DAMAGED));
    EXPECT_NE(boxes.Boxes()[0].text.find(damaged), std::string::npos) << "the message names the file";
    EXPECT_EQ(boxes.Boxes()[1].promptId, static_cast<UINT>(IDS_SETUP_LIBRARY_BAD_MATERIAL));
    EXPECT_NE(boxes.Boxes()[1].text.find(weak), std::string::npos);
    // The message counts the materials from 1, so the one at place 2 is number 3.
    EXPECT_NE(boxes.Boxes()[1].text.find("material 3 ('Transformer oil')"), std::string::npos);
    // Both files are read again and compared byte for byte: refusing a library must not repair it
    // or save over it.
    for (const auto& file : {std::make_pair(damaged, damagedBytes), std::make_pair(weak, weakBytes)})
    {
        std::ifstream in(file.first, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), file.second);
    }
    EXPECT_EQ(library.m_strFileName, CString(good.c_str()));
    EXPECT_EQ(library.m_MaterialData.size(), 3u);
}
