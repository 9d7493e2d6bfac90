/*
 * Holds the project with its solver, meshes and plots, and moves it to and from disk. Reading
 * takes the file into memory, tries it in a scratch project and only then replaces the open one;
 * the solver then loads stored results if the host asks for them. Writing checks the geometry,
 * stores through an archive, commits the file and saves the results of a solved project beside it.
 * Messages go through the host, which is the document's own default until SetHost supplies
 * another. ClearContents resets the edit, display and solve states together, so a load sets its
 * own state after that call.
 */
#include "OrvantaDocData.h"

#include "OrvantaResource.h"
#include "SaveFile.h"

#include "FEMInterfaceDocumentVersion.h"
#include "FEMInterfaceProjectCheck.h"
#include "FEMInterfaceTreeData.h"
#include "Soltrane.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

// The message that names why a project file could not be written.
UINT SaveFailureMessage(LPCTSTR lpszPathName, int cause)
{
    // Tested before the cause, because Windows reports opening a folder as access denied, which
    // would give the less precise message.
    if (CFile::IsFolder(lpszPathName))
        return IDS_SAVE_TARGET_IS_FOLDER;
    switch (cause)
    {
    case CFileException::accessDenied:
    case CFileException::sharingViolation:
    case CFileException::lockViolation:
        return IDS_SAVE_ACCESS_DENIED;
    case CFileException::diskFull:
    case CFileException::directoryFull:
        return IDS_SAVE_DISK_FULL;
    case CFileException::fileNotFound:
    case CFileException::badPath:
        return IDS_SAVE_NO_FOLDER;
    default:
        return IDS_SAVE_FAILED;
    }
}

// The whole file in memory; FALSE when it cannot be opened or read (a file larger than
// the memory available included).
// Whether the results database beside a project is missing (never written), as opposed
// to one that is there and cannot be opened.
bool DatabaseMissing(LPCTSTR lpszProjectPath)
{
    CString path(lpszProjectPath);
    const int dot = path.ReverseFind('.');
    const int separator = std::max(path.ReverseFind('\\'), std::max(path.ReverseFind('/'), path.ReverseFind(':')));
    // The dot starts an extension only behind the last separator: C:\a.b\model becomes
    // C:\a.b\model.orz, and C:\a.b\model.orx gives the same name. With neither present both
    // positions are -1 and the name is only appended to.
    if (dot > separator)
        path = path.Left(dot);
    path += ".orz";
    CFile file;
    CFileException error;
    if (file.Open(path, CFile::modeRead | CFile::shareDenyNone, &error))
        return false;
    // Any other cause, such as a sharing violation or a bad path, does not count as missing.
    return error.m_cause == CFileException::fileNotFound;
}

// Puts the contents in memory so that ReadProjectFile can try the body and then load it from the
// same bytes, without opening the file twice.
BOOL ReadWholeFile(LPCTSTR lpszPathName, std::vector<BYTE>& bytes)
{
    CFile file;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    try
    {
        const DWORD length = file.GetLength();
        bytes.resize(length);
        UINT done = 0;
        while (done < length)
        {
            // A read may return less than was asked for, so each one continues behind the bytes
            // already held; 0 means the end was reached early.
            const UINT got = file.Read(bytes.data() + done, length - done);
            if (got == 0)
                break;
            done += got;
        }
        // Drops the unfilled tail if the file turned out shorter than its reported length.
        bytes.resize(done);
        file.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        // Abort closes the file without throwing, which matters inside a handler.
        file.Abort();
        return FALSE;
    }
    catch (const std::exception&)
    {
        // No room for the file (std::bad_alloc, or std::length_error beyond a vector's size).
        std::vector<BYTE>().swap(bytes);
        file.Abort();
        return FALSE;
    }
    return TRUE;
}

// Results of TryBody.
enum
{
    bodySound = 0,
    bodyRefused = 1,    // a version outside the accepted range
    bodyUnreadable = 2, // the archive could not be read
    bodyDamaged = 3     // read, but not what the program writes (fault says what) or trailing bytes
};

// Reads a body into a scratch project (which checks what it holds).
int TryBody(std::vector<BYTE>& bytes, CString& version, int& fault)
{
    fault = CFEMInterfaceProjectCheck::checkSound;
    std::unique_ptr<CFEMInterfaceProjectData> scratch(new CFEMInterfaceProjectData);
    scratch->m_strVersion = ORX_VERSION_1_4;
    CMemFile memory(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&memory, CArchive::load, 4096);
    BOOL bTrailing = FALSE;
    try
    {
        scratch->Serialize(ar);
        // The body is the file's only content.
        bTrailing = !ar.IsBufferEmpty() || memory.GetPosition() != memory.GetLength();
        ar.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        ar.Abort();
        // The scratch project's check result tells the two failures apart: still sound means the
        // archive itself failed, anything else means the check rejected what was read.
        fault = scratch->m_nCheckResult;
        return fault == CFEMInterfaceProjectCheck::checkSound ? bodyUnreadable : bodyDamaged;
    }
    catch (const std::bad_alloc&)
    {
        ar.Abort();
        return bodyUnreadable;
    }
    version = scratch->m_strVersion;
    // A refused body is refused for its version; a text that is no version at all is damage.
    if (scratch->m_nLoadStatus == 1)
        return std::strncmp(version, "ORX ", 4) == 0 ? bodyRefused : bodyUnreadable;
    if (scratch->m_nLoadStatus != 0)
        return bodyUnreadable;
    // Trailing bytes give bodyDamaged while fault stays checkSound, so a caller cannot rely on
    // fault alone.
    return bTrailing ? bodyDamaged : bodySound;
}

} // namespace

COrvantaDocData::COrvantaDocData()
    : m_pSoltrane(new CSoltrane),
      m_nReadFault(0),
      m_defaultHost(*this),
      m_pHost(&m_defaultHost)
{
    ResetSwitches();
}

// The host is switched first because ClearContents calls its ClearLegend. The saved records need
// their own call, as ClearContents does not touch them.
COrvantaDocData::~COrvantaDocData()
{
    // The owner's host is gone by now.
    m_pHost = &m_defaultHost;
    delete m_pSoltrane;
    m_pSoltrane = nullptr;
    ClearContents(0, 0, 0);
    FreeSavedRecords();
}

void COrvantaDocData::SetHost(IOrvantaDocHost* pHost)
{
    // Null selects the built-in host, so the other methods use m_pHost without a null test.
    m_pHost = pHost ? pHost : &m_defaultHost;
}

void COrvantaDocData::ResetSwitches()
{
    m_editState.Reset();
    m_displaySwitches.Reset();
    m_solveState.Reset();
}

// The three keep flags reach only the project data. Meshes, plots, marks, report approvals and
// switches are dropped whatever the flags say, so a caller that keeps the geometry must still
// rebuild the preview mesh.
void COrvantaDocData::ClearContents(int keepGeometry, int keepSettings, int keepUnits)
{
    m_projectData.ClearAllData(keepGeometry, keepSettings, keepUnits);
    m_contourPlot.DeleteAllData();
    m_surfacePlot.DeleteAllData();
    m_fieldLines.ClearData();
    m_linePlot.ClearData();
    m_mesh.ClearData();
    m_previewMesh.ClearData();
    m_markedBoundaries.clear();
    m_unassignedSubdomains.clear();
    m_refinedElements.clear();
    m_approvedReportFiles.clear();
    m_solverReport = CFEMInterfaceSolverReportData();
    ResetSwitches();
    m_pHost->ClearLegend();
}

void COrvantaDocData::UpdatePreviewMesh()
{
    m_previewMesh.ClearData();
    if (m_pSoltrane)
        m_pSoltrane->PrecreateMesh(&m_projectData.m_InputData, &m_previewMesh);
    // The units in force now are recorded along with the preview mesh, separately from the global
    // units, which can change later.
    m_projectData.m_PreviewUnitsData = m_projectData.m_GlobalUnitsData.ConvertToSoltraneData();
}

void COrvantaDocData::FreeSavedRecords()
{
    for (CFEMInterfaceBoundCondData* record : m_savedBoundaries)
        delete record;
    for (CFEMInterfaceSubdomainData* record : m_savedSubdomains)
        delete record;
    // The records are owned here and deleted above; emptying the lists leaves no dangling
    // pointers, so a second call deletes nothing.
    m_savedBoundaries.clear();
    m_savedSubdomains.clear();
    m_savedSegmentCurves.clear();
    m_savedSegmentShapes.clear();
}

BOOL COrvantaDocData::HasNodesAndSegments() const
{
    return !m_projectData.m_InputData.NodeList.empty() && !m_projectData.m_InputData.SegmentList.empty();
}

BOOL COrvantaDocData::HasGeometry() const
{
    // Saving asks only for nodes and segments, so a drawing without curves can be saved although
    // the commands that need HasGeometry stay disabled.
    return HasNodesAndSegments() && !m_projectData.m_InputData.CurveList.empty();
}

void COrvantaDocData::SerializeContents(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Success is reported here only for callers that bring their own archive; WriteProjectFile
        // calls StoreContents directly and reports after the commit.
        if (StoreContents(ar))
            ReportProjectSaved();
    }
    else
    {
        LoadContents(ar);
    }
}

BOOL COrvantaDocData::StoreContents(CArchive& ar)
{
    if (!HasNodesAndSegments())
    {
        m_pHost->ShowMessage(IDS_SAVE_NO_GEOMETRY);
        return FALSE;
    }
    // Version and save time are set before Serialize so that they go into the file being written.
    m_projectData.m_strVersion = ORX_VERSION_1_4;
    m_projectData.m_ProjectPropertyData.m_SaveTime = CFEMInterfaceProjectPropertyData::CurrentTime();
    m_projectData.Serialize(ar);
    return TRUE;
}

void COrvantaDocData::ReportProjectSaved()
{
    m_pHost->AddOutputMessage(m_editState.IsEditingGeometry() ? IDS_SAVED_WHILE_EDITING : IDS_PROJECT_SAVED, 3, 1);
}

// Load status 0 completes the load, 1 is left for ReadProjectFile to report as a refused version,
// and a higher one throws, which ReadProjectFile turns into the damaged file message.
void COrvantaDocData::LoadContents(CArchive& ar)
{
    ClearContents(0, 0, 0);
    if (m_editState.IsFrameReady())
        m_pHost->UpdateProjectTree(0);
    m_editState.MarkOpenedDocument();
    m_projectData.m_strVersion = ORX_VERSION_1_4;
    m_projectData.Serialize(ar);
    if (m_projectData.m_nLoadStatus == 0)
    {
        UpdatePreviewMesh();
        m_solveState.DropSolution();
        m_solveState.MarkDisplayStale();
        m_solveState.PlotsRebuilt();
        if (m_pHost->GetLoadResults() == 1)
        {
            // The solver needs the loaded project's check value before LoadFromDB, since stored
            // results belong to one state of the project.
            m_pSoltrane->SetCheckSum(m_projectData.GetCheckSum());
            m_solveState.SetResultsLoadStatus(m_pSoltrane->LoadFromDB());
            if (m_solveState.GetResultsLoadStatus() == 0)
            {
                const unsigned state = m_pSoltrane->GetProblemState();
                m_solveState.TakeStoredState(static_cast<int>(state));
                // Bit 0 of the stored state stands for a mesh: state 3 fetches it, state 2 does
                // not. The mesh units come from the solver, not from the project's current units.
                if (state & 1)
                {
                    m_mesh.ClearData();
                    m_pSoltrane->GetMesh(&m_mesh);
                    m_projectData.m_MeshUnitsData = m_pSoltrane->GetGlobalUnits();
                    m_solveState.MarkDisplayStale();
                }
                // The stored settings' plots are shown as after a solve.
                if (m_solveState.IsSolved())
                    RebuildShownPlots();
            }
        }
        m_pHost->OnModelChanged();
    }
    else if (m_projectData.m_nLoadStatus > 1)
    {
        AfxThrowArchiveException(CArchiveException::badIndex);
    }
}

int COrvantaDocData::ReadProjectFile(LPCTSTR lpszPathName)
{
    m_nReadFault = CFEMInterfaceProjectCheck::checkSound;
    std::vector<BYTE> bytes;
    if (!ReadWholeFile(lpszPathName, bytes))
        return readNotOpened;
    // An empty or damaged file changes nothing: the open project stays.
    CString version;
    // A refused version passes this test and goes on to the real load, which clears the open
    // project and leaves the load status and version text for the message below.
    const int tried = bytes.empty() ? bodyUnreadable : TryBody(bytes, version, m_nReadFault);
    if (tried == bodyUnreadable || tried == bodyDamaged)
    {
        ShowDamagedFile(lpszPathName);
        return readFailed;
    }

    // The new problem and its name must be set before SerializeContents, because LoadContents may
    // already read the results database through this solver.
    m_pSoltrane->CreateNewProblem(&m_projectData.m_InputData);
    m_pSoltrane->SetProjectName(lpszPathName);
    CMemFile memory(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&memory, CArchive::load, 4096);
    try
    {
        SerializeContents(ar);
        ar.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        ar.Abort();
        ClearContents(0, 0, 0);
        ShowDamagedFile(lpszPathName);
        return readFailed;
    }
    if (m_projectData.m_nLoadStatus == 1)
    {
        m_pHost->ShowMessage(CString(m_projectData.m_strVersion) < ORX_VERSION_1_4 ? IDS_VERSION_TOO_OLD : IDS_VERSION_TOO_NEW);
        return readRefused;
    }
    // A project that never had results: nothing to read, nothing went wrong.
    if (m_solveState.GetResultsLoadStatus() == 1 && DatabaseMissing(lpszPathName))
        m_solveState.SetResultsLoadStatus(resultsNotStored);
    // Set only after a full load, so a refused or damaged file does not become the document's
    // path.
    m_strPathName = lpszPathName;
    return readDone;
}

void COrvantaDocData::ShowDamagedFile(LPCTSTR lpszPathName)
{
    CString text;
    text.Format(m_pHost->LoadText(IDS_PROJECT_DAMAGED), lpszPathName);
    m_pHost->ShowMessageText(text);
}

int COrvantaDocData::WriteProjectFile(LPCTSTR lpszPathName)
{
    // Refused before any file is opened: the file on disk stays as it is.
    if (!HasNodesAndSegments())
    {
        m_pHost->ShowMessage(IDS_SAVE_NO_GEOMETRY);
        return writeNoGeometry;
    }
    CSaveFile file;
    CFileException error;
    int cause = CFileException::none;
    if (!file.Create(lpszPathName, &error))
    {
        cause = error.m_cause;
    }
    else
    {
        CArchive ar(&file, CArchive::store, 4096);
        try
        {
            StoreContents(ar);
            // Closing the archive flushes its buffer into the file, so it must come before Commit
            // or the end of the project would be missing.
            ar.Close();
            file.Commit();
        }
        catch (CException* e)
        {
            // Only a file exception carries a cause; others become generic, which
            // SaveFailureMessage answers with IDS_SAVE_FAILED. The cause is copied before Delete
            // frees the exception.
            CFileException* fileError = dynamic_cast<CFileException*>(e);
            cause = fileError ? fileError->m_cause : CFileException::generic;
            e->Delete();
            // The archive is aborted first so that its destructor does not flush into the file
            // discarded next.
            ar.Abort();
            file.Discard();
        }
    }
    if (cause == CFileException::none)
    {
        m_strPathName = lpszPathName;
        ReportProjectSaved();
        // The results go beside the saved project with its check value, so that
        // reopening it finds them (an untitled project's solve had nowhere to go).
        if (m_solveState.IsSolved() && !m_editState.IsEditingGeometry() && m_pHost->GetSaveResults() == 1)
            SaveResultsToDatabase(lpszPathName);
        // The project counts as written even if saving the results failed; that failure only shows
        // in the output messages.
        return writeDone;
    }
    m_pHost->ShowMessage(SaveFailureMessage(lpszPathName, cause));
    return writeFailed;
}

int COrvantaDocData::SaveResultsToDatabase(LPCTSTR lpszPathName)
{
    // Name and check value are set anew because the project may have been saved under another path
    // or changed since the solver last received them.
    m_pSoltrane->SetProjectName(lpszPathName);
    m_pSoltrane->SetCheckSum(m_projectData.GetCheckSum());
    const int status = m_pSoltrane->SaveToDB();
    // Indexed by status - 1, so the order must follow the solver's codes: status 2 gives
    // IDS_DB_NO_SPACE.
    static const UINT failures[] = {IDS_DB_NO_PATH, IDS_DB_NO_SPACE, IDS_DB_NOT_WRITTEN3, IDS_DB_NO_HEADER};
    if (status == 0)
    {
        m_pHost->AddOutputMessage(IDS_DB_SAVED, 10, 1);
    }
    else if (status >= 1 && status <= 4)
    {
        m_pHost->AddOutputMessage(failures[status - 1], 11, 1);
        m_pHost->AddOutputMessage(IDS_DB_NOT_SAVED, 11, 1);
    }
    return status == 0 ? 1 : 0;
}

void COrvantaDocData::ReportOpenedDocument(int loadResults)
{
    m_pHost->AddOutputMessage(IDS_PROJECT_OPENED, 2, 1);
    if (loadResults != 1)
        return;
    const int status = m_solveState.GetResultsLoadStatus();
    if (status == 0)
    {
        m_pHost->AddOutputMessage(IDS_DB_LOADED, 10, 1);
    }
    else if (status >= 1 && status <= 8)
    {
        // Relies on consecutive message numbers from IDS_DB_CHECKSUM on: status 2 gives that
        // message itself, status 8 the one six further.
        m_pHost->AddOutputMessage(status == 1 ? IDS_DB_NO_PATH : IDS_DB_CHECKSUM + (status - 2), 11, 1);
        m_pHost->AddOutputMessage(IDS_DB_NOT_LOADED, 11, 1);
    }
    else if (status >= 9)
    {
        // A damaged section (10 k + e), task block (130 + e) or content that is not sound (9,
        // reported as a value not accepted) was not read either: its section code's line.
        const int code = status == 9 ? 7 : status >= 130 ? status - 130 : status % 10;
        // Status 45 has code 5 and gives IDS_DB_CHECKSUM + 3; status 133 has code 3 and gives + 1.
        // Status 9 counts as code 7, and a code outside 3 to 7 takes the same + 5 message.
        m_pHost->AddOutputMessage(code >= 3 && code <= 7 ? IDS_DB_CHECKSUM + (code - 2) : IDS_DB_CHECKSUM + 5, 11, 1);
        m_pHost->AddOutputMessage(IDS_DB_NOT_LOADED, 11, 1);
    }
}

// Type 0 marks all four branches for updating and 1 to 4 just one, but the lists are filled for
// every type.
void COrvantaDocData::FillTreeData(CFEMInterfaceTreeData& tree, int type)
{
    tree.m_nUpdateBounds = type == 0 || type == 1;
    tree.m_nUpdateSubdomains = type == 0 || type == 2;
    tree.m_nUpdateMaterials = type == 0 || type == 3;
    tree.m_nUpdateMeshSizes = type == 0 || type == 4;
    CFEMInterfaceProjectData& project = m_projectData;
    tree.m_NamedBoundCondData = project.m_NamedBoundCondData;
    tree.m_NamedSubdomainData = project.m_NamedSubdomainData;
    tree.m_MaterialData = project.m_MaterialData;
    // The tree gets pointers to the project's own mesh size records, so it must not be used after
    // those records are gone.
    tree.m_MeshSizeData.clear();
    for (CFEMInterfaceMeshSizeData& record : project.m_MeshPropertyData.m_MeshSizeData)
        tree.m_MeshSizeData.push_back(&record);
    // Runs parallel to the named list, one flag per entry and 0 for a null one, so that an index
    // fits both: with A and B named and only B assigned, the flags are 0, 1.
    tree.m_NamedBoundCondUsed.clear();
    for (CFEMInterfaceBoundCondData* named : project.m_NamedBoundCondData)
    {
        int used = 0;
        for (CFEMInterfaceBoundCondData* entry : project.m_BoundCondData)
            if (named && entry && entry->m_strLabel == named->m_strLabel)
            {
                used = 1;
                break;
            }
        tree.m_NamedBoundCondUsed.push_back(used);
    }
    tree.m_NamedSubdomainUsed.clear();
    for (CFEMInterfaceSubdomainData* named : project.m_NamedSubdomainData)
    {
        int used = 0;
        // Use is decided by an equal label, not by the same pointer, as for the boundaries; a
        // renamed record therefore counts as unused until its assignments carry the new label.
        for (CFEMInterfaceSubdomainData* entry : project.m_SubdomainData)
            if (named && entry && entry->m_strLabel == named->m_strLabel)
            {
                used = 1;
                break;
            }
        tree.m_NamedSubdomainUsed.push_back(used);
    }
}
