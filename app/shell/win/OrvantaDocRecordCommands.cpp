/*
 * Opens the dialogs and sheets that edit boundaries, subdomains, materials and mesh sizes, and
 * carries accepted values into the project data. An edit fills pages from the project, runs them
 * modally and, after acceptance, marks the document modified and resets the results where the
 * change affects them. The sheets for marked items take their selection from number lists held in
 * the document and empty those lists when they finish. Sheets for a single tree record work
 * through the record's pointer, so they have no list to copy back. Task type 2 selects the
 * magnetostatic page and any other type the electrostatic one.
 */
#include "OrvantaDocRecordCommands.h"

#include "OrvantaApp.h"
#include "OrvantaCommandState.h"
#include "OrvantaDocData.h"
#include "OrvantaDocWindowHost.h"
#include "OrvantaResource.h"
#include "orvanta/RecordsResource.h"

#include "FEMInterfaceBoundCommonPropPage.h"
#include "FEMInterfaceBoundGroupDlg.h"
#include "FEMInterfaceBoundPropertyESPropPage.h"
#include "FEMInterfaceBoundPropertyMSPropPage.h"
#include "FEMInterfaceBoundTreeESPropPage.h"
#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceMaterialExportPropPage.h"
#include "FEMInterfaceMaterialLibraryPropPage.h"
#include "FEMInterfaceMaterialPropertyDlg.h"
#include "FEMInterfaceMeshSizeData.h"
#include "FEMInterfaceMeshSizeFunctionDlg.h"
#include "FEMInterfacePropertySheet.h"
#include "FEMInterfaceSubdomainCommonPropPage.h"
#include "FEMInterfaceSubdomainData.h"
#include "FEMInterfaceSubdomainPropertyESPropPage.h"
#include "FEMInterfaceSubdomainPropertyMSPropPage.h"
#include "FEMInterfaceSubdomainTreeESPropPage.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"

#include <utility>
#include <vector>

namespace {

// The entries of the marked numbers (1-based positions), in the order of the marks.
template <class T>
std::vector<T*> MarkedEntries(const std::vector<T*>& entries, const std::vector<int>& marks)
{
    // Numbers out of range and null entries are dropped, while a repeated mark yields its entry
    // twice. With three entries, the marks 3, 0, 5, 1 give the third entry and then the first.
    std::vector<T*> marked;
    for (int number : marks)
        if (number >= 1 && number <= static_cast<int>(entries.size()) && entries[number - 1])
            marked.push_back(entries[number - 1]);
    return marked;
}

// Leaves out pExcept by pointer, so a material being edited does not meet its own name among the
// taken ones. Pass null to get every name.
std::vector<CString> MaterialNames(const std::vector<CFEMInterfaceMaterialData*>& materials,
                                   const CFEMInterfaceMaterialData* pExcept)
{
    std::vector<CString> names;
    for (const CFEMInterfaceMaterialData* material : materials)
        if (material && material != pExcept)
            names.push_back(material->m_strName);
    return names;
}

// Works for any record type with an m_strLabel; null records are skipped, so positions in the
// result need not match those in the list.
template <class T>
std::vector<CString> Labels(const std::vector<T*>& records)
{
    std::vector<CString> names;
    for (const T* record : records)
        if (record)
            names.push_back(record->m_strLabel);
    return names;
}

// Names and properties of a material list, to see whether a sheet changed it.
std::vector<std::pair<CString, std::vector<double>>> MaterialState(
    const std::vector<CFEMInterfaceMaterialData*>& materials)
{
    // The values are copied rather than pointed to, so a snapshot stays valid when materials are
    // later changed or deleted. Order counts in the comparison: the same materials in another
    // order are a different state.
    std::vector<std::pair<CString, std::vector<double>>> state;
    for (const CFEMInterfaceMaterialData* m : materials)
        if (m)
            state.emplace_back(m->m_strName, std::vector<double>{m->m_dEps, m->m_dMu, m->m_dSigma, m->m_dLambda});
    return state;
}


// A new material from the material dialog, or null after Cancel.
CFEMInterfaceMaterialData* AskNewMaterial(CWnd* pParent, const std::vector<CFEMInterfaceMaterialData*>& existing)
{
    CFEMInterfaceMaterialPropertyDlg dialog(pParent);
    dialog.m_ExistingNames = MaterialNames(existing, nullptr);
    if (dialog.DoModal() != IDOK)
        return nullptr;
    // The caller receives a raw pointer and must put it in a list that keeps it, as both callers
    // do.
    return new CFEMInterfaceMaterialData(dialog.m_strName, dialog.m_dEps, dialog.m_dMu, dialog.m_dSigma,
                                         dialog.m_dLambda);
}

// Runs a record sheet without Apply: the page of the task kind, then the common page if
// any. True after OK when the shown page reports a change.
template <class Electrostatic, class Magnetostatic>
bool RunRecordSheet(CWnd* pParent, const CString& caption, bool magnetic, Electrostatic& electrostatic,
                    Magnetostatic& magnetostatic, CPropertyPage* pCommon)
{
    // Both task pages are built by the caller, but one alone is added, and it is also the one
    // asked for changes. The caller must read its results from that same page.
    CFEMInterfacePropertySheet sheet(caption, pParent);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    if (magnetic)
        sheet.AddPage(&magnetostatic);
    else
        sheet.AddPage(&electrostatic);
    if (pCommon)
        sheet.AddPage(pCommon);
    // IsModified is asked only after OK, so Cancel gives false whatever was typed.
    return sheet.DoModal() == IDOK && (magnetic ? magnetostatic.IsModified() : electrostatic.IsModified());
}

} // namespace

// The references are stored as they are; document and host have to live at least as long as this
// object.
COrvantaDocRecordCommands::COrvantaDocRecordCommands(COrvantaDocData& document, COrvantaDocWindowHost& host)
    : m_document(document), m_host(host)
{
}

// Edits the records behind the marked boundaries in one sheet. The marks are used up by the call:
// they are cleared after OK, after Cancel and when none of them led to a record.
void COrvantaDocRecordCommands::EditBoundaryProperties()
{
    if (m_document.MarkedBoundaries().empty())
        return;
    CFEMInterfaceProjectData& project = m_document.ProjectData();
    // The entries are pointers to the project's own records, not copies.
    const std::vector<CFEMInterfaceBoundCondData*> entries =
        MarkedEntries(project.m_BoundCondData, m_document.MarkedBoundaries());
    if (!entries.empty())
    {
        CFEMInterfaceBoundPropertyESPropPage electrostatic;
        CFEMInterfaceBoundPropertyMSPropPage magnetostatic;
        // The magnetostatic page is cast to the electrostatic type, from which it derives, because
        // a braced list in a range-for needs elements of one type. Both pages are filled the same
        // way, whichever is shown.
        for (CFEMInterfaceBoundPropertyESPropPage* page :
             {&electrostatic, static_cast<CFEMInterfaceBoundPropertyESPropPage*>(&magnetostatic)})
        {
            page->m_units = project.m_GlobalUnitsData;
            page->m_NamedBounds = project.m_NamedBoundCondData;
            page->m_SelectedBounds = entries;
        }
        CFEMInterfaceBoundCommonPropPage common;
        common.m_units = project.m_GlobalUnitsData;
        common.m_SelectedBounds = entries;
        common.m_nTaskType = project.m_TaskData.m_nTaskType;
        const std::vector<CFEMSegment*>& segments = project.m_InputData.SegmentList;
        // The common page gets the end points of the first marked segment alone, even when several
        // are marked. Marks count from 1, so mark 1 reads segments[0]. If the segment or one of
        // its points is missing, the page keeps its own initial coordinates.
        const int first = m_document.MarkedBoundaries().front();
        if (first >= 1 && first <= static_cast<int>(segments.size()) && segments[first - 1])
        {
            const CFEMSegment* segment = segments[first - 1];
            if (segment->GetStartPoint() && segment->GetEndPoint())
            {
                common.m_dStartX = segment->GetStartPoint()->GetX();
                common.m_dStartY = segment->GetStartPoint()->GetY();
                common.m_dEndX = segment->GetEndPoint()->GetX();
                common.m_dEndY = segment->GetEndPoint()->GetY();
            }
        }
        const bool magnetic = project.m_TaskData.m_nTaskType == 2;
        const CString caption = m_host.LoadText(IDS_RECORDS_BOUNDARIES_CAPTION);
        if (RunRecordSheet(m_host.GetDialogParent(), caption, magnetic, electrostatic, magnetostatic, &common))
        {
            m_host.MarkModified();
            // Take the list from the page that was shown; the other page still holds the list as
            // it was before the sheet opened. The document is told afterwards, so that it works
            // with the new list.
            project.m_NamedBoundCondData = magnetic ? magnetostatic.m_NamedBounds : electrostatic.m_NamedBounds;
            m_document.OnBoundariesChanged();
            m_host.UpdateProjectTree(1);
            m_document.ResetResults();
        }
    }
    // Clear the marks before redrawing, or the view would be drawn with the old selection still in
    // place.
    m_document.MarkedBoundaries().clear();
    m_document.RefinedElements().clear();
    m_host.RedrawFieldView(0);
}

// The counterpart of EditBoundaryProperties for subdomains; the selection comes from
// UnassignedSubdomains, whose numbers are 1-based positions in m_SubdomainData.
void COrvantaDocRecordCommands::EditSubdomainProperties()
{
    if (m_document.UnassignedSubdomains().empty())
        return;
    CFEMInterfaceProjectData& project = m_document.ProjectData();
    const std::vector<CFEMInterfaceSubdomainData*> entries =
        MarkedEntries(project.m_SubdomainData, m_document.UnassignedSubdomains());
    if (!entries.empty())
    {
        CFEMInterfaceSubdomainPropertyESPropPage electrostatic;
        electrostatic.m_GlobalUnitsData = project.m_GlobalUnitsData;
        // The material list goes to the electrostatic page only; the magnetostatic page is given
        // none.
        electrostatic.m_Materials = project.m_MaterialData;
        electrostatic.m_NamedSubdomains = project.m_NamedSubdomainData;
        electrostatic.m_SelectedSubdomains = entries;
        CFEMInterfaceSubdomainPropertyMSPropPage magnetostatic;
        magnetostatic.m_GlobalUnitsData = project.m_GlobalUnitsData;
        magnetostatic.m_NamedSubdomains = project.m_NamedSubdomainData;
        magnetostatic.m_SelectedSubdomains = entries;
        CFEMInterfaceSubdomainCommonPropPage common;
        common.m_GlobalUnitsData = project.m_GlobalUnitsData;
        common.m_SelectedSubdomains = entries;
        common.m_nTaskType = project.m_TaskData.m_nTaskType;
        const bool magnetic = project.m_TaskData.m_nTaskType == 2;
        const CString caption = m_host.LoadText(IDS_RECORDS_SUBDOMAINS_CAPTION);
        if (RunRecordSheet(m_host.GetDialogParent(), caption, magnetic, electrostatic, magnetostatic, &common))
        {
            m_host.MarkModified();
            // As with boundaries, the named list must come from the shown page, and
            // OnSubdomainsChanged has to follow the assignment.
            project.m_NamedSubdomainData = magnetic ? magnetostatic.m_NamedSubdomains : electrostatic.m_NamedSubdomains;
            m_document.OnSubdomainsChanged();
            m_host.UpdateProjectTree(2);
            m_document.ResetResults();
        }
    }
    // Reached after Cancel as well, so the next command starts with no subdomain selected.
    m_document.UnassignedSubdomains().clear();
    m_document.RefinedElements().clear();
    m_host.RedrawFieldView(0);
}

// Asks for one boundary condition and a naming scheme for all marked boundaries, then leaves the
// assignment to the document. The marks are not cleared here.
void COrvantaDocRecordCommands::EditBoundaryGroup()
{
    if (m_document.MarkedBoundaries().empty())
        return;
    // The dialog takes a pointer to the units, so it is given a local copy and cannot alter the
    // project's. The named boundary list, in contrast, is passed as the project's own.
    CFEMInterfaceGlobalUnitsData units = m_document.ProjectData().m_GlobalUnitsData;
    CFEMInterfaceBoundGroupDlg dialog(m_host.GetDialogParent());
    dialog.m_pGlobalUnitsData = &units;
    dialog.m_pBoundCondData = &m_document.ProjectData().m_NamedBoundCondData;
    if (dialog.DoModal() != IDOK)
        return;
    m_document.AssignBoundaryGroup(dialog.m_nBoundCondType, dialog.m_strPrefix, dialog.m_nVariation, dialog.m_dValue1,
                        dialog.m_dValue2, dialog.m_dValue3, dialog.m_dValue4);
}

// Edits one named boundary in place: both pages hold pRecord itself, so after OK the document is
// only notified and nothing is copied back. There is no common page, hence the null passed to
// RunRecordSheet.
void COrvantaDocRecordCommands::EditBoundaryRecord(CFEMInterfaceBoundCondData* pRecord)
{
    if (!pRecord)
        return;
    CFEMInterfaceBoundTreeESPropPage electrostatic;
    electrostatic.m_units = m_document.ProjectData().m_GlobalUnitsData;
    electrostatic.m_pBoundData = pRecord;
    CFEMInterfaceBoundPropertyMSPropPage magnetostatic;
    magnetostatic.m_units = m_document.ProjectData().m_GlobalUnitsData;
    magnetostatic.m_pSingleRecord = pRecord;
    magnetostatic.m_nLabelMode = 0;
    // The caption names the record: a label of "b1" adds " <b1>" to the loaded text. It is built
    // before the sheet runs, so it shows the label as it was on opening.
    const CString caption = m_host.LoadText(IDS_RECORDS_BOUNDARY_CAPTION) + " <" + pRecord->m_strLabel + ">";
    const bool magnetic = m_document.ProjectData().m_TaskData.m_nTaskType == 2;
    if (RunRecordSheet(m_host.GetDialogParent(), caption, magnetic, electrostatic, magnetostatic, nullptr))
    {
        m_host.MarkModified();
        m_document.OnBoundariesChanged();
        m_document.ResetResults();
    }
    m_host.RedrawFieldView(0);
}

// Works like EditBoundaryRecord, for a named subdomain; the electrostatic page also gets the
// material list to choose from.
void COrvantaDocRecordCommands::EditSubdomainRecord(CFEMInterfaceSubdomainData* pRecord)
{
    if (!pRecord)
        return;
    CFEMInterfaceSubdomainTreeESPropPage electrostatic;
    electrostatic.m_GlobalUnitsData = m_document.ProjectData().m_GlobalUnitsData;
    electrostatic.m_pRecord = pRecord;
    electrostatic.m_Materials = m_document.ProjectData().m_MaterialData;
    CFEMInterfaceSubdomainPropertyMSPropPage magnetostatic;
    magnetostatic.m_GlobalUnitsData = m_document.ProjectData().m_GlobalUnitsData;
    magnetostatic.m_pSingleRecord = pRecord;
    const CString caption = m_host.LoadText(IDS_RECORDS_SUBDOMAIN_CAPTION) + " <" + pRecord->m_strLabel + ">";
    const bool magnetic = m_document.ProjectData().m_TaskData.m_nTaskType == 2;
    if (RunRecordSheet(m_host.GetDialogParent(), caption, magnetic, electrostatic, magnetostatic, nullptr))
    {
        m_host.MarkModified();
        // OnSubdomainsChanged comes before the results are reset, and the view is redrawn last so
        // that it shows both effects.
        m_document.OnSubdomainsChanged();
        m_document.ResetResults();
    }
    m_host.RedrawFieldView(0);
}

// The dialog works on copies of the fields, so Cancel leaves the material untouched. Storing the
// values is left to ApplyMaterialValues.
void COrvantaDocRecordCommands::EditMaterialRecord(CFEMInterfaceMaterialData* pMaterial)
{
    if (!pMaterial)
        return;
    CFEMInterfaceMaterialPropertyDlg dialog(m_host.GetDialogParent());
    dialog.m_ExistingNames = MaterialNames(m_document.ProjectData().m_MaterialData, pMaterial);
    dialog.m_strName = pMaterial->m_strName;
    dialog.m_dEps = pMaterial->m_dEps;
    dialog.m_dMu = pMaterial->m_dMu;
    dialog.m_dSigma = pMaterial->m_dSigma;
    dialog.m_dLambda = pMaterial->m_dLambda;
    if (dialog.DoModal() != IDOK)
        return;
    // The order is fixed: Eps, Mu, Sigma, Lambda. All four are doubles, so a swap would compile
    // without a warning.
    const double values[4] = {dialog.m_dEps, dialog.m_dMu, dialog.m_dSigma, dialog.m_dLambda};
    m_document.ApplyMaterialValues(pMaterial, dialog.m_strName, values);
}

// pRecord must point into the project's own m_MeshSizeData. The list holds records by value and
// the record is recognised by its address, so a copy passed here would find its own name among the
// taken ones.
void COrvantaDocRecordCommands::EditMeshSizeRecord(CFEMInterfaceMeshSizeData* pRecord)
{
    if (!pRecord)
        return;
    CFEMInterfaceMeshSizeFunctionDlg dialog(m_host.GetDialogParent());
    for (const CFEMInterfaceMeshSizeData& size : m_document.ProjectData().m_MeshPropertyData.m_MeshSizeData)
        if (&size != pRecord)
            dialog.m_ExistingNames.push_back(size.m_strName);
    dialog.m_BoundNames = Labels(m_document.ProjectData().m_NamedBoundCondData);
    dialog.m_SubdomainNames = Labels(m_document.ProjectData().m_NamedSubdomainData);
    dialog.m_GlobalUnitsData = m_document.ProjectData().m_GlobalUnitsData;
    dialog.m_nType = pRecord->m_nType;
    dialog.m_strName = pRecord->m_strName;
    dialog.m_nTarget = pRecord->m_nTarget;
    dialog.m_strTargetLabel = pRecord->m_strTargetLabel;
    // Narrowing loses digits: 0.1 becomes about 0.10000000149. The write-back therefore compares
    // in float, where an untouched value is equal and the stored 0.1 stays.
    for (int i = 0; i < CFEMInterfaceMeshSizeFunctionDlg::ValueCount; ++i)
        dialog.m_fValues[i] = static_cast<float>(pRecord->m_dValues[i]);
    if (dialog.DoModal() != IDOK)
        return;
    pRecord->m_nType = dialog.m_nType;
    pRecord->m_strName = dialog.m_strName;
    pRecord->m_nTarget = dialog.m_nTarget;
    pRecord->m_strTargetLabel = dialog.m_strTargetLabel;
    // The dialog holds single precision: a value the user left alone keeps all its digits.
    for (int i = 0; i < CFEMInterfaceMeshSizeFunctionDlg::ValueCount; ++i)
        if (dialog.m_fValues[i] != static_cast<float>(pRecord->m_dValues[i]))
            pRecord->m_dValues[i] = dialog.m_fValues[i];
    // Done after every OK, whether or not a value differs from before.
    m_host.MarkModified();
    m_document.ResetResults();
}

// Adds the material to the library in memory first and then tries to save the file. A failed save
// brings a warning, but the material stays in the list and is still returned.
CFEMInterfaceMaterialData* COrvantaDocRecordCommands::NewLibraryMaterial()
{
    CFEMInterfaceMaterialData* material = AskNewMaterial(m_host.GetDialogParent(), m_document.MaterialLibrary().m_MaterialData);
    if (!material)
        return nullptr;
    m_host.MarkModified();
    m_document.MaterialLibrary().m_MaterialData.push_back(material);
    // A library file that cannot be read is not written over: it may still be repaired.
    CFEMInterfaceMaterialLibraryData onDisk;
    // A second library object reads the same file just to learn its state, so the list in memory,
    // with the new material in it, is not disturbed.
    onDisk.SetLibraryFileName(m_document.MaterialLibrary().m_strFileName);
    if (onDisk.LoadLibraryData() == CFEMInterfaceMaterialLibraryData::LibraryDamaged)
        AfxMessageBox(IDS_RECORDS_LIBRARY_NOT_READ, MB_OK | MB_ICONWARNING);
    else if (m_document.MaterialLibrary().SaveLibraryData() == CFEMInterfaceMaterialLibraryData::LibraryNotWritten)
        AfxMessageBox(IDS_RECORDS_LIBRARY_NOT_SAVED, MB_OK | MB_ICONWARNING);
    return material;
}

// Differs from NewLibraryMaterial in that nothing is written to disk; the material is stored when
// the project is. The results are kept.
CFEMInterfaceMaterialData* COrvantaDocRecordCommands::NewProjectMaterial()
{
    CFEMInterfaceMaterialData* material = AskNewMaterial(m_host.GetDialogParent(), m_document.ProjectData().m_MaterialData);
    if (!material)
        return nullptr;
    m_host.MarkModified();
    m_document.ProjectData().m_MaterialData.push_back(material);
    return material;
}

// The pages work directly on the library and on the project's materials through pointers, so
// changes do not wait for OK. For that reason the result of DoModal is ignored and a snapshot
// taken beforehand tells whether the project changed.
void COrvantaDocRecordCommands::EditMaterialLibrary()
{
    // Must be taken before the sheet runs, since the pages alter the list in place.
    const auto before = MaterialState(m_document.ProjectData().m_MaterialData);
    CFEMInterfaceMaterialLibraryPropPage library;
    library.m_pLibraryData = &m_document.MaterialLibrary();
    CFEMInterfaceMaterialExportPropPage exchange;
    exchange.m_pLibraryData = &m_document.MaterialLibrary();
    exchange.m_pProjectMaterials = &m_document.ProjectData().m_MaterialData;
    CFEMInterfacePropertySheet sheet(m_host.LoadText(IDS_RECORDS_LIBRARY_CAPTION), m_host.GetDialogParent());
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&library);
    sheet.AddPage(&exchange);
    sheet.DoModal();
    // Materials taken into the project or deleted from it are a change to save.
    if (MaterialState(m_document.ProjectData().m_MaterialData) != before)
        m_host.MarkModified();
    // Refreshed however the sheet was closed, as its pages may have changed the materials by then.
    m_host.UpdateProjectTree(3);
}

// Sets the file name and then reads the file; the result of the read is not reported to the user.
void COrvantaDocRecordCommands::LoadMaterialLibrary()
{
    const COrvantaApp* app = dynamic_cast<COrvantaApp*>(AfxGetApp());
    const CString name = m_host.LoadText(IDS_MATERIAL_LIBRARY_FILE);
    // Folder and name are joined without a separator, so m_strProgramFolder has to end with one.
    // If the application is not a COrvantaApp, the bare file name is used, which resolves against
    // the current directory.
    m_document.MaterialLibrary().SetLibraryFileName((app ? app->m_strProgramFolder : CString()) + name);
    m_document.MaterialLibrary().LoadLibraryData();
}

void COrvantaDocRecordCommands::OnEditBoundaryGroup()
{
    EditBoundaryGroup();
}

void COrvantaDocRecordCommands::OnUpdateEditBoundaryGroup(IOrvantaCommandState& state)
{
    // The same condition on which EditBoundaryGroup returns early, so the command is offered
    // exactly when it can open its dialog.
    state.Enable(!m_document.MarkedBoundaries().empty());
}

// The field view is redrawn after a boundary or subdomain rename; the material and mesh size
// renames further down only mark the document modified.
void COrvantaDocRecordCommands::RenameBoundary(LPCSTR lpszOld, LPCSTR lpszNew)
{
    m_document.ProjectData().RenameBoundary(lpszOld, lpszNew);
    m_host.SetDocumentModified();
    m_host.RedrawFieldView(0);
}

void COrvantaDocRecordCommands::RenameSubdomain(LPCSTR lpszOld, LPCSTR lpszNew)
{
    m_document.ProjectData().RenameSubdomain(lpszOld, lpszNew);
    m_host.SetDocumentModified();
    m_host.RedrawFieldView(0);
}

// Passes the old and new names on to the project data; the results are not reset, as a name alone
// does not alter the solution.
void COrvantaDocRecordCommands::RenameMaterial(LPCSTR lpszOld, LPCSTR lpszNew)
{
    m_document.ProjectData().RenameMaterial(lpszOld, lpszNew);
    m_host.SetDocumentModified();
}

void COrvantaDocRecordCommands::RenameMeshSize(LPCSTR lpszOld, LPCSTR lpszNew)
{
    m_document.ProjectData().RenameMeshSize(lpszOld, lpszNew);
    m_host.SetDocumentModified();
}
