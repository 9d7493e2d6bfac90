// The document's contents: opening and saving projects, the results database
// beside them, refusals that leave files and the open project alone.
#include "HostedDoc.h"
#include "OrvantaDocData.h"

#include "OrvantaResource.h"

#include "../../ui/model/ProjectModels.h"

#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMInterfaceDocumentVersion.h"
#include "FEMInterfaceProjectCheck.h"
#include "FEMInterfaceTreeData.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegmentLine.h"
#include "Fixtures.h"
#include "ResourceTexts.h"
#include "Soltrane.h"
#include "SaveFaults.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records what the document would show and report.
class RecordingDoc : public HostedDoc
{
public:
    // The third argument is dropped. In the expectations below icon 2 goes with an opened project,
    // 3 with a saved one, 10 with a database read or written and 11 with a problem.
    void AddOutputMessage(UINT nID, int nIcon, int) override { lines.emplace_back(nID, nIcon); }
    void ShowMessage(UINT nID) override { boxes.push_back(nID); }
    // Composed texts are kept apart from boxes, which holds messages shown by number. A damaged
    // project is reported here, a refused version or a failed save there.
    void ShowMessageText(LPCSTR lpszText) override { texts.emplace_back(lpszText); }
    void OnModelChanged() override { ++modelChanges; }
    // Notes the type of a rebuild, 0 being the one that updates all kinds of records.
    void UpdateProjectTree(int nType) override { trees.push_back(nType); }
    int GetLoadResults() const override { return loadResults; }

    std::vector<std::pair<UINT, int>> lines;
    std::vector<UINT> boxes;
    std::vector<std::string> texts;
    std::vector<int> trees;
    int modelChanges = 0;
    // Must be set before ReadProjectFile to matter; with 0 the results database is left unread.
    int loadResults = 1;
};

std::string Bytes(const std::string& path)
{
    // Binary mode, so files are compared as they lie on disk. A file that cannot be opened gives
    // an empty string, which is why the byte comparison of two saved files first checks that they
    // hold something.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const std::string& path, const std::string& bytes)
{
    // Replaces earlier contents. The temporary stream closes at the end of the statement, so the
    // file can be read straight afterwards.
    std::ofstream(path, std::ios::binary) << bytes;
}

CString Upper(CString text)
{
    // MakeUpper works in place, here on the by-value copy, so the caller's string keeps its case.
    text.MakeUpper();
    return text;
}

CTime FixedTime()
{
    // Any constant would do, as long as two saves within a test record the same time.
    return CTime(2020, 1, 2, 3, 4, 5);
}

// The fixture copied into the temporary folder.
std::string CopyFixture(const TempFolder& folder, const std::string& name)
{
    const std::string path = folder.File(name);
    // Just the project file is copied. Its results database would be the .orz file of the same
    // base name in the same folder, so none exists unless a test makes one.
    Write(path, Bytes(FixturePath("orx-corpus/coax-1.4.orx")));
    return path;
}

// A project file of the given version, written by the project data's own writer.
std::string WriteVersion(const TempFolder& folder, const char* version)
{
    RecordingDoc doc;
    // EXPECT and not ASSERT, because googletest's fatal assertions need a function that returns
    // void.
    EXPECT_EQ(doc.ReadProjectFile(FixturePath("orx-corpus/coax-1.4.orx").c_str()), COrvantaDocData::readDone);
    // Picks the two digits out of the version: "ORX 1.5. r01" has '1' at index 4 and '5' at index
    // 6, giving v15.orx.
    const std::string path = folder.File(std::string("v") + version[4] + version[6] + ".orx");
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    // Set after reading and before storing, so the file carries the requested version in place of
    // the fixture's.
    doc.ProjectData().m_strVersion = version;
    doc.ProjectData().Serialize(ar);
    // The archive buffers its output and must be closed before the file under it, or the tail of
    // the project would be lost.
    ar.Close();
    file.Close();
    return path;
}

// The coaxial project of the project-data tests, meshed in the plane, saved by the document.
std::string WriteCoax(const TempFolder& folder, const char* name)
{
    RecordingDoc doc;
    MakeCoaxProject(doc.ProjectData(), 1.0, 3.0, 2.2);
    // Chosen before the save so that the plane task is part of the stored project and of its check
    // value.
    doc.ProjectData().m_TaskData.m_nTaskType = 0;
    const std::string path = folder.File(name);
    EXPECT_EQ(doc.WriteProjectFile(path.c_str()), COrvantaDocData::writeDone);
    return path;
}

// Reads the project and meshes it as the mesh command does: the model rebuilt from the
// records, a fresh problem.
void ReadAndMesh(RecordingDoc& doc, const std::string& path)
{
    // A failed assertion leaves just this helper, and the calling test carries on.
    ASSERT_EQ(doc.ReadProjectFile(path.c_str()), COrvantaDocData::readDone);
    // The model has to be rebuilt first, since the new problem is given a pointer to it.
    doc.ProjectData().CreateInputData();
    doc.GetSoltrane()->CreateNewProblem(&doc.ProjectData().m_InputData);
    ASSERT_EQ(doc.GetSoltrane()->CreateMesh(0), 1);
}

class DocData : public ::testing::Test
{
protected:
    // Saved projects contain the time, so without a fixed one the tests that compare files byte by
    // byte would depend on the clock.
    void SetUp() override { CFEMInterfaceProjectPropertyData::SetTimeSource(FixedTime); }
    // The time source is static and would otherwise stay fixed for later tests in the same
    // process.
    void TearDown() override { CFEMInterfaceProjectPropertyData::SetTimeSource(nullptr); }
    TempFolder folder;
};

} // namespace

TEST_F(DocData, OpensFixtureWithGeometryRecordsAndNoDatabase)
{
    RecordingDoc doc;
    // The copy has no .orz file beside it, which the load status below depends on.
    const std::string path = CopyFixture(folder, "coax.orx");
    ASSERT_EQ(doc.ReadProjectFile(path.c_str()), COrvantaDocData::readDone);
    EXPECT_TRUE(doc.HasGeometry());
    EXPECT_EQ(doc.GetEditState().IsOpenedDocument(), 1);
    EXPECT_EQ(doc.GetEditState().IsNewDocument(), 0);
    EXPECT_EQ(doc.GetSolveState().IsDisplayStale(), 1);
    // One notification for the whole read, not one for each part that was filled.
    EXPECT_EQ(doc.modelChanges, 1);
    EXPECT_FALSE(doc.ProjectData().m_NamedBoundCondData.empty());
    // The preview is there straight after reading; no mesh command has run.
    EXPECT_GT(doc.PreviewMesh().m_Elements.size(), 0u);
    // The preview covers the gap (radii 1 and 3) and the core, each once.
    std::map<int, double> area;
    for (const CFEMElement* e : doc.PreviewMesh().m_Elements)
    {
        // The pointers are checked first because the area below follows them all.
        ASSERT_TRUE(e && e->Region && e->Node1 && e->Node2 && e->Node3);
        // Half the cross product of two edges, positive when the nodes run counter-clockwise:
        // (0,0), (1,0), (0,1) gives 0.5. A triangle turned the other way would be negative and
        // fail the next check.
        const double a = 0.5 * ((e->Node2->X - e->Node1->X) * (e->Node3->Y - e->Node1->Y) -
                                (e->Node3->X - e->Node1->X) * (e->Node2->Y - e->Node1->Y));
        EXPECT_GT(a, 0.0);
        // A region's sum starts at 0 when its number is first seen.
        area[e->Region->GetNumber()] += a;
    }
    const double pi = std::acos(-1.0);
    // The ring between radii 1 and 3 has the area pi * (9 - 1) = 8 pi, about 25.13, and the core
    // has pi. One percent covers the straight edges along the circles, while a region meshed twice
    // would show double the area.
    EXPECT_NEAR(area[1], 8 * pi, 0.01 * 8 * pi);
    EXPECT_NEAR(area[2], pi, 0.01 * pi);
    // No database beside it: nothing to read and nothing went wrong.
    EXPECT_EQ(doc.GetSolveState().GetResultsLoadStatus(), COrvantaDocData::resultsNotStored);
    EXPECT_TRUE(doc.boxes.empty());
    doc.ReportOpenedDocument(1);
    // A missing database adds no line of its own, even though the report was asked to cover
    // results.
    const std::vector<std::pair<UINT, int>> expected = {{IDS_PROJECT_OPENED, 2}};
    EXPECT_EQ(doc.lines, expected);
}

TEST_F(DocData, ADatabaseThatIsThereButCannotBeOpenedIsReported)
{
    RecordingDoc doc;
    const std::string path = CopyFixture(folder, "coax.orx");
    // A folder with the database's name: it exists, so it does not count as missing, but it cannot
    // be read as a file.
    std::filesystem::create_directory(folder.File("coax.orz"));
    // Trouble with the results does not stop the project itself from opening.
    ASSERT_EQ(doc.ReadProjectFile(path.c_str()), COrvantaDocData::readDone);
    // Not opened (1) or not read (8), as the system's files allow.
    const int status = doc.GetSolveState().GetResultsLoadStatus();
    EXPECT_TRUE(status == 1 || status == 8) << status;
    doc.ReportOpenedDocument(1);
    // The opened project, the cause, and the closing line that nothing was loaded.
    ASSERT_EQ(doc.lines.size(), 3u);
    // The number of the cause depends on which of the two states occurred, so just its icon is
    // checked.
    EXPECT_EQ(doc.lines[1].second, 11);
    EXPECT_EQ(doc.lines[2], (std::pair<UINT, int>(IDS_DB_NOT_LOADED, 11)));
}

TEST_F(DocData, WithoutLoadResultsTheDatabaseIsNotReadAndOnlyTheOpenIsReported)
{
    RecordingDoc doc;
    doc.loadResults = 0;
    ASSERT_EQ(doc.ReadProjectFile(CopyFixture(folder, "coax.orx").c_str()), COrvantaDocData::readDone);
    // Not resultsNotStored, as in the first test: the database was never looked for.
    EXPECT_EQ(doc.GetSolveState().GetResultsLoadStatus(), 0);
    doc.ReportOpenedDocument(0);
    ASSERT_EQ(doc.lines.size(), 1u);
    EXPECT_EQ(doc.lines[0].first, static_cast<UINT>(IDS_PROJECT_OPENED));
}

TEST_F(DocData, SaveAsAndReopenGiveTheSameBytes)
{
    RecordingDoc doc;
    ASSERT_EQ(doc.ReadProjectFile(CopyFixture(folder, "coax.orx").c_str()), COrvantaDocData::readDone);
    const std::string first = folder.File("first.orx");
    ASSERT_EQ(doc.WriteProjectFile(first.c_str()), COrvantaDocData::writeDone);
    ASSERT_EQ(doc.lines.back(), std::make_pair(static_cast<UINT>(IDS_PROJECT_SAVED), 3));
    // A second document does the second save, so nothing kept in the memory of the first can make
    // the files agree.
    RecordingDoc again;
    ASSERT_EQ(again.ReadProjectFile(first.c_str()), COrvantaDocData::readDone);
    const std::string second = folder.File("second.orx");
    ASSERT_EQ(again.WriteProjectFile(second.c_str()), COrvantaDocData::writeDone);
    // Two files that could not be read would both be empty and compare equal.
    EXPECT_FALSE(Bytes(first).empty());
    EXPECT_EQ(Bytes(first), Bytes(second));
    EXPECT_TRUE(NoTemporaryLeft(folder.Path()));
}

TEST_F(DocData, SavingReplacesAnExistingFileThroughATemporaryOne)
{
    RecordingDoc doc;
    ASSERT_EQ(doc.ReadProjectFile(CopyFixture(folder, "coax.orx").c_str()), COrvantaDocData::readDone);
    const std::string target = folder.File("target.orx");
    // An existing target, so the save has to replace a file and not merely create one.
    Write(target, "old contents");
    ASSERT_EQ(doc.WriteProjectFile(target.c_str()), COrvantaDocData::writeDone);
    EXPECT_NE(Bytes(target), "old contents");
    EXPECT_TRUE(NoTemporaryLeft(folder.Path()));
    // Bytes that differ from the old ones prove little by themselves, so the new file is also read
    // back.
    RecordingDoc reader;
    EXPECT_EQ(reader.ReadProjectFile(target.c_str()), COrvantaDocData::readDone);
}

TEST_F(DocData, SavingWithoutGeometryIsRefusedBeforeAnyFileIsTouched)
{
    // A fresh document has no geometry, and nothing is loaded into it here.
    RecordingDoc doc;
    const std::string target = folder.File("kept.orx");
    Write(target, "earlier project");
    EXPECT_EQ(doc.WriteProjectFile(target.c_str()), COrvantaDocData::writeNoGeometry);
    EXPECT_EQ(doc.boxes, std::vector<UINT>{IDS_SAVE_NO_GEOMETRY});
    EXPECT_EQ(Bytes(target), "earlier project");
    // The refusal comes before a temporary file is made, so none is left to clean up.
    EXPECT_TRUE(NoTemporaryLeft(folder.Path()));
    // The same refusal for a target that does not exist, which must not come into being.
    EXPECT_EQ(doc.WriteProjectFile(folder.File("new.orx").c_str()), COrvantaDocData::writeNoGeometry);
    EXPECT_FALSE(std::filesystem::exists(folder.File("new.orx")));
}

TEST_F(DocData, AFailedWriteLeavesTheOldFile)
{
    RecordingDoc doc;
    ASSERT_EQ(doc.ReadProjectFile(CopyFixture(folder, "coax.orx").c_str()), COrvantaDocData::readDone);
    const std::string missing = folder.File("no-such-folder/p.orx");
    EXPECT_EQ(doc.WriteProjectFile(missing.c_str()), COrvantaDocData::writeFailed);
    EXPECT_FALSE(std::filesystem::exists(missing));
    // The message names the missing folder as the cause, and there is one message, not two.
    EXPECT_EQ(doc.boxes, std::vector<UINT>{IDS_SAVE_NO_FOLDER});
}

TEST_F(DocData, SaveFaultsNameTheirCauseAndKeepTheOldFile)
{
    RecordingDoc doc;
    ASSERT_EQ(doc.ReadProjectFile(CopyFixture(folder, "coax.orx").c_str()), COrvantaDocData::readDone);
    RunSaveFaults("project.orx", "earlier project", [&](const std::string& target, SaveFault fault) {
        // One document serves all the faults, so what it noted has to be cleared before each of
        // them.
        doc.boxes.clear();
        doc.lines.clear();
        const int result = doc.WriteProjectFile(target.c_str());
        // The faults that must make the save fail, with the message for their cause. A fault
        // missing from this map is expected to let the save succeed.
        const std::map<SaveFault, UINT> messages = {{SaveFault::readOnlyFolder, IDS_SAVE_ACCESS_DENIED},
                                                    {SaveFault::readOnlyFile, IDS_SAVE_ACCESS_DENIED},
                                                    {SaveFault::fullDisk, IDS_SAVE_DISK_FULL},
                                                    {SaveFault::targetIsFolder, IDS_SAVE_TARGET_IS_FOLDER},
                                                    {SaveFault::folderMissing, IDS_SAVE_NO_FOLDER}};
        const auto message = messages.find(fault);
        // Stray files or folders in the way of the save end up here: the project is written,
        // reported once and can be read again.
        if (message == messages.end())
        {
            EXPECT_EQ(result, COrvantaDocData::writeDone);
            EXPECT_TRUE(doc.boxes.empty());
            EXPECT_EQ(doc.lines, (std::vector<std::pair<UINT, int>>{{IDS_PROJECT_SAVED, 3}}));
            RecordingDoc reader;
            EXPECT_EQ(reader.ReadProjectFile(target.c_str()), COrvantaDocData::readDone);
        }
        else
        {
            EXPECT_EQ(result, COrvantaDocData::writeFailed);
            EXPECT_EQ(doc.boxes, std::vector<UINT>{message->second});
            // Nothing claims the project was saved.
            EXPECT_TRUE(doc.lines.empty());
        }
    });
}

TEST_F(DocData, EmptyDamagedAndMissingFilesLeaveTheOpenProject)
{
    const std::string good = Bytes(FixturePath("orx-corpus/coax-1.4.orx"));
    // A null name stands for a file that does not exist. It is told apart from the damaged ones by
    // its result, readNotOpened in place of readFailed.
    const struct
    {
        const char* name;
        std::string bytes;
        int expected;
    } cases[] = {
        {"empty.orx", "", COrvantaDocData::readFailed},
        {"cut.orx", good.substr(0, good.size() / 2), COrvantaDocData::readFailed},
        {"head.orx", good.substr(0, 20), COrvantaDocData::readFailed},
        {"junk.orx", std::string(300, '\x7f'), COrvantaDocData::readFailed},
        {nullptr, "", COrvantaDocData::readNotOpened},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name ? c.name : "missing");
        // A new document with an open project for each case, so a project lost in one case cannot
        // hide in the next.
        RecordingDoc doc;
        ASSERT_EQ(doc.ReadProjectFile(CopyFixture(folder, "open.orx").c_str()), COrvantaDocData::readDone);
        // Taken before the bad file is read, to compare with afterwards.
        const size_t nodes = doc.ProjectData().m_InputData.NodeList.size();
        const size_t named = doc.ProjectData().m_NamedBoundCondData.size();
        doc.lines.clear();
        std::string path = folder.File("missing.orx");
        if (c.name)
        {
            path = folder.File(c.name);
            Write(path, c.bytes);
        }
        EXPECT_EQ(doc.ReadProjectFile(path.c_str()), c.expected);
        EXPECT_EQ(doc.ProjectData().m_InputData.NodeList.size(), nodes);
        EXPECT_EQ(doc.ProjectData().m_NamedBoundCondData.size(), named);
        EXPECT_TRUE(doc.HasGeometry());
        EXPECT_TRUE(doc.boxes.empty());
        if (c.name)
        {
            // Reading must not change a file, even one that it refuses.
            EXPECT_EQ(Bytes(path), c.bytes);
        }
        else
        {
            // Nor may a failed open leave an empty file behind.
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
}

TEST_F(DocData, VersionsOutsideTheAcceptedRangeAreRefusedByName)
{
    // Version 1.3 is the oldest shown to load and the fixtures of 1.4 load too; 1.2 and 1.5 fall
    // just outside on either side. A message of 0 marks the accepted case.
    const struct
    {
        const char* version;
        int expected;
        UINT message;
    } cases[] = {
        {"ORX 1.5. r01", COrvantaDocData::readRefused, IDS_VERSION_TOO_NEW},
        {"ORX 1.2. r01", COrvantaDocData::readRefused, IDS_VERSION_TOO_OLD},
        {ORX_VERSION_1_3, COrvantaDocData::readDone, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        const std::string path = WriteVersion(folder, c.version);
        RecordingDoc doc;
        EXPECT_EQ(doc.ReadProjectFile(path.c_str()), c.expected);
        if (c.message)
        {
            EXPECT_EQ(doc.boxes, std::vector<UINT>{c.message});
            // The document was empty before, and nothing of the refused project has reached it.
            EXPECT_FALSE(doc.HasNodesAndSegments());
        }
        else
        {
            EXPECT_TRUE(doc.boxes.empty());
            EXPECT_TRUE(doc.HasGeometry());
        }
    }
}

TEST_F(DocData, TheDatabaseIsReadOnlyWhenItsCheckValueMatches)
{
    const std::string path = WriteCoax(folder, "coax.orx");
    {
        RecordingDoc doc;
        // Results need a mesh, and the mesh is built from the file as read, so the stored check
        // value belongs to that file.
        ReadAndMesh(doc, path);
        doc.lines.clear();
        EXPECT_EQ(doc.SaveResultsToDatabase(path.c_str()), 1);
        EXPECT_EQ(doc.lines, (std::vector<std::pair<UINT, int>>{{IDS_DB_SAVED, 10}}));
    }
    // The database lies beside the project under the same base name.
    ASSERT_TRUE(std::filesystem::exists(folder.File("coax.orz")));
    EXPECT_TRUE(NoTemporaryLeft(folder.Path()));
    {
        RecordingDoc doc;
        ASSERT_EQ(doc.ReadProjectFile(path.c_str()), COrvantaDocData::readDone);
        EXPECT_EQ(doc.GetSolveState().GetResultsLoadStatus(), 0);
        // No mesh command ran in this document: the mesh came out of the database.
        EXPECT_EQ(doc.GetSolveState().GetMeshState(), 1);
        EXPECT_GT(doc.Mesh().m_Elements.size(), 0u);
        doc.ReportOpenedDocument(1);
        EXPECT_EQ(doc.lines.back(), std::make_pair(static_cast<UINT>(IDS_DB_LOADED), 10));
        // Other content: the stored check value no longer matches.
        doc.ProjectData().m_TaskData.m_nElementOrder = 3;
        // Just the project file is written again. The database keeps the check value of the
        // earlier content, and that mismatch is what the rest of the test needs.
        ASSERT_EQ(doc.WriteProjectFile(path.c_str()), COrvantaDocData::writeDone);
    }
    RecordingDoc doc;
    ASSERT_EQ(doc.ReadProjectFile(path.c_str()), COrvantaDocData::readDone);
    // The project still opens; the results are left out and the status gives the reason.
    EXPECT_EQ(doc.GetSolveState().GetResultsLoadStatus(), 2);
    EXPECT_EQ(doc.GetSolveState().GetMeshState(), 0);
    EXPECT_TRUE(doc.Mesh().m_Elements.empty());
    doc.ReportOpenedDocument(1);
    // The order matters: the opened project first, then the cause, then the closing line.
    const std::vector<std::pair<UINT, int>> expected = {
        {IDS_PROJECT_OPENED, 2}, {IDS_DB_CHECKSUM, 11}, {IDS_DB_NOT_LOADED, 11}};
    EXPECT_EQ(doc.lines, expected);
}

// A results database cut at its last byte is reported, not taken silently.
TEST_F(DocData, CutResultsDatabaseIsReported)
{
    const std::string path = WriteCoax(folder, "cut.orx");
    {
        // The inner scope ends this document before the file is cut.
        RecordingDoc doc;
        ReadAndMesh(doc, path);
        ASSERT_EQ(doc.SaveResultsToDatabase(path.c_str()), 1);
    }
    const std::string results = folder.File("cut.orz");
    // One byte is enough: the loss is at the very end, after the rest could already have been
    // read.
    std::filesystem::resize_file(results, std::filesystem::file_size(results) - 1);
    // The size after the cut, compared at the end to show that reading neither repairs nor removes
    // the database.
    const auto size = std::filesystem::file_size(results);
    RecordingDoc doc;
    ASSERT_EQ(doc.ReadProjectFile(path.c_str()), COrvantaDocData::readDone);
    EXPECT_EQ(doc.GetSolveState().GetResultsLoadStatus(), 134);
    // What was read before the missing byte is not kept: no mesh state and no elements.
    EXPECT_EQ(doc.GetSolveState().GetMeshState(), 0);
    EXPECT_TRUE(doc.Mesh().m_Elements.empty());
    doc.lines.clear();
    doc.ReportOpenedDocument(1);
    const std::vector<std::pair<UINT, int>> expected = {
        {IDS_PROJECT_OPENED, 2}, {IDS_DB_CHECKSUM + 2, 11}, {IDS_DB_NOT_LOADED, 11}};
    EXPECT_EQ(doc.lines, expected);
    EXPECT_EQ(std::filesystem::file_size(results), size);
}

TEST_F(DocData, ReadingRebuildsTheTreeOnlyOnceTheFrameIsReady)
{
    const std::string path = CopyFixture(folder, "coax.orx");
    RecordingDoc doc;
    ASSERT_EQ(doc.ReadProjectFile(path.c_str()), COrvantaDocData::readDone);
    // The project was read in full, yet no tree was touched, as the frame was not marked ready.
    EXPECT_TRUE(doc.trees.empty());
    doc.EditState().MarkFrameReady();
    // The same file again, so the frame flag is the one difference between the two reads.
    ASSERT_EQ(doc.ReadProjectFile(path.c_str()), COrvantaDocData::readDone);
    EXPECT_EQ(doc.trees, std::vector<int>{0});
}

TEST_F(DocData, ClearContentsResetsSwitchesAndKeepsFrameFlags)
{
    RecordingDoc doc;
    ASSERT_EQ(doc.ReadProjectFile(CopyFixture(folder, "coax.orx").c_str()), COrvantaDocData::readDone);
    doc.EditState().MarkFrameReady();
    // Numbers start switched off and mesh boundaries switched on, so both now differ from their
    // initial values and the reset can be seen.
    doc.DisplaySwitches().ToggleSegmentNumbers();
    doc.DisplaySwitches().ToggleMeshBoundaries();
    doc.EditState().BeginGeometryEditing();
    doc.MarkedBoundaries() = {1, 2};
    doc.ClearContents(0, 0, 0);
    EXPECT_FALSE(doc.HasNodesAndSegments());
    // The frame flag and the opened flag outlive the contents, while the editing flag below does
    // not.
    EXPECT_EQ(doc.GetEditState().IsFrameReady(), 1);
    EXPECT_EQ(doc.GetEditState().IsOpenedDocument(), 1);
    EXPECT_EQ(doc.GetDisplaySwitches().ShowsSegmentNumbers(), 0);
    // Back on, which is the initial value: a reset does not mean that the switches go to 0.
    EXPECT_EQ(doc.GetDisplaySwitches().ShowsMeshBoundaries(), 1);
    EXPECT_EQ(doc.GetDisplaySwitches().DrawsBoundaryOption(), 1);
    EXPECT_EQ(doc.GetEditState().IsEditingGeometry(), 0);
    EXPECT_TRUE(doc.MarkedBoundaries().empty());
    EXPECT_TRUE(doc.PreviewMesh().m_Elements.empty());
}

TEST_F(DocData, TreeRecordMarksRecordsThatNoSegmentOrCurveUses)
{
    RecordingDoc doc;
    ASSERT_EQ(doc.ReadProjectFile(CopyFixture(folder, "coax.orx").c_str()), COrvantaDocData::readDone);
    CFEMInterfaceProjectData& project = doc.ProjectData();
    // Added at the end of the list and used by no segment, so its used flag is the last one.
    project.m_NamedBoundCondData.push_back(
        new CFEMInterfaceBoundCondData(0, 0, "Spare", 1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0));
    // A name that differs only in case is another name.
    project.m_NamedSubdomainData.push_back(new CFEMInterfaceSubdomainData(
        0, Upper(project.m_NamedSubdomainData[0]->m_strLabel), "", 0, 1, 1, 0, 1, 0, 0, 0, 0, 0));
    // Type 0 asks for all four kinds, 1 to 4 for one kind each, and 7 matches none of them.
    const struct
    {
        int type;
        int bounds, subdomains, materials, sizes;
    } cases[] = {{0, 1, 1, 1, 1}, {1, 1, 0, 0, 0}, {2, 0, 1, 0, 0}, {3, 0, 0, 1, 0}, {4, 0, 0, 0, 1}, {7, 0, 0, 0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        CFEMInterfaceTreeData tree;
        doc.FillTreeData(tree, c.type);
        EXPECT_EQ(tree.m_nUpdateBounds, c.bounds);
        EXPECT_EQ(tree.m_nUpdateSubdomains, c.subdomains);
        EXPECT_EQ(tree.m_nUpdateMaterials, c.materials);
        EXPECT_EQ(tree.m_nUpdateMeshSizes, c.sizes);
        // The used flags run parallel to the project's list and are filled for every type in the
        // table, even when that kind is not to be updated.
        ASSERT_EQ(tree.m_NamedBoundCondUsed.size(), project.m_NamedBoundCondData.size());
        EXPECT_EQ(tree.m_NamedBoundCondUsed.back(), 0);
        EXPECT_EQ(tree.m_NamedBoundCondUsed.front(), 1);
        ASSERT_EQ(tree.m_NamedSubdomainUsed.size(), project.m_NamedSubdomainData.size());
        // The last record is the upper-case copy of the first name. It counts as unused, so names
        // are compared with their case.
        EXPECT_EQ(tree.m_NamedSubdomainUsed.back(), 0);
        EXPECT_EQ(tree.m_MeshSizeData.size(), project.m_MeshPropertyData.m_MeshSizeData.size());
    }
}

TEST_F(DocData, CommittedProjectFixtureIsWhatTheDocumentWrites)
{
    // tests/fixtures/shell/coax.orx, the project the window and program tests open.
    const std::string written = WriteCoax(folder, "coax.orx");
    // Any value of the variable is enough here, even an empty one, whereas the capacitance fixture
    // asks for "1". The rewrite comes before the comparison.
    if (std::getenv("ORVANTA_WRITE_FIXTURES"))
        Write(FixturePath("shell/coax.orx"), Bytes(written));
    // Holds to the byte because the fixture sets a fixed time.
    EXPECT_EQ(Bytes(FixturePath("shell/coax.orx")), Bytes(written));
}


namespace {

// The fixture read by the project data, changed, and written by the project data's writer.
std::string Damaged(const TempFolder& folder, const char* name, void (*change)(CFEMInterfaceProjectData&))
{
    CFEMInterfaceProjectData project;
    {
        // The memory file reads from this buffer without copying it, so the string has to live
        // until the archive is closed.
        const std::string bytes = Bytes(FixturePath("orx-corpus/coax-1.4.orx"));
        CMemFile memory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())), static_cast<UINT>(bytes.size()));
        CArchive ar(&memory, CArchive::load);
        project.m_strVersion = ORX_VERSION_1_4;
        project.Serialize(ar);
        ar.Close();
    }
    // The change is a plain function pointer, so the lambdas below cannot capture anything.
    // Storing happens after it returns, which is why the stray objects they link in are static.
    change(project);
    const std::string path = folder.File(name);
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    project.m_strVersion = ORX_VERSION_1_4;
    // Stored through the data's own writer, so the broken value reaches the file as it is.
    project.Serialize(ar);
    ar.Close();
    file.Close();
    return path;
}

CFEMInputData& Model(CFEMInterfaceProjectData& p)
{
    return p.m_InputData;
}

} // namespace

TEST_F(DocData, DamagedProjectsAreRefusedByNameAndChangeNothing)
{
    ResourceTexts texts;
    // The paths left empty are filled in the loop from raw bytes; the other files are written
    // while this table is built. A fault of checkSound means the load itself failed and the
    // project check reported nothing.
    const struct
    {
        const char* name;
        std::string path;
        int fault;
    } cases[] = {
        {"one bit: a segment's node number", "", CFEMInterfaceProjectCheck::checkSound},
        {"trailing bytes", "", CFEMInterfaceProjectCheck::checkSound},
        {"NaN coordinate", Damaged(folder, "nan.orx", [](CFEMInterfaceProjectData& p) {
             Model(p).NodeList[2]->X = std::nan("");
         }), CFEMInterfaceProjectCheck::checkCoordinate},
        {"coordinate beyond the bound", Damaged(folder, "far.orx", [](CFEMInterfaceProjectData& p) {
             Model(p).NodeList[0]->Y = -4 * CFEMNodeHelper::MaxCoordinate;
         }), CFEMInterfaceProjectCheck::checkCoordinate},
        {"duplicate node number", Damaged(folder, "node2.orx", [](CFEMInterfaceProjectData& p) {
             // Refused while loading, unlike duplicate segment and curve numbers, which the check
             // names.
             Model(p).NodeList[1]->Number = Model(p).NodeList[0]->Number;
         }), CFEMInterfaceProjectCheck::checkSound},
        {"duplicate segment number", Damaged(folder, "seg2.orx", [](CFEMInterfaceProjectData& p) {
             Model(p).SegmentList[1]->SetNumber(Model(p).SegmentList[0]->GetNumber());
         }), CFEMInterfaceProjectCheck::checkDuplicate},
        {"duplicate curve number", Damaged(folder, "curve2.orx", [](CFEMInterfaceProjectData& p) {
             Model(p).CurveList[1]->Number = Model(p).CurveList[0]->Number;
         }), CFEMInterfaceProjectCheck::checkDuplicate},
        {"segment on a missing node", Damaged(folder, "nonode.orx", [](CFEMInterfaceProjectData& p) {
             // A node that is in no list: its number 99 is written with the segment but cannot be
             // found on reading.
             static CFEMNodeHelper stray(99, 7, 7);
             Model(p).SegmentList[0]->StartPoint = &stray;
         }), CFEMInterfaceProjectCheck::checkSound},
        {"curve on a missing segment", Damaged(folder, "noseg.orx", [](CFEMInterfaceProjectData& p) {
             static CFEMNodeHelper a(97, 0, 0), b(98, 1, 0);
             static CFEMSegmentLine stray(99, &a, &b);
             Model(p).CurveList[0]->SegmentList[0] = &stray;
         }), CFEMInterfaceProjectCheck::checkSound},
        {"missing parent curve", Damaged(folder, "noparent.orx", [](CFEMInterfaceProjectData& p) {
             static CFEMCurve stray(nullptr, nullptr, 77);
             Model(p).CurveList[1]->Parent = &stray;
         }), CFEMInterfaceProjectCheck::checkSound},
        {"own parent", Damaged(folder, "self.orx", [](CFEMInterfaceProjectData& p) {
             Model(p).CurveList[0]->Parent = Model(p).CurveList[0];
         }), CFEMInterfaceProjectCheck::checkParentCycle},
        {"parent cycle", Damaged(folder, "cycle.orx", [](CFEMInterfaceProjectData& p) {
             // Neither curve is its own parent here, so the check has to follow the chain of
             // parents.
             Model(p).CurveList[0]->Parent = Model(p).CurveList[1];
             Model(p).CurveList[1]->Parent = Model(p).CurveList[0];
         }), CFEMInterfaceProjectCheck::checkParentCycle},
        {"zero-length segment", Damaged(folder, "zero.orx", [](CFEMInterfaceProjectData& p) {
             CFEMSegment* s = Model(p).SegmentList[0];
             // The end node is moved onto the start node. The two nodes stay distinct with
             // different numbers, so it is the length that gives the segment away.
             s->EndPoint->X = s->StartPoint->X;
             s->EndPoint->Y = s->StartPoint->Y;
         }), CFEMInterfaceProjectCheck::checkZeroLength},
        {"direction flag 2", Damaged(folder, "dir.orx", [](CFEMInterfaceProjectData& p) {
             Model(p).CurveList[0]->DirectionList[0] = 2;
         }), CFEMInterfaceProjectCheck::checkDirection},
        {"open curve", Damaged(folder, "opencurve.orx", [](CFEMInterfaceProjectData& p) {
             CFEMCurve* c = Model(p).CurveList[0];
             // Segments and directions are parallel lists and are shortened together, so the gap
             // in the outline is the one fault.
             c->SegmentList.pop_back();
             c->DirectionList.pop_back();
         }), CFEMInterfaceProjectCheck::checkOpenCurve},
        {"segment record of no segment", Damaged(folder, "rec.orx", [](CFEMInterfaceProjectData& p) {
             p.m_BoundCondData[0]->m_nNumber = 555;
         }), CFEMInterfaceProjectCheck::checkReference},
        {"curve along one segment twice", Damaged(folder, "twice.orx", [](CFEMInterfaceProjectData& p) {
             CFEMCurve* c = Model(p).CurveList[1];
             // The list keeps its length, so counting segments would not notice; the outline no
             // longer closes and is reported as open.
             c->SegmentList[1] = c->SegmentList[0];
         }), CFEMInterfaceProjectCheck::checkOpenCurve},
        {"subdomain record of no curve", Damaged(folder, "nocurve.orx", [](CFEMInterfaceProjectData& p) {
             p.m_SubdomainData[1]->m_nNumber = 9;
         }), CFEMInterfaceProjectCheck::checkReference},
        {"task type 7", Damaged(folder, "task.orx", [](CFEMInterfaceProjectData& p) {
             p.m_TaskData.m_nTaskType = 7;
         }), CFEMInterfaceProjectCheck::checkSetting},
        {"permittivity 1e-300", Damaged(folder, "eps.orx", [](CFEMInterfaceProjectData& p) {
             // Positive and finite, yet refused: the check has a lower bound above 0 for this
             // value.
             p.m_SubdomainData[0]->m_dValues[0] = 1e-300;
         }), CFEMInterfaceProjectCheck::checkValue},
        {"material permeability 0.5", Damaged(folder, "mu.orx", [](CFEMInterfaceProjectData& p) {
             p.m_MaterialData[0]->m_dMu = 0.5;
         }), CFEMInterfaceProjectCheck::checkValue},
        {"infinite subdomain value", Damaged(folder, "inf.orx", [](CFEMInterfaceProjectData& p) {
             p.m_SubdomainData[0]->m_dValues[0] = HUGE_VAL;
         }), CFEMInterfaceProjectCheck::checkValue},
        {"NaN precision", Damaged(folder, "prec.orx", [](CFEMInterfaceProjectData& p) {
             // NaN makes every ordered comparison false, so a test such as "below the limit" would
             // let it through.
             p.m_SolverData.m_MainData.m_dPrecision = std::nan("");
         }), CFEMInterfaceProjectCheck::checkSetting},
        {"no iterations", Damaged(folder, "iter.orx", [](CFEMInterfaceProjectData& p) {
             p.m_SolverData.m_MainData.m_nMaxIterations = 0;
         }), CFEMInterfaceProjectCheck::checkSetting},
        {"negative density", Damaged(folder, "dens.orx", [](CFEMInterfaceProjectData& p) {
             p.m_MeshPropertyData.m_dMeshDensity = -1;
         }), CFEMInterfaceProjectCheck::checkSetting},
        {"NaN ratio", Damaged(folder, "ratio.orx", [](CFEMInterfaceProjectData& p) {
             p.m_MeshPropertyData.m_dRatioLimit = std::nan("");
         }), CFEMInterfaceProjectCheck::checkSetting},
        {"adaptive error of 0", Damaged(folder, "err.orx", [](CFEMInterfaceProjectData& p) {
             p.m_SolverData.m_AdaptiveData.m_dMaxErrorPercent = 0;
         }), CFEMInterfaceProjectCheck::checkSetting},
        {"element limit -1", Damaged(folder, "elem.orx", [](CFEMInterfaceProjectData& p) {
             p.m_MeshPropertyData.m_nMaxElements = -1;
         }), CFEMInterfaceProjectCheck::checkSetting},
        {"adaptive element limit 0", Damaged(folder, "aelem.orx", [](CFEMInterfaceProjectData& p) {
             p.m_SolverData.m_AdaptiveData.m_nMaxElements = 0;
         }), CFEMInterfaceProjectCheck::checkSetting},
        {"length unit 99", Damaged(folder, "unit.orx", [](CFEMInterfaceProjectData& p) {
             p.m_GlobalUnitsData.m_nLengthUnits = 99;
         }), CFEMInterfaceProjectCheck::checkSetting},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string path = c.path;
        if (path.empty())
        {
            // The first three letters name the file: one.orx and tra.orx.
            path = folder.File(std::string(c.name).substr(0, 3) + ".orx");
            if (std::string(c.name) == "trailing bytes")
            {
                // The project before the extra byte is complete and sound, so it is the leftover
                // alone that causes the refusal.
                Write(path, Bytes(FixturePath("orx-corpus/coax-1.4.orx")) + std::string(1, '\0'));
            }
            else
            {
                // The 254th byte: a segment's node number 4 that becomes 6.
                std::string bytes = Bytes(FixturePath("orx-corpus/coax-1.3.orx"));
                // Index 253 is the 254th byte. The assertion stops the test if the fixture's
                // layout ever shifts, before some other byte is changed.
                ASSERT_EQ(bytes[253], 4);
                bytes[253] = 6;
                Write(path, bytes);
            }
        }
        const std::string before = Bytes(path);
        RecordingDoc doc;
        ASSERT_EQ(doc.ReadProjectFile(CopyFixture(folder, "open.orx").c_str()), COrvantaDocData::readDone);
        // Check sum, node count and preview size are taken from the open project, and all three
        // must be the same after the refusal.
        const DWORD check = doc.ProjectData().GetCheckSum();
        const size_t nodes = doc.ProjectData().m_InputData.NodeList.size();
        const size_t preview = doc.PreviewMesh().m_Elements.size();
        EXPECT_EQ(doc.ReadProjectFile(path.c_str()), COrvantaDocData::readFailed);
        EXPECT_EQ(doc.GetReadFault(), c.fault);
        ASSERT_EQ(doc.texts.size(), 1u);
        // The resource text begins with a two-character placeholder for the path; dropping it and
        // putting the path in front gives the message as shown.
        EXPECT_EQ(doc.texts[0], "" + path + ResourceTexts::Of(IDS_PROJECT_DAMAGED).substr(2));
        EXPECT_TRUE(doc.boxes.empty());
        EXPECT_EQ(doc.ProjectData().GetCheckSum(), check);
        EXPECT_EQ(doc.ProjectData().m_InputData.NodeList.size(), nodes);
        EXPECT_EQ(doc.PreviewMesh().m_Elements.size(), preview);
        EXPECT_EQ(Bytes(path), before);
    }
}

TEST_F(DocData, EveryCommittedProjectLoads)
{
    // An empty name gives the root of the fixtures, and the walk goes down into its subfolders. A
    // project that is meant to fail therefore cannot be committed there as an .orx file.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FixturePath("")))
    {
        if (entry.path().extension() != ".orx")
            continue;
        SCOPED_TRACE(entry.path().string());
        RecordingDoc doc;
        // The databases beside the fixtures are left out, so this is about the projects alone.
        doc.loadResults = 0;
        EXPECT_EQ(doc.ReadProjectFile(entry.path().string().c_str()), COrvantaDocData::readDone);
        EXPECT_EQ(doc.GetReadFault(), CFEMInterfaceProjectCheck::checkSound);
        EXPECT_TRUE(doc.texts.empty());
        EXPECT_TRUE(doc.HasGeometry());
    }
}

TEST_F(DocData, AFileLargerThanMemoryIsAFileThatCannotBeOpened)
{
#if defined(_WIN32)
    // A sparse file of nearly 2 GB: no 32-bit process holds it in one piece.
    RecordingDoc doc;
    ASSERT_EQ(doc.ReadProjectFile(CopyFixture(folder, "open.orx").c_str()), COrvantaDocData::readDone);
    const DWORD check = doc.ProjectData().GetCheckSum();
    const std::string path = folder.File("huge.orx");
    // The file starts as a good project, so its beginning gives no ground for refusal.
    Write(path, Bytes(FixturePath("orx-corpus/coax-1.4.orx")));
    // 0x7FFFFF00 is 2147483392 bytes, 256 below 2 to the power of 31, so the length still fits a
    // signed 32-bit number.
    std::filesystem::resize_file(path, 0x7FFFFF00u);
    // Reported like a file that cannot be opened, not as a damaged one, and the open project
    // stays.
    EXPECT_EQ(doc.ReadProjectFile(path.c_str()), COrvantaDocData::readNotOpened);
    EXPECT_EQ(doc.ProjectData().GetCheckSum(), check);
    EXPECT_TRUE(doc.HasGeometry());
    EXPECT_EQ(std::filesystem::file_size(path), 0x7FFFFF00u);
#else
    // Skipped and not passed, so the test log shows that nothing was checked on this platform.
    GTEST_SKIP() << "a 64-bit process may hold the file";
#endif
}
