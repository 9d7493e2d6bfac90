// The capacitance analysis through the document: conductors and the grounded
// group, the coaxial line against its known capacitance, two conductors over
// ground, and the report in both forms against committed pages.
#include "HostedDoc.h"
#include "OrvantaDocData.h"

#include "OrvantaResource.h"

#include "MaskedText.h"
#include "ResourceTexts.h"

#include "../../ui/model/ProjectModels.h"

#include "FEMCapacitanceData.h"
#include "FEMInterfaceFunction1ord.h"
#include "FEMSolverProgressData.h"
#include "Fixtures.h"
#include "Soltrane.h"
#include "SaveFaults.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;
// In F/m. With radii 1 and 3 mm and permittivity 2, kCoaxExact comes to 2 pi * 8.854e-12 * 2 / ln
// 3 = 1.013e-10 F/m, which is 101.3 pF/m or about 0.1013 pF/mm.
const double kEps0 = 8.854187817e-12;

// A document whose hooks store what a run reports in public fields and answer its questions from
// fields the test sets beforehand. Nothing here resets the fields between runs, so a test that
// runs the analysis twice sees totals unless it clears them itself.
class CapacitanceDoc : public HostedDoc
{
public:
    void BeginProgress(CFEMSolverProgressData* pProgress) override
    {
        // Packs both numbers into one, so stage 1 at iteration 0 gives 10. A later call overwrites
        // the value, and the initial -1 shows that progress never began.
        started = pProgress->m_Stage * 10 + pProgress->m_Iteration;
    }
    void EndProgress() override { ++ended; }
    int GetSaveResults() const override { return 0; }
    CString GetDocumentPath() const override { return path.c_str(); }
    // The base folder for relative report names when the document has no path yet.
    CString GetProgramFolder() const override { return program.c_str(); }

    void AddOutputMessage(UINT nID, int nIcon, int) override { lines.emplace_back(nID, nIcon); }
    void ShowMessage(UINT nID) override { boxes.push_back(nID); }
    int AskReplaceFile(LPCSTR lpszPath) override
    {
        // The path is noted before the answer is given, so a test can check both how often the
        // user was asked and about which exact path.
        questions.emplace_back(lpszPath);
        return replace;
    }

    std::vector<std::string> questions;
    // The answer to the replace question: 0 keeps the existing file, 1 lets the report overwrite
    // it.
    int replace = 0;

    std::vector<std::pair<UINT, int>> lines;
    std::vector<UINT> boxes;
    int started = -1;
    int ended = 0;
    std::string path;
    std::string program;
};

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps CR LF as it stands on disk, which AsWritten counts on. A file that cannot
    // be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A text as the reports write it: lines end in CR LF on Windows (text mode).
std::string AsWritten(const std::string& text)
{
#if defined(_WIN32)
    std::string out;
    // The input must have bare LF line ends: a text that already held CR LF would come out with CR
    // CR LF.
    for (char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
#else
    return text;
#endif
}

// The committed coaxial project: an inner conductor of 1 mm radius ("HV", 1 V) in an
// outer one of 3 mm ("Ground", 0 V), the gap filled with relative permittivity 2, the
// inner conductor's interior named "Core".
void MakeCapacitanceCoax(CFEMInterfaceProjectData& project)
{
    // The radii 1 and 3 and the permittivity 2 are repeated in kCoaxExact, so a change here needs
    // that constant and the committed fixture changed as well.
    MakeCoaxWithCore(project, 1.0, 3.0, 2.0, 0);
}

// Two equal wires of 0.5 mm radius 3 mm apart ("Left" and "Right") in a grounded
// tube of 4 mm radius ("Tube"), in a plane task.
void MakeWirePair(CFEMInterfaceProjectData& project)
{
    CFEMInputData& model = project.m_InputData;
    // The tube comes first because both wire circles take its curve as an argument.
    CFEMCurve* outer = AddCircle(model, 4.0, nullptr);
    // Centres at -1.5 and 1.5 leave 2 mm between the wires' surfaces and also 2 mm from a wire to
    // the tube at its nearest point (4 - 1.5 - 0.5). This wire lies wholly at negative x, which
    // the failing axisymmetric test relies on.
    AddCircle(model, 0.5, outer, -1.5, 0.0);
    AddCircle(model, 0.5, outer, 1.5, 0.0);
    // A circle has two segments, so the three circles take segment numbers 1 to 6 in the order
    // they were added.
    project.m_BoundCondData = {Bound(1, "Tube", 0), Bound(2, "Tube", 0), Bound(3, "Left", 0),
                               Bound(4, "Left", 0), Bound(5, "Right", 0), Bound(6, "Right", 0)};
    // Integer division pairs the segments with their circles: i = 0 and 1 give curve 1, 2 and 3
    // give curve 2, 4 and 5 give curve 3.
    for (int i = 0; i < 6; ++i)
        project.m_BoundCondData[static_cast<size_t>(i)]->m_nCurveNumber = i / 2 + 1;
    // The fixed values sit in the named records. The tube's constant 0 puts its segments in the
    // grounded group, while 10 and -3 differ from 0 and so leave the wires to be conductors.
    project.m_NamedBoundCondData = {Bound(0, "Tube", 1, 0.0), Bound(0, "Left", 1, 10.0), Bound(0, "Right", 1, -3.0)};
    project.m_SubdomainData = {Subdomain(1, "Gap", "", 0), Subdomain(2, "Wire", "", 0), Subdomain(3, "Wire", "", 0)};
    project.m_NamedSubdomainData = {Subdomain(0, "Gap", "Air", 1), Subdomain(0, "Wire", "", 0)};
    project.m_MaterialData = {new CFEMInterfaceMaterialData("Air", 1.0, 1.0, 0.0, 1.0)};
    // The updates run after the lists are filled. The segment records were made with type 0, yet
    // the request built later finds segments 1 and 2 grounded through the name "Tube".
    project.UpdateBoundsData();
    project.UpdateSubdomainsData();
    project.UpdateMaterialsData();
    project.m_TaskData.m_nTaskType = 0;
    project.m_TaskData.m_nElementOrder = 2;
    // The order of the labels is the order of the matrix rows: Left is row 0 and Right is row 1.
    // The tube needs no label, being grounded by its value.
    project.m_CapacitanceData.m_Labels = {"Left", "Right"};
}

const char kCoaxFixture[] = "shell/capacitance-coax.orx";
// Capacitance per length of the coax in pF/mm.
const double kCoaxExact = 2.0 * kPi * kEps0 * 2.0 / std::log(3.0) * 1e12 / 1e3;

// Googletest builds a new fixture object for each test, so no test sees the reports or projects
// another one left in its folder.
class Capacitance : public ::testing::Test
{
protected:
    // Opens a copy of the committed coax under its own name.
    void OpenCoax(CapacitanceDoc& doc)
    {
        // The path is also what relative report names are resolved against, so reports land in the
        // temporary folder. Working on a copy keeps the committed file untouched.
        doc.path = folder.File("capacitance-coax.orx");
        std::filesystem::copy_file(FixturePath(kCoaxFixture), doc.path);
        // A failed assertion here leaves just this helper; the calling test goes on with whatever
        // the document holds.
        ASSERT_EQ(doc.ReadProjectFile(doc.path.c_str()), COrvantaDocData::readDone);
    }

    ResourceTexts texts;
    TempFolder folder; // the current folder: the solver writes its log there
};

} // namespace

// The committed fixture is what MakeCapacitanceCoax builds (ORVANTA_WRITE_FIXTURES=1
// writes it anew into the source tree).
TEST_F(Capacitance, CommittedCoaxIsTheGeneratedProject)
{
    CapacitanceDoc made;
    MakeCapacitanceCoax(made.ProjectData());
    const std::string written = folder.File("made.orx");
    ASSERT_EQ(made.WriteProjectFile(written.c_str()), COrvantaDocData::writeDone);
    const char* write = std::getenv("ORVANTA_WRITE_FIXTURES");
    // The refresh comes before the comparison, so a run that rewrites the fixture already compares
    // against the new file. Any value other than "1" leaves the fixture alone.
    if (write && std::string(write) == "1")
        std::filesystem::copy_file(written, FixturePath(kCoaxFixture), std::filesystem::copy_options::overwrite_existing);
    CapacitanceDoc read, again;
    OpenCoax(read);
    // The generated project is read back from its file, so both sides of the comparison have been
    // through the writer and the reader.
    ASSERT_EQ(again.ReadProjectFile(written.c_str()), COrvantaDocData::readDone);
    // Check sums are compared and not bytes, since this fixture does not fix the time source as
    // the byte comparisons in DocData do.
    EXPECT_EQ(read.ProjectData().GetCheckSum(), again.ProjectData().GetCheckSum());
    // No conductor is listed in the committed file. Tests that want a result must set the labels,
    // and the test without conductors relies on their absence.
    EXPECT_TRUE(read.ProjectData().m_CapacitanceData.m_Labels.empty());
}

TEST_F(Capacitance, SegmentsJoinTheZeroGroupOrTheFirstConductorOfTheirName)
{
    CapacitanceDoc doc;
    CFEMInterfaceProjectData& project = doc.ProjectData();
    project.m_TaskData.m_nTaskType = 1;
    project.m_TaskData.m_nElementOrder = 3;
    project.m_BoundCondData = {
        Bound(1, "A", 1, 1.0),      // conductor A
        Bound(2, "Ground", 1, 0.0), // constant 0: grounded although listed
        Bound(3, "B", 1, 5.0),      // conductor B
        Bound(4, "A", 2, 1.0),      // not a fixed value
        Bound(5, "C", 1, 1.0),      // not listed
        Bound(6, "A ", 1, 1.0),     // names compare exactly
        Bound(7, "", 1, 0.0),       // constant 0 without a name
        Bound(8, "A", 1, 0.0),      // a linear value that is 0 at the start
    };
    // Index 7 is segment 8. The added term makes its value linear, so although it starts at 0 it
    // is not a constant 0 and stays out of the grounded group.
    project.m_BoundCondData[7]->AddValue1ord(0.5, 0.0);
    // "A" is listed twice on purpose: the first entry takes the segments and the second one stays
    // empty.
    project.m_CapacitanceData.m_Labels = {"A", "Ground", "B", "A"};
    CFEMCapacitanceData request;
    doc.BuildCapacitanceRequest(request);
    EXPECT_EQ(request.m_TaskKind, 1);
    EXPECT_EQ(request.m_ElementOrder, 3);
    EXPECT_EQ(request.m_ZeroBoundaries, (std::vector<int>{2, 7}));
    // Labels that got no segment keep their slot, so the index of a conductor is still the index
    // of its label.
    ASSERT_EQ(request.m_Conductors.size(), 4u);
    // Segment 4 drops out for its type and segment 6 for the trailing blank in its name, which
    // leaves 1 and 8.
    EXPECT_EQ(request.m_Conductors[0], (std::vector<int>{1, 8}));
    EXPECT_TRUE(request.m_Conductors[1].empty());
    EXPECT_EQ(request.m_Conductors[2], (std::vector<int>{3}));
    EXPECT_TRUE(request.m_Conductors[3].empty());
}

TEST(CapacitanceReportName, TextUnlessTheExtensionIsAnHtmlOne)
{
    // The extension counts when it is wholly lower or wholly upper case, so "a.Html" is text. It
    // must follow a file name: ".htm" alone and a folder called "dir.htm" do not make a report
    // HTML.
    const struct
    {
        const char* name;
        int text;
    } cases[] = {
        {"CapReport.html", 0}, {"a.htm", 0}, {"a.HTML", 0}, {"a.HTM", 0}, {"a.Html", 1}, {"a.txt", 1},
        {"report", 1},         {".htm", 1},  {"C:\\dir.htm\\report", 1}, {"/x/a.b.htm", 0}, {"", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(COrvantaDocData::IsTextReportName(c.name), c.text) << c.name;
}

TEST(CapacitanceReportName, RelativeNamesLieBesideTheProjectOrTheProgram)
{
    // The document's folder wins over the program's, which serves when there is no document path.
    // Joined paths take the separator of their base and do not double one that already ends it.
    // Absolute names, with a drive or a leading slash, and the empty name come back unchanged.
    const struct
    {
        const char* document;
        const char* program;
        const char* name;
        const char* path;
    } cases[] = {
        {"/work/p/coax.orx", "/prog", "CapReport.html", "/work/p/CapReport.html"},
        {"C:\\work\\coax.orx", "C:\\prog", "sub\\r.htm", "C:\\work\\sub\\r.htm"},
        {"C:\\work\\coax.orx", "", "D:\\out\\r.htm", "D:\\out\\r.htm"},
        {"/work/p/coax.orx", "", "/abs/r.txt", "/abs/r.txt"},
        {"", "C:\\prog\\", "r.htm", "C:\\prog\\r.htm"},
        {"", "/prog/", "r.htm", "/prog/r.htm"},
        {"/work/p/coax.orx", "", "", ""},
    };
    for (const auto& c : cases)
    {
        CapacitanceDoc doc;
        doc.path = c.document;
        doc.program = c.program;
        EXPECT_EQ(std::string(doc.GetAbsoluteReportPath(c.name)), c.path) << c.name;
    }
}

TEST_F(Capacitance, CoaxMatchesItsKnownCapacitanceInBothReportForms)
{
    CapacitanceDoc doc;
    OpenCoax(doc);
    CFEMInterfaceCapacitanceData& settings = doc.ProjectData().m_CapacitanceData;
    // "Ground" is held at 0 V and so belongs to the grounded group. One conductor remains, which
    // makes the matrix a single value.
    settings.m_Labels = {"HV"};
    settings.m_nCreateReport = 1;
    const struct
    {
        const char* name;
        const char* expected;
    } forms[] = {{"CapReport.html", "shell/capacitance-coax.html.expected"},
                 {"CapReport.txt", "shell/capacitance-coax.txt.expected"}};
    for (const auto& form : forms)
    {
        SCOPED_TRACE(form.name);
        settings.m_strReportFile = form.name;
        // Set back before the run, so that a second run which never began would be noticed.
        doc.started = -1;
        doc.RunCapacitance();
        EXPECT_GE(doc.started, 0);
        // The analysis meshes the document but does not mark its field as solved.
        EXPECT_EQ(doc.GetSolveState().IsSolved(), 0);
        EXPECT_GT(doc.Mesh().m_Elements.size(), 0u);
        std::vector<double> values;
        const std::string written = ReadAll(folder.File(form.name));
        // The committed page matches except at its masked places, whose numbers are handed back in
        // values for a check with a tolerance.
        ASSERT_TRUE(MatchMasked(AsWritten(ReadAll(FixturePath(form.expected))), written, values)) << written;
        ASSERT_EQ(values.size(), 1u);
        // One percent of 0.1013 allows about 0.001 pF/mm of discretisation error.
        EXPECT_NEAR(values[0], kCoaxExact, 0.01 * kCoaxExact);
    }
    // First run: no task yet, stage 0, not adaptive; the second finds the task.
    EXPECT_EQ(doc.started, 10);
    // The count is not reset in the loop, so it covers both runs.
    EXPECT_EQ(doc.ended, 2);
    EXPECT_TRUE(std::filesystem::exists(folder.File("Results_GetCapacitance.txt")));
}

TEST_F(Capacitance, TwoConductorsOverGroundGiveASymmetricPositiveMatrixPerMetre)
{
    // Two equal wires, mirror images of each other, in a grounded tube.
    CapacitanceDoc doc;
    doc.path = folder.File("pair.orx");
    CFEMInterfaceProjectData& project = doc.ProjectData();
    MakeWirePair(project);
    project.m_GlobalUnitsData.m_nCapacitanceUnits = 1; // nF
    project.m_GlobalUnitsData.m_nLengthUnits = 3;      // m

    // The steps of the command are taken one by one here, because the test needs the raw matrix to
    // compare with the printed one.
    CFEMCapacitanceData request;
    doc.BuildCapacitanceRequest(request);
    EXPECT_EQ(request.m_ZeroBoundaries, (std::vector<int>{1, 2}));
    EXPECT_EQ(request.m_Conductors, (std::vector<std::vector<int>>{{3, 4}, {5, 6}}));
    // The mesh must exist before the solver is asked for the matrix, and the next assertion stops
    // the test if no task came of it.
    doc.BuildMesh();
    ASSERT_GT(doc.GetSolveState().GetTaskState(), 0);
    EXPECT_EQ(doc.GetSoltrane()->GetCapacitance(&request), 1) << doc.Mesh().m_Elements.size();
    ASSERT_EQ(request.m_Capacitance.size(), 4u);
    // Stored row by row: c[0] and c[3] are the diagonal, c[1] and c[2] couple the two wires.
    const std::vector<double>& c = request.m_Capacitance;
    // Exact equality is meant: the matrix is symmetric to the last bit, not merely within solver
    // error.
    EXPECT_EQ(c[1], c[2]);
    // Partial capacitances are positive off the diagonal too, unlike the coefficients of a Maxwell
    // matrix.
    for (double value : c)
        EXPECT_GT(value, 0.0);
    EXPECT_NEAR(c[0], c[3], 0.01 * c[0]);
    // Each wire holds more charge towards the tube it nearly fills than towards the
    // other wire behind it.
    EXPECT_GT(c[0], c[1]);

    const std::string report = folder.File("pair.txt");
    ASSERT_EQ(doc.WriteCapacitanceReport(report.c_str(), 1, request), 1);
    // Opened in text mode, so CR LF on Windows arrives as a plain line end and the comparisons
    // below hold on both platforms.
    std::ifstream lines(report);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line))
        all.push_back(line);
    // The fixed layout matters to the indexes that follow: conductors at 6 and 7, the heading at
    // 9, the matrix rows at 10 and 11.
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all[6], "1     Left");
    EXPECT_EQ(all[7], "2     Right");
    EXPECT_EQ(all[9], "Partial capacitances, nF/m");
    // Values in nF/m from the solver's units (mm): the model's answer x 1e-3 / 1e-9 x 1e3.
    const double factor = doc.ProjectData().m_MeshUnitsData.GetCapacitanceUnitsCoef() / 1e-9 /
                          (doc.ProjectData().m_MeshUnitsData.GetLengthUnitsCoef() / 1.0);
    for (int i = 0; i < 2; ++i)
    {
        std::istringstream row(all[static_cast<size_t>(10 + i)]);
        double a = 0.0, b = 0.0;
        row >> a >> b;
        // The tolerance is relative to the printed number, which has fewer digits than the matrix.
        // A row that cannot be parsed leaves 0, hence no tolerance, and the check fails.
        EXPECT_NEAR(a, c[static_cast<size_t>(2 * i)] * factor, 1e-5 * std::fabs(a)) << i;
        EXPECT_NEAR(b, c[static_cast<size_t>(2 * i + 1)] * factor, 1e-5 * std::fabs(b)) << i;
    }
}

TEST_F(Capacitance, ReportScalesToTheChosenUnitsAndEscapesNamesInHtmlOnly)
{
    CapacitanceDoc doc;
    // The name exists just as a string, so characters that Windows forbids in file names do no
    // harm here.
    doc.path = folder.File("a&b <c>.orx");
    CFEMInterfaceProjectData& project = doc.ProjectData();
    // The result is in pF and mm: 0.25 pF/mm is 0.25e-12 / 1e-3 = 2.5e-10 F/m, printed as 250
    // pF/m. Task kind 1 has no length to divide by and prints 0.25 pF.
    project.m_MeshUnitsData.SetCapacitanceUnitsCoef(1e-12);
    project.m_MeshUnitsData.SetLengthUnitsCoef(1e-3);
    project.m_GlobalUnitsData.m_nCapacitanceUnits = 0; // pF
    project.m_GlobalUnitsData.m_nLengthUnits = 3;      // m
    project.m_CapacitanceData.m_Labels = {"\"HV\" & <core>"};
    CFEMCapacitanceData result;
    result.m_Conductors = {{1}};
    result.m_Capacitance = {0.25};

    const struct
    {
        int taskKind;
        int text;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {0, 0,
         {"<b>Project: a&amp;b &lt;c&gt;.orx</b>", "<td align=left>&quot;HV&quot; &amp; &lt;core&gt;</td>",
          "Partial capacitances, pF/m</b>", "<td align=center>250</td>"},
         {"<core>", "a&b"}},
        {1, 0, {"Partial capacitances, pF</b>", "<td align=center>0.25</td>"}, {"pF/"}},
        {0, 1, {"\nProject: a&b <c>.orx\n", "\n1     \"HV\" & <core>\n", "\nPartial capacitances, pF/m\n250 \n"}, {"&amp;"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.taskKind * 10 + c.text);
        project.m_TaskData.m_nTaskType = c.taskKind;
        // The name has no extension: the form of the report follows the argument, not the file
        // name. The cases overwrite one another's file.
        const std::string path = folder.File("report");
        ASSERT_EQ(doc.WriteCapacitanceReport(path.c_str(), c.text, result), 1);
        const std::string written = ReadAll(path);
        for (const std::string& text : c.present)
            EXPECT_NE(written.find(AsWritten(text)), std::string::npos) << text << "\n" << written;
        for (const std::string& text : c.absent)
            EXPECT_EQ(written.find(text), std::string::npos) << text;
    }
}

TEST_F(Capacitance, AReportThatCannotBeWrittenKeepsTheEarlierOne)
{
    CapacitanceDoc doc;
    CFEMCapacitanceData result;
    result.m_Conductors = {{1}, {2}};
    // Two conductors need 2 x 2 values; a matrix that does not fit the conductors is refused
    // before writing.
    result.m_Capacitance = {1.0, -0.5, -0.5, 1.0};
    doc.ProjectData().m_CapacitanceData.m_Labels = {"HV", "LV"};
    for (int text = 0; text <= 1; ++text)
    {
        SCOPED_TRACE(text);
        RunSaveFaults(text ? "CapReport.txt" : "CapReport.html", "earlier report",
                      [&](const std::string& target, SaveFault fault) {
                          // With these two faults the report can still be written; the others must
                          // make the call return 0.
                          const bool strays = fault == SaveFault::strayFile || fault == SaveFault::strayFolder;
                          EXPECT_EQ(doc.WriteCapacitanceReport(target.c_str(), text, result), strays ? 1 : 0);
                      });
    }
}

TEST_F(Capacitance, NothingIsWrittenOrComputedWithoutAPathOrConductors)
{
    CapacitanceDoc doc;
    CFEMCapacitanceData result;
    EXPECT_EQ(doc.WriteCapacitanceReport("", 0, result), 0);
    // The missing folder must not be created on the way, which is checked below.
    EXPECT_EQ(doc.WriteCapacitanceReport(folder.File("missing/r.htm").c_str(), 0, result), 0);
    // One conductor but no matrix value: the result is incomplete and no file appears.
    result.m_Conductors = {{1}};
    EXPECT_EQ(doc.WriteCapacitanceReport(folder.File("r.htm").c_str(), 0, result), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.File("r.htm")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));

    // The committed project lists no conductors, so the command has nothing to compute although a
    // report is requested.
    OpenCoax(doc);
    doc.ProjectData().m_CapacitanceData.m_nCreateReport = 1;
    doc.ProjectData().m_CapacitanceData.m_strReportFile = "CapReport.html";
    doc.RunCapacitance();
    // Still the initial value: the command gave up before it opened the progress display, and
    // before meshing as the next check shows.
    EXPECT_EQ(doc.started, -1);
    EXPECT_TRUE(doc.Mesh().m_Elements.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.File("CapReport.html")));
}

TEST_F(Capacitance, AnAnalysisWithoutAResultIsReportedAndWritesNoReport)
{
    // An axisymmetric task with a wire at negative radius: the solves fail.
    CapacitanceDoc doc;
    doc.path = folder.File("pair.orx");
    MakeWirePair(doc.ProjectData());
    // Set after MakeWirePair, which chooses the plane task.
    doc.ProjectData().m_TaskData.m_nTaskType = 1;
    doc.ProjectData().m_CapacitanceData.m_nCreateReport = 1;
    doc.ProjectData().m_CapacitanceData.m_strReportFile = "CapReport.html";
    doc.RunCapacitance();
    // The task was built, so the failure below comes from the analysis and not from meshing.
    EXPECT_GT(doc.GetSolveState().GetTaskState(), 0);
    // Progress is closed after a failed run as well.
    EXPECT_EQ(doc.ended, 1);
    EXPECT_EQ(doc.boxes, std::vector<UINT>{IDS_CAPACITANCE_FAILED});
    ASSERT_FALSE(doc.lines.empty());
    EXPECT_EQ(doc.lines.back(), std::make_pair(static_cast<UINT>(IDS_CAPACITANCE_FAILED), 11));
    EXPECT_FALSE(std::filesystem::exists(folder.File("CapReport.html")));
}

TEST_F(Capacitance, AnExistingReportIsReplacedOnlyWhereTheUserChose)
{
    CapacitanceDoc doc;
    OpenCoax(doc);
    std::filesystem::create_directory(folder.File("outside"));
    std::filesystem::create_directory(folder.File("project"));
    // From here the document claims to live in the subfolder, where no project file exists; report
    // names are resolved against this path.
    doc.path = folder.File("project/capacitance-coax.orx");
    CFEMInterfaceCapacitanceData& settings = doc.ProjectData().m_CapacitanceData;
    settings.m_Labels = {"HV"};
    settings.m_nCreateReport = 1;
    settings.m_strReportFile = "../outside/notes.txt";
    // The ".." stays in the resolved path, so the question shows this very spelling.
    const std::string notes = folder.File("project/../outside/notes.txt");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // command runs.
    std::ofstream(notes) << "the user's notes";

    // From the file: asked, and No leaves the notes as they were.
    doc.replace = 0;
    doc.RunCapacitance();
    EXPECT_EQ(doc.questions, std::vector<std::string>{notes});
    EXPECT_EQ(ReadAll(notes), "the user's notes");
    // The analysis had already run; the refusal held back just the file.
    EXPECT_EQ(doc.ended, 1);

    // Yes replaces them; the next run writes without asking again.
    doc.replace = 1;
    doc.RunCapacitance();
    doc.RunCapacitance();
    // One question from the refused run and one from the first accepted run; the third run added
    // none.
    EXPECT_EQ(doc.questions.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the file.
    EXPECT_EQ(ReadAll(notes).rfind("Orvanta 2004", 0), 0u);

    // A project opened again asks again.
    std::ofstream(notes) << "the user's notes";
    doc.replace = 0;
    ASSERT_EQ(doc.ReadProjectFile(folder.File("capacitance-coax.orx").c_str()), COrvantaDocData::readDone);
    // Reading the project replaced its settings, so the label and the report name have to be set
    // again.
    doc.ProjectData().m_CapacitanceData.m_Labels = {"HV"};
    doc.ProjectData().m_CapacitanceData.m_nCreateReport = 1;
    doc.ProjectData().m_CapacitanceData.m_strReportFile = "../outside/notes.txt";
    doc.RunCapacitance();
    EXPECT_EQ(doc.questions.size(), 3u);
    EXPECT_EQ(ReadAll(notes), "the user's notes");

    // A path chosen in the save dialog is written without a second question.
    doc.ApproveReportFile(notes.c_str());
    doc.RunCapacitance();
    EXPECT_EQ(doc.questions.size(), 3u);
    // The answer in replace is still 0, so a question would have kept the notes.
    EXPECT_EQ(ReadAll(notes).rfind("Orvanta 2004", 0), 0u);

    // A new file needs no question, nor does the report the command wrote itself.
    doc.ProjectData().m_CapacitanceData.m_strReportFile = "CapReport.html";
    // The first run creates the file and the second one overwrites it, both without a question.
    doc.RunCapacitance();
    doc.RunCapacitance();
    EXPECT_EQ(doc.questions.size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(folder.File("project/CapReport.html")));
}
