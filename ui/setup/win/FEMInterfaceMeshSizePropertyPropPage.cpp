/*
 * Manages the list of mesh-size functions and the mode that says whether the list can be used.
 * Each row carries a pointer to its record, and while the page is open the rows, not
 * m_MeshSizeData, say which records exist. Adding, editing and deleting act on the records at
 * once; OnOK and OnCancel then rebuild m_MeshSizeData from the rows. A name edited in the list
 * reaches its record through SetFunctionData, when the selection moves on or on OK.
 */
#include "FEMInterfaceMeshSizePropertyPropPage.h"

#include "FEMInterfaceMeshSizeFunctionDlg.h"
#include "SetupDialogControls.h"
#include "ZeltDDX.h"

#include "pellwick/SetupListsResource.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceMeshSizePropertyPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceMeshSizePropertyPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_SETUPLISTS_MSP_MODE0, OnMeshSizePropertyMode0)
    ON_BN_CLICKED(IDC_SETUPLISTS_MSP_MODE1, OnMeshSizePropertyMode1)
    ON_BN_CLICKED(IDC_SETUPLISTS_MSP_MODE2, OnMeshSizePropertyMode1)
    ON_BN_CLICKED(IDC_SETUPLISTS_MSP_ADD, OnMeshSizePropertyFunctionAdd)
    ON_BN_CLICKED(IDC_SETUPLISTS_MSP_DELETE, OnMeshSizePropertyFunctionDelete)
    ON_UPDATE_COMMAND_UI(IDC_SETUPLISTS_MSP_ADD, OnUpdateMeshSizePropertyFunctionAdd)
    ON_UPDATE_COMMAND_UI(IDC_SETUPLISTS_MSP_DELETE, OnUpdateMeshSizePropertyFunctionDelete)
    ON_NOTIFY(NM_DBLCLK, IDC_SETUPLISTS_MSP_LIST, OnDblclkMeshSizePropertyFunctionList)
    ON_NOTIFY(LVN_ENDLABELEDITA, IDC_SETUPLISTS_MSP_LIST, OnEndlabeleditMeshSizePropertyFunctionList)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_SETUPLISTS_MSP_LIST, OnItemchangedMeshSizePropertyFunctionList)
    ON_NOTIFY(NM_SETFOCUS, IDC_SETUPLISTS_MSP_LIST, OnSetfocusMeshSizePropertyFunctionList)
    ON_NOTIFY(NM_KILLFOCUS, IDC_SETUPLISTS_MSP_LIST, OnKillfocusMeshSizePropertyFunctionList)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

namespace
{
// In the order of m_nGridSizeMode: the index is the mode number and also the radio number set in
// OnInitDialog.
const int kModes[3] = {IDC_SETUPLISTS_MSP_MODE0, IDC_SETUPLISTS_MSP_MODE1, IDC_SETUPLISTS_MSP_MODE2};
} // namespace

// m_bControlsEnabled starts at 0, so ShowProperty does its work when the page opens in mode 1 or
// 2. In mode 0 HideProperty returns at once and leaves the controls in the state the template gave
// them.
CFEMInterfaceMeshSizePropertyPropPage::CFEMInterfaceMeshSizePropertyPropPage()
    : CPropertyPage(IDD_SETUPLISTS_MESH_SIZE_PROPERTY), m_nGridSizeMode(0), m_GlobalUnitsData(1), m_nPrevIndex(-1),
      m_nCurIndex(-1), m_bControlsEnabled(0)
{
    SetupDialogControls::SetPageIcon(this, IDI_SETUPLISTS_MESH_SIZE);
}

CFEMInterfaceMeshSizePropertyPropPage::~CFEMInterfaceMeshSizePropertyPropPage() {}

INT_PTR CFEMInterfaceMeshSizePropertyPropPage::DoModal() { return CDialog::DoModal(); }

void CFEMInterfaceMeshSizePropertyPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETUPLISTS_MSP_LIST, m_listFunctions);
    DDX_Control(pDX, IDC_SETUPLISTS_MSP_ADD, m_buttonAdd);
    DDX_Control(pDX, IDC_SETUPLISTS_MSP_DELETE, m_buttonDelete);
    DDX_Control(pDX, IDC_SETUPLISTS_MSP_GROUP, m_groupFunctions);
    for (int i = 0; i < 3; ++i)
        DDX_Control(pDX, kModes[i], m_radioModes[i]);
    DDX_RadioZelt(pDX, IDC_SETUPLISTS_MSP_MODE0, m_nGridSizeMode);
}

BOOL CFEMInterfaceMeshSizePropertyPropPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    m_buttonAdd.SetAlignStyle(11);
    m_buttonDelete.SetAlignStyle(11);
    m_buttonAdd.SetImage(IDB_SETUPLISTS_ADD, RGB(192, 192, 192));
    m_buttonDelete.SetImage(IDB_SETUPLISTS_DELETE, RGB(192, 192, 192));
    ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    if (m_nGridSizeMode != 0)
        ShowProperty();
    else
        HideProperty();

    m_listFunctions.SetExtendedStyle(m_listFunctions.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    CRect client;
    m_listFunctions.GetClientRect(&client);
    // The rows are not in yet, so the client area does not reflect a scroll bar. With 12 records
    // and room for 10, its width is taken off in advance so that the column still fits.
    int width = client.Width();
    if ((int)m_MeshSizeData.size() > m_listFunctions.GetCountPerPage())
        width -= ::GetSystemMetrics(SM_CXVSCROLL);
    CString title;
    title.LoadString(IDS_SETUPLISTS_MSP_COLUMN);
    m_listFunctions.InsertColumn(0, title, LVCFMT_LEFT, width);
    // The icons of the four function types; the list goes without them when the bitmap is missing.
    if (m_imageList.Create(IDB_SETUPLISTS_FUNCTION_TYPES, 16, 1, CLR_NONE))
        m_listFunctions.SetImageList(&m_imageList, LVSIL_SMALL);
    for (size_t i = 0; i < m_MeshSizeData.size(); ++i)
    {
        // The record's address goes in as item data, through which the other methods find it; the
        // type number selects the icon.
        CFEMInterfaceMeshSizeData* record = m_MeshSizeData[i];
        m_listFunctions.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, (int)i, record->m_strName, 0, 0,
                                   record->m_nType, (LPARAM)record);
    }
    m_listFunctions.SetFocus();
    m_listFunctions.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // With no records both indexes stay at -1, which SetFunctionData takes as nothing to copy.
    if (!m_MeshSizeData.empty())
        m_nPrevIndex = m_nCurIndex = 0;
    for (int i = 0; i < 3; ++i)
        m_radioModes[i].SetRadioNumber(i);
    UpdateData(FALSE);
    return result;
}

// The flag spares repeated calls, as when the user goes from mode 1 to mode 2, and also drives the
// update handlers of the two buttons.
void CFEMInterfaceMeshSizePropertyPropPage::ShowProperty()
{
    if (m_bControlsEnabled == 1)
        return;
    for (int id : {IDC_SETUPLISTS_MSP_GROUP, IDC_SETUPLISTS_MSP_ADD, IDC_SETUPLISTS_MSP_DELETE, IDC_SETUPLISTS_MSP_LIST})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), TRUE);
    m_bControlsEnabled = 1;
}

void CFEMInterfaceMeshSizePropertyPropPage::HideProperty()
{
    if (m_bControlsEnabled == 0)
        return;
    for (int id : {IDC_SETUPLISTS_MSP_GROUP, IDC_SETUPLISTS_MSP_ADD, IDC_SETUPLISTS_MSP_DELETE, IDC_SETUPLISTS_MSP_LIST})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), FALSE);
    m_bControlsEnabled = 0;
}

void CFEMInterfaceMeshSizePropertyPropPage::OnMeshSizePropertyMode0() { HideProperty(); }

// Serves modes 1 and 2 alike, since both use the function list.
void CFEMInterfaceMeshSizePropertyPropPage::OnMeshSizePropertyMode1() { ShowProperty(); }

void CFEMInterfaceMeshSizePropertyPropPage::OnUpdateMeshSizePropertyFunctionAdd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bControlsEnabled == 1);
}

void CFEMInterfaceMeshSizePropertyPropPage::OnUpdateMeshSizePropertyFunctionDelete(CCmdUI* pCmdUI)
{
    // Needs a selected row as well, so the button greys out again when the selection is gone.
    pCmdUI->Enable(m_bControlsEnabled == 1 && m_listFunctions.GetSelectedCount() > 0);
}

// A dialog does not run its update handlers by itself; this idle message does it for the two
// buttons. FALSE leaves controls without a handler alone, and the result 0 asks for no further
// idle calls.
LRESULT CFEMInterfaceMeshSizePropertyPropPage::OnKickIdle(WPARAM, LPARAM)
{
    UpdateDialogControls(this, FALSE);
    return 0;
}

// Gives the dialog what it needs besides the function's own values. The names already taken come
// from the rows, because m_MeshSizeData is out of date while the page is open. For an edit
// pOwnName leaves out the function's own name, so that it can be kept; null, for a new function,
// takes in all rows.
void CFEMInterfaceMeshSizePropertyPropPage::PrepareDialog(CFEMInterfaceMeshSizeFunctionDlg& dialog,
                                                          const CString* pOwnName)
{
    for (int i = 0; i < m_listFunctions.GetItemCount(); ++i)
    {
        const CString text = m_listFunctions.GetItemText(i, 0);
        if (pOwnName == nullptr || text != *pOwnName)
            dialog.m_ExistingNames.push_back(text);
    }
    for (const CFEMInterfaceBoundCondData* record : m_BoundCondData)
        dialog.m_BoundNames.push_back(record->m_strLabel);
    for (const CFEMInterfaceSubdomainData* record : m_SubdomainData)
        dialog.m_SubdomainNames.push_back(record->m_strLabel);
    dialog.m_GlobalUnitsData = m_GlobalUnitsData;
}

void CFEMInterfaceMeshSizePropertyPropPage::OnMeshSizePropertyFunctionAdd()
{
    CFEMInterfaceMeshSizeFunctionDlg dialog(this);
    PrepareDialog(dialog, nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    const float* v = dialog.m_fValues;
    // The new record is held by its row alone until RebuildRecords adds it to m_MeshSizeData.
    CFEMInterfaceMeshSizeData* record =
        new CFEMInterfaceMeshSizeData(dialog.m_nType, dialog.m_strName, dialog.m_nTarget, dialog.m_strTargetLabel,
                                      v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    const int row = m_listFunctions.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, m_listFunctions.GetItemCount(),
                                               record->m_strName, 0, 0, record->m_nType, (LPARAM)record);
    // Without a row nothing would refer to the record, so it is freed here.
    if (row < 0)
    {
        delete record;
        return;
    }
    // Here the row is already in, so the client width leaves out a visible scroll bar and nothing
    // has to be subtracted, unlike in OnInitDialog.
    if (m_listFunctions.GetItemCount() > m_listFunctions.GetCountPerPage())
    {
        CRect client;
        m_listFunctions.GetClientRect(&client);
        m_listFunctions.SetColumnWidth(0, client.Width());
    }
}

void CFEMInterfaceMeshSizePropertyPropPage::OnDblclkMeshSizePropertyFunctionList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const int row = m_listFunctions.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    CFEMInterfaceMeshSizeData* record = reinterpret_cast<CFEMInterfaceMeshSizeData*>(m_listFunctions.GetItemData(row));
    if (record == nullptr)
        return;
    CFEMInterfaceMeshSizeFunctionDlg dialog(this);
    PrepareDialog(dialog, &record->m_strName);
    dialog.m_nType = record->m_nType;
    dialog.m_strName = record->m_strName;
    dialog.m_nTarget = record->m_nTarget;
    dialog.m_strTargetLabel = record->m_strTargetLabel;
    // The record holds doubles and the dialog floats. After OK a value of 0.1 comes back as about
    // 0.100000001, even if it was not edited.
    for (int i = 0; i < CFEMInterfaceMeshSizeData::ValueCount; ++i)
        dialog.m_fValues[i] = (float)record->m_dValues[i];
    if (dialog.DoModal() != IDOK)
        return;
    record->m_nType = dialog.m_nType;
    record->m_strName = dialog.m_strName;
    record->m_nTarget = dialog.m_nTarget;
    record->m_strTargetLabel = dialog.m_strTargetLabel;
    for (int i = 0; i < CFEMInterfaceMeshSizeData::ValueCount; ++i)
        record->m_dValues[i] = (double)dialog.m_fValues[i];
    // LVIF_PARAM is left out of the mask, so the row keeps its pointer to the record.
    m_listFunctions.SetItem(row, 0, LVIF_TEXT | LVIF_IMAGE, record->m_strName, record->m_nType, 0, 0, 0);
}

void CFEMInterfaceMeshSizePropertyPropPage::OnMeshSizePropertyFunctionDelete()
{
    const int row = m_listFunctions.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    // The pointer is fetched first, as it goes away with the row. The row goes before the record,
    // so that notifications sent during the removal do not meet a freed record.
    CFEMInterfaceMeshSizeData* record = reinterpret_cast<CFEMInterfaceMeshSizeData*>(m_listFunctions.GetItemData(row));
    m_listFunctions.DeleteItem(row);
    delete record;
}

// TRUE makes the list keep the typed text. The record's name follows later, in SetFunctionData.
void CFEMInterfaceMeshSizePropertyPropPage::OnEndlabeleditMeshSizePropertyFunctionList(NMHDR*, LRESULT* pResult)
{
    *pResult = TRUE;
}

void CFEMInterfaceMeshSizePropertyPropPage::OnItemchangedMeshSizePropertyFunctionList(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const NMLISTVIEW* nm = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // A row that loses its selection or focus reports a new state of 0; skipping it keeps the
    // indexes on rows that were gained.
    if (nm->uNewState == 0)
        return;
    // Going from row 2 to row 5 gives 2 as previous and 5 as current, and SetFunctionData then
    // stores the name shown in row 2.
    m_nPrevIndex = m_nCurIndex;
    m_nCurIndex = nm->iItem;
    SetFunctionData();
}

void CFEMInterfaceMeshSizePropertyPropPage::OnSetfocusMeshSizePropertyFunctionList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

void CFEMInterfaceMeshSizePropertyPropPage::OnKillfocusMeshSizePropertyFunctionList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

// Copies the text of row m_nPrevIndex into that same row's record. An index that has shifted after
// a deletion therefore cannot give a record another row's name.
void CFEMInterfaceMeshSizePropertyPropPage::SetFunctionData()
{
    // The index is -1 before a first selection and can lie past the end after rows have been
    // deleted.
    if (m_nPrevIndex < 0 || m_nPrevIndex >= m_listFunctions.GetItemCount())
        return;
    CFEMInterfaceMeshSizeData* record =
        reinterpret_cast<CFEMInterfaceMeshSizeData*>(m_listFunctions.GetItemData(m_nPrevIndex));
    if (record != nullptr)
        record->m_strName = m_listFunctions.GetItemText(m_nPrevIndex, 0);
}

// Takes over the records in row order. Clearing drops just the pointers: records still listed come
// back, and deleted ones were freed with their rows.
void CFEMInterfaceMeshSizePropertyPropPage::RebuildRecords()
{
    m_MeshSizeData.clear();
    for (int i = 0; i < m_listFunctions.GetItemCount(); ++i)
    {
        CFEMInterfaceMeshSizeData* record = reinterpret_cast<CFEMInterfaceMeshSizeData*>(m_listFunctions.GetItemData(i));
        if (record != nullptr)
            m_MeshSizeData.push_back(record);
    }
}

void CFEMInterfaceMeshSizePropertyPropPage::OnOK()
{
    // No selection change follows the last edit, so the current row is made the previous one to
    // have its name stored too.
    m_nPrevIndex = m_nCurIndex;
    SetFunctionData();
    RebuildRecords();
    CPropertyPage::OnOK();
}

void CFEMInterfaceMeshSizePropertyPropPage::OnCancel()
{
    // Needed on Cancel as well: records have been added and freed directly, and the old vector
    // could still point to freed ones and lack the new ones. The changes themselves are not
    // undone.
    RebuildRecords();
    CPropertyPage::OnCancel();
}
