/*
 * Answers the document's host calls when there is no frame, view or user. Notices, warnings and
 * view requests are dropped, and questions are answered with 0. The calls that carry real content
 * go to the string resources or back to the document given to the constructor, which is held by
 * reference and must outlive the host. GetDocumentPath is the base for both the title and the
 * results database, so a derived host that overrides it redirects both.
 */
#include "OrvantaDocDefaultHost.h"

#include "OrvantaDocData.h"

#include <string>

COrvantaDocDefaultHost::COrvantaDocDefaultHost(COrvantaDocData& document) : m_document(document)
{
}

void COrvantaDocDefaultHost::AddOutputMessage(UINT, int, int)
{
}

void COrvantaDocDefaultHost::AddOutputText(LPCSTR, int, int)
{
}

void COrvantaDocDefaultHost::ShowMessage(UINT)
{
}

void COrvantaDocDefaultHost::ShowMessageText(LPCSTR)
{
}

CString COrvantaDocDefaultHost::LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

int COrvantaDocDefaultHost::AskQuestion(UINT)
{
    // Callers take 0 as a refusal: EditGeometry then keeps the existing mesh and result, and
    // ApplyGeometry returns before it clears the model.
    return 0;
}

void COrvantaDocDefaultHost::ShowWarning(UINT)
{
}

void COrvantaDocDefaultHost::SwitchView(int)
{
}

void COrvantaDocDefaultHost::ZoomToMarked(int)
{
}

void COrvantaDocDefaultHost::UpdateViews()
{
}

void COrvantaDocDefaultHost::ShowSolveHint()
{
}

void COrvantaDocDefaultHost::OnModelChanged()
{
}

void COrvantaDocDefaultHost::UpdateProjectTree(int)
{
}

void COrvantaDocDefaultHost::RedrawFieldView(int)
{
}

void COrvantaDocDefaultHost::UpdateMaterialLegend()
{
}

void COrvantaDocDefaultHost::ClearLegend()
{
}

void COrvantaDocDefaultHost::UpdatePotentialLegend()
{
}

void COrvantaDocDefaultHost::SetPlotLegend(int, const CFEMInterfacePlotPropertyData&, double, double)
{
}

void COrvantaDocDefaultHost::ShowPlotView(int, int)
{
}

void COrvantaDocDefaultHost::ShowWaitCursor(int)
{
}

int COrvantaDocDefaultHost::GetCurrentView() const
{
    return viewField;
}

void COrvantaDocDefaultHost::ShowLegendPane(int)
{
}

void COrvantaDocDefaultHost::RedrawMeshView()
{
}

void COrvantaDocDefaultHost::ShowLinePlotView()
{
}

void COrvantaDocDefaultHost::RedrawActiveLinePlot()
{
}

void COrvantaDocDefaultHost::SetCaptionText(LPCSTR)
{
}

void COrvantaDocDefaultHost::OpenGeometryEditor(CFEMInputData&)
{
}

int COrvantaDocDefaultHost::IsGeometryEditorActive() const
{
    // With 0, ApplyGeometry skips the branch that clears the model, so the empty
    // TakeGeometryEditorDrawing cannot leave it without a drawing.
    return 0;
}

void COrvantaDocDefaultHost::TakeGeometryEditorDrawing(CFEMInputData&, std::vector<int>&)
{
}

void COrvantaDocDefaultHost::ReturnToGeometryEditor(CFEMInputData&, const std::vector<int>&)
{
}

void COrvantaDocDefaultHost::BeginProgress(CFEMSolverProgressData*)
{
}

void COrvantaDocDefaultHost::EndProgress()
{
}

void COrvantaDocDefaultHost::SolveFinishedBeep()
{
}

int COrvantaDocDefaultHost::AskSolveBeforePlots()
{
    return 0;
}

int COrvantaDocDefaultHost::AskReplaceFile(LPCSTR)
{
    return 0;
}

void COrvantaDocDefaultHost::SetDocumentModified()
{
}

void COrvantaDocDefaultHost::MarkModified()
{
}

int COrvantaDocDefaultHost::IsDocumentModified() const
{
    // Solve stores results only for an unmodified project, so with this answer the path alone
    // decides whether StoreResults is called.
    return 0;
}

CString COrvantaDocDefaultHost::GetDocumentPath() const
{
    return m_document.GetProjectPath();
}

CString COrvantaDocDefaultHost::GetDocumentTitle() const
{
    const std::string path = static_cast<LPCSTR>(GetDocumentPath());
    // Either separator ends the folder part: in "work/coil.dat" the slash is at 4 and the title
    // starts at 5, "coil.dat". A path without a separator is the title itself, and an empty path
    // gives an empty title.
    const size_t slash = path.find_last_of("\\/");
    return (slash == std::string::npos ? path : path.substr(slash + 1)).c_str();
}

CString COrvantaDocDefaultHost::GetProgramFolder() const
{
    return CString();
}

int COrvantaDocDefaultHost::GetSaveResults() const
{
    return 1;
}

int COrvantaDocDefaultHost::StoreResults()
{
    return m_document.SaveResultsToDatabase(GetDocumentPath());
}

int COrvantaDocDefaultHost::GetLoadResults() const
{
    return 1;
}

CFEMInterfaceGeometryData* COrvantaDocDefaultHost::GetGeometrySettings()
{
    return nullptr;
}
