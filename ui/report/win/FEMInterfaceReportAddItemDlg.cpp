/*
 * Shows a tree of report item kinds and hands the type code of the chosen one back in m_nType. The
 * caller sets the context and report mode before running the dialog, because OnInitDialog builds
 * the tree from them. Each node carries its type code as item data, with 0 on nodes that only
 * group others. SelectedType reads that code back, and the OK button, OnOK and the double click
 * all refuse 0.
 */
#include "FEMInterfaceReportAddItemDlg.h"

#include "../FEMInterfaceReportResource.h"
#include "PellwickResource.h"

namespace
{
const UINT kItemImages = 2186;
const int kFolderImage = 9;
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportAddItemDlg, CDialog)

BEGIN_MESSAGE_MAP(CFEMInterfaceReportAddItemDlg, CDialog)
    ON_NOTIFY(NM_DBLCLK, IDC_REPORT_ADD_TREE, OnDblclkTree)
    ON_UPDATE_COMMAND_UI(IDOK, OnUpdateOK)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

CFEMInterfaceReportAddItemDlg::CFEMInterfaceReportAddItemDlg(CWnd* pParent)
    : CDialog(IDD_REPORT_ADD_ITEM, pParent), m_nContext(0), m_nReportMode(0), m_nType(0), m_hFirstPicture(nullptr),
      m_hMeshPicture(nullptr), m_hFolders{nullptr, nullptr, nullptr}
{
}

CFEMInterfaceReportAddItemDlg::~CFEMInterfaceReportAddItemDlg() {}

void CFEMInterfaceReportAddItemDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_ADD_TREE, m_Tree);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, ID_HELP, m_btnHelp);
}

BOOL CFEMInterfaceReportAddItemDlg::OnInitDialog()
{
    // The base call binds m_Tree through DoDataExchange; the tree can't be filled before it.
    CDialog::OnInitDialog();
    // The list starts empty and Add cuts the bitmap into 20-pixel images with white as the
    // transparent colour; node images are indexes into it. It is a member because the tree control
    // doesn't own it.
    if (m_ImageList.Create(20, 20, ILC_COLOR24 | ILC_MASK, 0, 1))
    {
        CBitmap bitmap;
        if (bitmap.LoadBitmap(kItemImages))
            m_ImageList.Add(&bitmap, RGB(255, 255, 255));
        m_Tree.SetImageList(&m_ImageList, TVSIL_NORMAL);
    }
    if (m_nContext == 0)
        InsertTopLevelEntries();
    else
        InsertGroupEntries();
    return TRUE;
}

HTREEITEM CFEMInterfaceReportAddItemDlg::Insert(UINT nText, int nImage, unsigned nType, HTREEITEM hParent)
{
    CString text;
    text.LoadString(nText);
    HTREEITEM hItem = m_Tree.InsertItem(text, nImage, nImage, hParent, TVI_LAST);
    m_Tree.SetItemData(hItem, nType);
    return hItem;
}

void CFEMInterfaceReportAddItemDlg::InsertTopLevelEntries()
{
    m_hFirstPicture = Insert(IDS_REPORT_ADD_PICTURE_FIELD, 1, 17, TVI_ROOT);
    Insert(IDS_REPORT_ADD_TABLE_MATERIALS, 7, 4097, TVI_ROOT);
    m_hFolders[0] = Insert(IDS_REPORT_ADD_FOLDER_SUBDOMAINS, kFolderImage, 0, TVI_ROOT);
    Insert(IDS_REPORT_ADD_PICTURE_MATERIALS, 1, 18, m_hFolders[0]);
    Insert(IDS_REPORT_ADD_TABLE_SUBDOMAINS, 7, 4098, m_hFolders[0]);
    m_hFolders[1] = Insert(IDS_REPORT_ADD_FOLDER_BOUNDARIES, kFolderImage, 0, TVI_ROOT);
    Insert(IDS_REPORT_ADD_PICTURE_POTENTIALS, 1, 20, m_hFolders[1]);
    Insert(IDS_REPORT_ADD_TABLE_BOUNDARIES, 7, 4100, m_hFolders[1]);
    m_hMeshPicture = Insert(IDS_REPORT_ADD_PICTURE_MESH, 1, 24, TVI_ROOT);
    m_hFolders[2] = Insert(IDS_REPORT_ADD_FOLDER_PLOTS, kFolderImage, 0, TVI_ROOT);
    Insert(IDS_REPORT_ADD_PLOT, 3, 273, m_hFolders[2]);
    // Two separate digits of the mode decide which result groups are offered. With 0x102 the field
    // digit is 2 and the volume digit 0x100, so all three appear; with 0x001 only the first does.
    const unsigned field = m_nReportMode & 0xF;
    const unsigned volume = m_nReportMode & 0xF00;
    if (field == 1 || field == 2)
        Insert(IDS_REPORT_ADD_MI_RESULTS, 11, 0x100000, TVI_ROOT);
    if (field == 2)
        Insert(IDS_REPORT_ADD_WI_RESULTS, 13, 0x200000, TVI_ROOT);
    if (volume == 0x100 || volume == 0x200)
        Insert(IDS_REPORT_ADD_SV_RESULTS, 15, 0x400000, TVI_ROOT);
    Insert(IDS_REPORT_ADD_TEXT, 5, 0x10000, TVI_ROOT);
    m_Tree.SelectItem(m_hFirstPicture);
}

void CFEMInterfaceReportAddItemDlg::InsertGroupEntries()
{
    struct GroupEntries
    {
        UINT group;
        int image;
        UINT picture;
        unsigned pictureType;
        UINT table;
        unsigned tableType;
    };
    // Each child type is its group's code plus a kind bit: 0x200000 with 0x10 gives the wedge
    // picture's 0x200010, and with 0x1000 its table's 0x201000.
    static const GroupEntries kGroups[] = {
        {IDS_REPORT_ADD_MI_RESULTS, 11, IDS_REPORT_ADD_MI_PICTURE, 0x100010, IDS_REPORT_ADD_MI_TABLE, 0x101000},
        {IDS_REPORT_ADD_WI_RESULTS, 13, IDS_REPORT_ADD_WI_PICTURE, 0x200010, IDS_REPORT_ADD_WI_TABLE, 0x201000},
        {IDS_REPORT_ADD_SV_RESULTS, 15, IDS_REPORT_ADD_SV_PICTURE, 0x400010, IDS_REPORT_ADD_SV_TABLE, 0x401000},
    };
    // Any other context leaves the tree empty, so nothing can be chosen. Context 2 reads row 1,
    // the wedge group.
    if (m_nContext < 1 || m_nContext > 3)
        return;
    const GroupEntries& entries = kGroups[m_nContext - 1];
    HTREEITEM hGroup = Insert(entries.group, entries.image, 0, TVI_ROOT);
    HTREEITEM hPicture = Insert(entries.picture, 1, entries.pictureType, hGroup);
    Insert(entries.table, 7, entries.tableType, hGroup);
    Insert(IDS_REPORT_ADD_TEXT, 5, 0x10000, hGroup);
    m_Tree.Expand(hGroup, TVE_EXPAND);
    m_Tree.SelectItem(hPicture);
}

unsigned CFEMInterfaceReportAddItemDlg::SelectedType() const
{
    HTREEITEM hItem = m_Tree.GetSelectedItem();
    return hItem != nullptr ? static_cast<unsigned>(m_Tree.GetItemData(hItem)) : 0;
}

void CFEMInterfaceReportAddItemDlg::OnOK()
{
    const unsigned type = SelectedType();
    if (type == 0)
        return;
    m_nType = type;
    CDialog::OnOK();
}

void CFEMInterfaceReportAddItemDlg::OnDblclkTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    HTREEITEM hItem = m_Tree.GetSelectedItem();
    if (hItem == nullptr || SelectedType() == 0)
        return;
    if (hItem == m_hFirstPicture || hItem == m_hMeshPicture)
        return;
    for (HTREEITEM hFolder : m_hFolders)
        if (hItem == hFolder)
            return;
    // Goes through OnOK so that m_nType is stored before the dialog closes.
    OnOK();
}

void CFEMInterfaceReportAddItemDlg::OnUpdateOK(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(SelectedType() != 0);
}

// MFC's modal loop sends this when idle; the update handlers run here, so OK follows the
// selection. FALSE leaves controls without a handler as they are.
LRESULT CFEMInterfaceReportAddItemDlg::OnKickIdle(WPARAM, LPARAM)
{
    UpdateDialogControls(this, FALSE);
    return 0;
}
