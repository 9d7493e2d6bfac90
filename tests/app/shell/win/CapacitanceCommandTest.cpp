// The capacitance command of the program: when it is offered, its sheet with the
// electrodes, Cancel changing nothing, and OK computing the coaxial line into a
// report beside the project.
#include "ProgramFixture.h"
#include "TempFolder.h"

#include "../MaskedText.h"

#include "DialogHarness.h"
#include "Fixtures.h"

#include "PellwickResource.h"
#include "orvanta/ReportResource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Binary mode keeps each CR LF as it is on disk, which the comparison of the report depends on. A
// file that cannot be opened gives an empty text, not an error.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Row
{
    std::string text;
    bool checked;
};

// Reads the control itself through its messages, so the tests see what the sheet displays and not
// the data behind it.
std::vector<Row> Rows(HWND list)
{
    std::vector<Row> rows;
    const int count = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        char text[256] = {};
        LVITEMA item = {};
        item.iSubItem = 0;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        ::SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
        const UINT state = static_cast<UINT>(::SendMessageA(list, LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK));
        // The state image index sits from bit 12 upwards. In a list with check boxes 1 is the
        // empty box and 2 the ticked one, so a state of 0x2000 shifted by 12 gives 2.
        rows.push_back({text, (state >> 12) == 2});
    }
    return rows;
}

// Ticks a row's check box as a click on it does.
void Check(HWND list, int row)
{
    LVITEMA item = {};
    // The mask limits the change to the check image, so the row's selection and focus stay as they
    // are. The index 2 becomes 0x2000, the value that Rows reads back as checked.
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(2);
    ::SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

class CapacitanceCommand : public ProgramStartFixture
{
protected:
    // The base is set up first and the settings are in place before StartProgram runs. If the
    // library does not load, the assertion leaves before the program is started.
    void SetUp() override
    {
        ProgramStartFixture::SetUp();
        ASSERT_TRUE(pellwick.Loaded());
        app.m_nLoadResults = 1;
        app.m_nSaveResults = 0;
        app.m_nSplashScreen = 0;
        StartProgram();
    }
    // The committed coax in a folder of its own below the current folder.
    std::string OpenCoax()
    {
        // The project gets a subfolder so that "beside the project" and "in the folder above" are
        // different places, which the report test tells apart. Working on a copy also keeps
        // anything written next to the project out of the fixtures.
        std::filesystem::create_directory(folder.File("project"));
        const std::string path = folder.File("project/capacitance-coax.orx");
        std::filesystem::copy_file(FixturePath("shell/capacitance-coax.orx"), path);
        // The program is expected to load the file into the document it already has, so the tests
        // can go on using doc after opening.
        EXPECT_EQ(app.OpenDocumentFile(path.c_str()), doc);
        return path;
    }

    // Pellwick's pages take their templates from the English library while it lives.
    harness::LanguageLibrary pellwick{"PellwickResENG.dll", "Pellwick.dll", harness::LanguageModule::asProgram};
    TempFolder folder;
};

} // namespace

TEST_F(CapacitanceCommand, OfferedForElectrostaticModelsOutsideTheEditor)
{
    // The command is not offered before the project is opened.
    EXPECT_FALSE(Enabled(*doc, ID_CAPACITANCE));
    OpenCoax();
    const struct
    {
        int taskKind;
        int editing;
        bool enabled;
    } cases[] = {{0, 0, true}, {1, 0, true}, {2, 0, false}, {0, 1, false}};
    // Each case sets both the task type and the editing state, so none depends on what the case
    // before it left. Types 0 and 1 are offered and 2 is not; type 0 is refused once geometry is
    // edited.
    for (const auto& c : cases)
    {
        doc->ProjectData().m_TaskData.m_nTaskType = c.taskKind;
        if (c.editing)
            doc->EditState().BeginGeometryEditing();
        else
            doc->EditState().EndGeometryEditing();
        EXPECT_EQ(Enabled(*doc, ID_CAPACITANCE), c.enabled) << c.taskKind << c.editing;
    }
    doc->EditState().EndGeometryEditing();
    doc->ProjectData().m_TaskData.m_nTaskType = 0;
}

TEST_F(CapacitanceCommand, CancelChangesNothing)
{
    OpenCoax();
    std::vector<Row> rows;
    std::string caption;
    // Starts as true so that the check for a hidden Apply button fails if the script never gets to
    // read it.
    bool apply = true;
    {
        // The script has to be in place before the command is sent, because SendMessage does not
        // return until the modal sheet is closed. What it reads goes into variables outside, since
        // the controls are gone by the time they are checked.
        harness::ModalScript script([&](CWnd* sheet) {
            harness::SheetDriver driver(sheet);
            CString text;
            sheet->GetWindowText(text);
            caption = static_cast<LPCSTR>(text);
            apply = driver.ButtonVisible(ID_APPLY_NOW);
            rows = Rows(driver.Page().Item(IDC_COMPUTE_CAPACITANCE_LIST));
            // Ticked so that Cancel has a choice to throw away. The rows were read before this,
            // which is why the electrode is later expected to be unticked.
            Check(driver.Page().Item(IDC_COMPUTE_CAPACITANCE_LIST), 0);
            driver.Cancel();
        });
        frame->SendMessage(WM_COMMAND, ID_CAPACITANCE);
        EXPECT_EQ(script.Opened(), 1);
    }
    EXPECT_EQ(caption, Text(IDS_CAPACITANCE_SHEET));
    EXPECT_FALSE(apply);
    // The grounded boundary is no electrode.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text, "HV");
    EXPECT_FALSE(rows[0].checked);
    // Cancel must leave no trace: no modified mark, no stored electrode, no mesh and no results
    // file.
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->ProjectData().m_CapacitanceData.m_Labels.empty());
    EXPECT_TRUE(doc->Mesh().m_Elements.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.File("Results_GetCapacitance.txt")));
}

TEST_F(CapacitanceCommand, OkComputesTheCoaxIntoAReportBesideTheProject)
{
    OpenCoax();
    // Chosen before: a report under a relative name.
    doc->ProjectData().m_CapacitanceData.m_nCreateReport = 1;
    doc->ProjectData().m_CapacitanceData.m_strReportFile = "CapReport.htm";
    {
        harness::ModalScript script([&](CWnd* sheet) {
            harness::SheetDriver driver(sheet);
            harness::DialogDriver page = driver.Page();
            EXPECT_TRUE(page.Enabled(IDC_COMPUTE_CAPACITANCE_FILE));
            // The page shows the relative name as it was stored; it is resolved only when the
            // report is written.
            EXPECT_EQ(page.Text(IDC_COMPUTE_CAPACITANCE_FILE), "CapReport.htm");
            Check(page.Item(IDC_COMPUTE_CAPACITANCE_LIST), 0);
            driver.Ok();
        });
        // Captures message boxes while the command runs. The count of 0 shows that the calculation
        // finished without putting a message before the user.
        harness::BoxCapture boxes;
        frame->SendMessage(WM_COMMAND, ID_CAPACITANCE);
        EXPECT_EQ(script.Opened(), 1);
        EXPECT_EQ(boxes.Count(), 0u);
    }
    EXPECT_TRUE(doc->IsModified());
    ASSERT_EQ(doc->ProjectData().m_CapacitanceData.m_Labels.size(), 1u);
    EXPECT_EQ(std::string(doc->ProjectData().m_CapacitanceData.m_Labels[0]), "HV");
    // The calculation leaves its mesh in the document but does not make the project count as
    // solved.
    EXPECT_EQ(doc->GetSolveState().IsSolved(), 0);
    EXPECT_GT(doc->Mesh().m_Elements.size(), 0u);
    // The relative report name is taken from the project's folder, so nothing may appear in the
    // folder above. The results text, in contrast, is expected in that upper folder.
    EXPECT_FALSE(std::filesystem::exists(folder.File("CapReport.htm")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("Results_GetCapacitance.txt")));

    // The page as the program writes it: text mode, so lines end in CR LF.
    std::string expected = ReadAll(FixturePath("shell/capacitance-coax.html.expected"));
    std::string crlf;
    // Turns each LF of the expected page into CR LF, so "a\nb" becomes "a\r\nb". The stored page
    // must have bare LF endings, or its lines would end in CR CR LF.
    for (char c : expected)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string written = ReadAll(folder.File("project/CapReport.htm"));
    std::vector<double> values;
    // The number under the mask is collected instead of being compared as text, so small numerical
    // differences do not fail the page. It is judged against the exact value below.
    ASSERT_TRUE(MatchMasked(crlf, written, values)) << written;
    ASSERT_EQ(values.size(), 1u);
    // Capacitance per length of a coaxial line, 2 * pi * eps0 * epsr / ln(b / a), with a relative
    // permittivity of 2 and a radius ratio of 3. That is about 1.013e-10 F/m; 1 F/m is 1e9 pF/mm,
    // so about 0.1013 pF/mm. The tolerance of 1% allows roughly 0.001 either way for the mesh.
    const double exact = 2.0 * 3.14159265358979 * 8.854187817e-12 * 2.0 / std::log(3.0) * 1e9; // pF/mm
    EXPECT_NEAR(values[0], exact, 0.01 * exact);
}

TEST(CapacitanceTexts, BothLanguageLibrariesHoldEveryTextOfTheSheetAndTheReport)
{
    const UINT ids[] = {IDS_CAPACITANCE_SHEET,          IDS_CAPACITANCE_REPORT_TITLE,  IDS_CAPACITANCE_REPORT_HEADING,
                        IDS_CAPACITANCE_REPORT_PROJECT, IDS_CAPACITANCE_REPORT_TIME,   IDS_CAPACITANCE_REPORT_CONDUCTORS,
                        IDS_CAPACITANCE_REPORT_NUMBER,  IDS_CAPACITANCE_REPORT_NAME,   IDS_CAPACITANCE_REPORT_UNITS,
                        IDS_CAPACITANCE_FAILED};
    // Both modules stay alive for the whole test, as the handles taken from them are used in every
    // turn of the loop.
    const harness::LanguageModule englishLibrary("OrvantaResENG.dll"), russianLibrary("OrvantaResRUS.dll");
    const HMODULE english = englishLibrary.Handle(), russian = russianLibrary.Handle();
    ASSERT_NE(english, nullptr);
    ASSERT_NE(russian, nullptr);
    for (UINT id : ids)
    {
        wchar_t a[256] = {}, b[256] = {};
        // LoadStringW returns the number of characters copied, so 0 means that the library lacks
        // the text or holds it empty.
        EXPECT_GT(::LoadStringW(english, id, a, 256), 0) << id;
        EXPECT_GT(::LoadStringW(russian, id, b, 256), 0) << id;
        // The formats take their one argument in both languages.
        const bool format = id == IDS_CAPACITANCE_REPORT_PROJECT || id == IDS_CAPACITANCE_REPORT_UNITS;
        // Checked in both directions: a format without its placeholder would drop the argument,
        // and a plain text must not contain one.
        EXPECT_EQ(std::wstring(a).find(L"%s") != std::wstring::npos, format) << id;
        EXPECT_EQ(std::wstring(b).find(L"%s") != std::wstring::npos, format) << id;
        if (id == IDS_CAPACITANCE_REPORT_TIME)
        {
            EXPECT_EQ(std::wstring(a), std::wstring(b));
        }
        else
        {
            // Apart from the time text, equal texts would mean that an entry was carried into the
            // other library untranslated.
            EXPECT_NE(std::wstring(a), std::wstring(b)) << id;
        }
    }
}

TEST(ReportCodePages, EachLanguageDeclaresTheCodePageItsTextsAreInAndAsksAboutAFileByName)
{
    const harness::LanguageModule englishLibrary("OrvantaResENG.dll"), russianLibrary("OrvantaResRUS.dll");
    const struct
    {
        HMODULE library;
        const wchar_t* charset;
    } cases[] = {{englishLibrary.Handle(), L"windows-1252"}, {russianLibrary.Handle(), L"windows-1251"}};
    for (const auto& c : cases)
    {
        ASSERT_NE(c.library, nullptr);
        wchar_t charset[64] = {}, question[256] = {};
        EXPECT_GT(::LoadStringW(c.library, IDS_REPORT_CHARSET, charset, 64), 0);
        EXPECT_EQ(std::wstring(charset), c.charset);
        ASSERT_GT(::LoadStringW(c.library, IDS_REPORT_REPLACE_FILE, question, 256), 0);
        const std::wstring text(question);
        EXPECT_NE(text.find(L"%s"), std::wstring::npos);
        // Searches again from one character after the first match, so exactly one placeholder is
        // accepted: the question is given the file name and nothing else.
        EXPECT_EQ(text.find(L"%s", text.find(L"%s") + 1), std::wstring::npos);
    }
}
