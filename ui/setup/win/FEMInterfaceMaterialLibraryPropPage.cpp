/*
 * Shows the materials of a library in a list and lets the user load the library from a file, edit
 * one material at a time and save the result. The library belongs to the caller and is reached
 * through m_pLibraryData, which may be null; the list is then empty. List rows lead back to the
 * library's own material objects, so an edit changes the library in memory at once, while the file
 * is written when OnSave runs. The list has to be refilled after a load, because its rows refer to
 * those objects.
 */
#include "FEMInterfaceMaterialLibraryPropPage.h"

#include "FEMInterfaceMaterialPropertyDlg.h"
#include "SetupDialogControls.h"
#include "SetupMaterialRows.h"
#include "win/FileDialogEx.h"

#include "PellwickResource.h"

using namespace SetupDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceMaterialLibraryPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceMaterialLibraryPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_SETUP_LIBRARY_BROWSE, OnBrowse)
    ON_BN_CLICKED(IDC_SETUP_LIBRARY_SAVE, OnSave)
    ON_NOTIFY(NM_DBLCLK, IDC_SETUP_LIBRARY_LIST, OnListDoubleClick)
END_MESSAGE_MAP()

CFEMInterfaceMaterialLibraryPropPage::CFEMInterfaceMaterialLibraryPropPage()
    : CPropertyPage(IDD_SETUP_LIBRARY), m_pLibraryData(nullptr)
{
    SetPageIcon(this, IDI_SETUP_LIBRARY);
}

CFEMInterfaceMaterialLibraryPropPage::~CFEMInterfaceMaterialLibraryPropPage() { m_SmallImages.DeleteImageList(); }

void CFEMInterfaceMaterialLibraryPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // The file edit is bound twice, as a control here and as text in m_strFileName below. OnBrowse
    // sets the field and the edit itself; OnSave picks up a typed name through UpdateData(TRUE).
    DDX_Control(pDX, IDC_SETUP_LIBRARY_FILE, m_FileNameEdit);
    DDX_Control(pDX, IDC_SETUP_LIBRARY_BROWSE, m_BrowseButton);
    DDX_Control(pDX, IDC_SETUP_LIBRARY_SAVE, m_SaveButton);
    DDX_Control(pDX, IDC_SETUP_LIBRARY_LIST, m_MaterialList);
    DDX_Control(pDX, IDC_SETUP_LIBRARY_GROUP, m_Group);
    DDX_Text(pDX, IDC_SETUP_LIBRARY_FILE, m_strFileName);
}

BOOL CFEMInterfaceMaterialLibraryPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_BrowseButton.SetImage(IDB_SETUP_BROWSE, SetupMaterialRows::kMaskColour);
    m_SaveButton.SetImage(IDB_SETUP_SAVE_LIBRARY, SetupMaterialRows::kMaskColour);
    m_MaterialList.SetExtendedStyle(m_MaterialList.GetExtendedStyle() | LVS_EX_UNDERLINEHOT | LVS_EX_FULLROWSELECT |
                                    LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
    CRect client;
    m_MaterialList.GetClientRect(&client);
    const int width = client.Width();
    // The widths share out the client area: 0.4 for the name and four times 0.15 for the values
    // make 1. A list 400 pixels wide gets one column of 160 and four of 60.
    m_MaterialList.InsertColumn(0, LoadText(IDS_SETUP_MATERIAL_COLUMN), LVCFMT_LEFT, static_cast<int>(width * 0.4));
    const char* const values[] = {"eps", "mu", "sigma", "lambda"};
    for (int i = 0; i < 4; ++i)
        m_MaterialList.InsertColumn(i + 1, values[i], LVCFMT_RIGHT, static_cast<int>(width * 0.15));
    // Until the user picks a column the rows go by name.
    m_MaterialList.SetSortColumn(0, TRUE);
    SetupMaterialRows::CreateImages(m_SmallImages);
    m_MaterialList.SetImageList(&m_SmallImages, LVSIL_SMALL);
    FillList();
    if (m_pLibraryData)
        m_strFileName = m_pLibraryData->m_strFileName;
    // The base class has already run one exchange, before the library's file name was taken over,
    // so a second one is needed to show it.
    UpdateData(FALSE);
    return TRUE;
}

// Refills on activation, so that changes made to the library while another page was in front show
// up.
BOOL CFEMInterfaceMaterialLibraryPropPage::OnSetActive()
{
    FillList();
    return CPropertyPage::OnSetActive();
}

void CFEMInterfaceMaterialLibraryPropPage::FillList()
{
    // Without a list window there is nothing to fill yet; OnInitDialog fills the list once it
    // exists.
    if (!m_MaterialList.m_hWnd)
        return;
    m_MaterialList.DeleteAllItems();
    if (!m_pLibraryData)
        return;
    for (CFEMInterfaceMaterialData* material : m_pLibraryData->m_MaterialData)
        SetupMaterialRows::InsertRow(m_MaterialList, material, TRUE);
    // The rows go in in library order and are then sorted, so a refill does not fall back to the
    // order of the library.
    m_MaterialList.SortListItems();
}

// A load or save without a file name stays as silent as a successful one; any other result brings
// up the message the caller passes.
void CFEMInterfaceMaterialLibraryPropPage::ReportLibraryResult(int result, UINT nMessage)
{
    if (result != CFEMInterfaceMaterialLibraryData::LibraryDone &&
        result != CFEMInterfaceMaterialLibraryData::LibraryNoFileName)
        AfxMessageBox(nMessage, MB_OK | MB_ICONWARNING);
}

// Names the file and, when one material was not accepted, that material.
void CFEMInterfaceMaterialLibraryPropPage::ReportDamagedLibrary()
{
    // Above zero this is the number of the material that was not accepted, which the message can
    // then name; otherwise the general text is used.
    const int refused = m_pLibraryData->GetRefusedMaterial();
    const UINT nMessage = refused > 0 ? IDS_SETUP_LIBRARY_BAD_MATERIAL : IDS_SETUP_LIBRARY_DAMAGED;
    CString text;
    text.LoadString(nMessage);
    CString number;
    number.Format("%d", refused);
    text.Replace("%2", number);
    text.Replace("%3", m_pLibraryData->GetRefusedName());
    // The path goes in last. A folder called "a%2b" would otherwise have its "%2" replaced by the
    // material number.
    text.Replace("%1", m_pLibraryData->m_strFileName);
    AfxMessageBox(text, MB_OK | MB_ICONWARNING, nMessage);
}

void CFEMInterfaceMaterialLibraryPropPage::OnBrowse()
{
    const CString initial =
        m_pLibraryData && !m_pLibraryData->m_strFileName.IsEmpty() ? m_pLibraryData->m_strFileName : CString("library.mtl");
    const CString filter = LoadText(IDS_SETUP_LIBRARY_FILTER);
    CFileDialogEx dialog(TRUE, nullptr, initial, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter, this);
    // lpstrTitle holds a bare pointer, so this string has to live until DoModal has returned.
    const CString title = LoadText(IDS_SETUP_LIBRARY_TITLE);
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return;
    m_strFileName = dialog.GetPathName();
    SetText(this, IDC_SETUP_LIBRARY_FILE, m_strFileName);
    if (!m_pLibraryData)
        return;
    // Taken before the library gets the new name, since the damaged case goes back to it.
    const CString previous = m_pLibraryData->m_strFileName;
    m_pLibraryData->SetLibraryFileName(m_strFileName);
    const int result = m_pLibraryData->LoadLibraryData();
    if (result == CFEMInterfaceMaterialLibraryData::LibraryDamaged)
    {
        ReportDamagedLibrary();
        // The open library keeps its file: a later Save must not write over the refused one.
        m_pLibraryData->SetLibraryFileName(previous);
        m_strFileName = previous;
        SetText(this, IDC_SETUP_LIBRARY_FILE, m_strFileName);
    }
    else
    {
        // LibraryDamaged is the one result that brings the old name back; after the others the
        // chosen name stays in the library and in the edit.
        ReportLibraryResult(result, IDS_SETUP_LIBRARY_NOT_READ);
    }
    // Runs after a failed load too: the rows must match whatever the library holds after the
    // attempt.
    FillList();
}

void CFEMInterfaceMaterialLibraryPropPage::OnSave()
{
    // When the exchange fails, neither the library's name nor its order has been touched.
    if (!m_pLibraryData || !UpdateData(TRUE))
        return;
    m_pLibraryData->SetLibraryFileName(m_strFileName);
    // The library takes the order the list shows; the materials themselves stay.
    m_pLibraryData->m_MaterialData.clear();
    for (int row = 0; row < m_MaterialList.GetItemCount(); ++row)
        if (CFEMInterfaceMaterialData* material = SetupMaterialRows::RowMaterial(m_MaterialList, row))
            m_pLibraryData->m_MaterialData.push_back(material);
    ReportLibraryResult(m_pLibraryData->SaveLibraryData(), IDS_SETUP_LIBRARY_NOT_SAVED);
}

void CFEMInterfaceMaterialLibraryPropPage::OnListDoubleClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // Takes the first selected row. A double click that leaves no row selected gives -1 and ends
    // below without a dialog.
    const int row = m_MaterialList.GetNextItem(-1, LVNI_SELECTED);
    CFEMInterfaceMaterialData* material = row >= 0 ? SetupMaterialRows::RowMaterial(m_MaterialList, row) : nullptr;
    if (!material)
        return;
    CFEMInterfaceMaterialPropertyDlg dialog(this);
    // The library reads no two materials of one name: the others' names are taken.
    if (m_pLibraryData)
        for (const CFEMInterfaceMaterialData* other : m_pLibraryData->m_MaterialData)
            if (other != material)
                dialog.m_ExistingNames.push_back(other->m_strName);
    // The dialog works on copies, so Cancel leaves the material as it was.
    dialog.m_strName = material->m_strName;
    dialog.m_dEps = material->m_dEps;
    dialog.m_dMu = material->m_dMu;
    dialog.m_dSigma = material->m_dSigma;
    dialog.m_dLambda = material->m_dLambda;
    if (dialog.DoModal() != IDOK)
        return;
    material->m_strName = dialog.m_strName;
    material->m_dEps = dialog.m_dEps;
    material->m_dMu = dialog.m_dMu;
    material->m_dSigma = dialog.m_dSigma;
    material->m_dLambda = dialog.m_dLambda;
    // The row is written before the sort, because sorting can move the material and the index
    // would then belong to another one.
    SetupMaterialRows::WriteRow(m_MaterialList, row, *material);
    m_MaterialList.SortListItems();
}
