/*
 * Runs the report template window: a tree of report items on the left, a property sheet on the
 * right and toolbar commands above. The first tree entry stands for the main page; the others
 * carry pointers to items held by m_ItemList. A change of selection closes the open item page,
 * which writes its values into the item, and compares the item's stored bytes to set m_bModified.
 * Commands that store, move or delete items therefore change the selection first. Creating a
 * report and closing the window are announced to an observer through m_Subject.
 */
#include "FEMInterfaceReportWnd.h"

#include "FEMInterfaceReportAddItemDlg.h"
#include "FEMInterfaceReportItemGroup.h"
#include "FEMInterfaceReportMainPage.h"
#include "FEMInterfaceReportTemplateFile.h"
#include "win/FileDialogEx.h"
#include "ZeltPropertySheetCtrl.h"

#include "../FEMInterfaceReportResource.h"
#include "../FEMInterfaceReportTypes.h"
#include "PellwickResource.h"

#include <memory>

namespace
{
const char kClassName[] = "ReportGeneratorWnd";
// ID 0 is MFC's separator, which makes pane 0 the message pane that ShowPrompt writes to.
const UINT kIndicators[] = {0, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
const UINT kCloseCode = 3025;
const UINT kCreateCode = 3026;
// Posted, not sent, so that a selection asked for from within a page takes effect after that call
// has returned.
const UINT WM_REPORT_SELECT_ENTRY = WM_APP + 0x152;
// Position of the enable button in the toolbar; it has to agree with the IDS_REPORT_TB_ENABLE row
// below.
const int kEnableButton = 7;
// The first number is the button's position in the toolbar; positions 2, 4 and 8 get no text.
const UINT kButtonTexts[][2] = {{0, IDS_REPORT_TB_OPEN},   {1, IDS_REPORT_TB_SAVE},    {3, IDS_REPORT_TB_ADD},
                                {5, IDS_REPORT_TB_UP},     {6, IDS_REPORT_TB_DOWN},    {7, IDS_REPORT_TB_ENABLE},
                                {9, IDS_REPORT_TB_DELETE}, {10, IDS_REPORT_TB_CREATE}};

// The tree image of an item's kind, one further for a disabled item.
int ImageOf(CFEMInterfaceReportItem* pItem)
{
    if (pItem == nullptr)
        return 0;
    // The result groups are matched by their exact type before the flag tests, so a flag they may
    // share cannot pick the wrong picture. An enabled text item gives 5, a disabled one 6.
    const unsigned type = pItem->GetType();
    int image = 0;
    if (type == REPORT_ITEM_MI_RESULTS)
        image = 11;
    else if (type == REPORT_ITEM_WI_RESULTS)
        image = 13;
    else if (type == REPORT_ITEM_SV_RESULTS)
        image = 15;
    else if (type & REPORT_ITEM_TEXT)
        image = 5;
    else if (type & REPORT_ITEM_TABLE)
        image = 7;
    else if (type & REPORT_ITEM_GRAPH)
        image = 3;
    else if (type & REPORT_ITEM_PICTURE)
        image = 1;
    return image + (pItem->IsEnabled() ? 0 : 1);
}

CFEMInterfaceReportItemGroup* AsGroup(CFEMInterfaceReportItem* pItem)
{
    // The runtime class check is what makes the static_cast valid.
    if (pItem != nullptr && pItem->IsKindOf(RUNTIME_CLASS(CFEMInterfaceReportItemGroup)))
        return static_cast<CFEMInterfaceReportItemGroup*>(pItem);
    return nullptr;
}

// An item's stored bytes, to tell whether a page changed it.
std::string StoredBytes(CObject* pObject)
{
    CMemFile file;
    {
        // The inner block ends the archive before the file is measured. CArchive buffers its
        // output, so the length would be short without Close.
        CArchive ar(&file, CArchive::store);
        pObject->Serialize(ar);
        ar.Close();
    }
    std::string bytes(file.GetLength(), '\0');
    file.SeekToBegin();
    if (!bytes.empty())
        file.Read(&bytes[0], static_cast<UINT>(bytes.size()));
    return bytes;
}

CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

RECT ChildRect(HWND hParent, HWND hChild)
{
    // Mapping two points at once turns the screen rectangle into the parent's client coordinates.
    RECT rect = {};
    ::GetWindowRect(hChild, &rect);
    ::MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool IsClass(HWND hWnd, const char* lpszClass)
{
    char name[32] = "";
    ::GetClassNameA(hWnd, name, sizeof(name));
    return ::lstrcmpiA(name, lpszClass) == 0;
}

// A page's last list (a list view in the lowest group box) reaches down to the page's bottom.
void StretchBottomList(CPropertyPage* pPage)
{
    if (pPage == nullptr || pPage->m_hWnd == nullptr)
        return;
    HWND hPage = pPage->m_hWnd;
    HWND hGroup = nullptr;
    RECT group = {};
    // Finds the child whose bottom edge is lowest; among equals the first in window order stays.
    for (HWND h = ::GetWindow(hPage, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    {
        const RECT rect = ChildRect(hPage, h);
        if (hGroup == nullptr || rect.bottom > group.bottom)
        {
            hGroup = h;
            group = rect;
        }
    }
    // The page is left alone unless that lowest child is a group box.
    if (hGroup == nullptr || !IsClass(hGroup, "Button") ||
        (::GetWindowLongA(hGroup, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX)
        return;
    // Looks for a list view lying wholly inside the group box; with several, the last in window
    // order is taken.
    HWND hList = nullptr;
    RECT list = {};
    for (HWND h = ::GetWindow(hPage, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    {
        const RECT rect = ChildRect(hPage, h);
        if (IsClass(h, "SysListView32") && rect.top >= group.top && rect.bottom <= group.bottom &&
            rect.left >= group.left && rect.right <= group.right)
        {
            hList = h;
            list = rect;
        }
    }
    if (hList == nullptr)
        return;
    RECT page = {};
    ::GetClientRect(hPage, &page);
    // The group keeps its left margin below it, the list its distance to the group's bottom.
    const int groupBottom = page.bottom - group.left;
    // With a page bottom of 300, a group at left 7 and bottom 200 and a list bottom of 190, the
    // group now ends at 293 and the list at 283.
    const int listBottom = groupBottom - (group.bottom - list.bottom);
    // Nothing moves if the list would become lower than a horizontal scroll bar or already ends in
    // the right place. The second test makes repeated calls harmless.
    if (listBottom - list.top < ::GetSystemMetrics(SM_CYHSCROLL) || listBottom == list.bottom)
        return;
    ::MoveWindow(hGroup, group.left, group.top, group.right - group.left, groupBottom - group.top, TRUE);
    ::MoveWindow(hList, list.left, list.top, list.right - list.left, listBottom - list.top, TRUE);
}
} // namespace

BEGIN_MESSAGE_MAP(CFEMInterfaceReportWnd, CZeltBaseWnd)
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_GETMINMAXINFO()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnPopMessageString)
    ON_MESSAGE(WM_REPORT_SELECT_ENTRY, OnSelectEntry)
    ON_COMMAND(ID_REPORT_OPEN, OnReportOpen)
    ON_UPDATE_COMMAND_UI(ID_REPORT_OPEN, OnUpdateAlways)
    ON_COMMAND(ID_REPORT_SAVE, OnReportSave)
    ON_UPDATE_COMMAND_UI(ID_REPORT_SAVE, OnUpdateReportSave)
    ON_COMMAND(ID_REPORT_UP, OnReportUp)
    ON_UPDATE_COMMAND_UI(ID_REPORT_UP, OnUpdateReportUp)
    ON_COMMAND(ID_REPORT_DOWN, OnReportDown)
    ON_UPDATE_COMMAND_UI(ID_REPORT_DOWN, OnUpdateReportDown)
    ON_COMMAND(ID_REPORT_DELETE, OnReportDelete)
    ON_UPDATE_COMMAND_UI(ID_REPORT_DELETE, OnUpdateReportDelete)
    ON_COMMAND(ID_REPORT_ENABLE, OnReportEnable)
    ON_UPDATE_COMMAND_UI(ID_REPORT_ENABLE, OnUpdateReportEnable)
    ON_COMMAND(ID_REPORT_ADD, OnReportAdd)
    ON_UPDATE_COMMAND_UI(ID_REPORT_ADD, OnUpdateAlways)
    ON_COMMAND(ID_REPORT_CREATE, OnReportCreate)
    ON_UPDATE_COMMAND_UI(ID_REPORT_CREATE, OnUpdateReportSave)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
    ON_NOTIFY(TVN_SELCHANGEDA, IDC_REPORT_TREE, OnSelchangedReportTree)
END_MESSAGE_MAP()

CFEMInterfaceReportWnd::CFEMInterfaceReportWnd()
    : m_pPageHost(nullptr), m_bModified(0), m_bToolBarShown(1), m_bStatusBarShown(1), m_nToolBarHeight(0),
      m_nStatusBarHeight(0), m_nReportMode(0), m_nPendingMessage(0), m_nShownMessage(0), m_nShownEnable(1),
      m_hMainEntry(nullptr), m_pMainPage(new CFEMInterfaceReportMainPage), m_pItemPage(nullptr),
      m_pProjectData(nullptr), m_bCreatingReport(0), m_bClosePending(0), m_bNoPopMessage(FALSE)
{
    // Result groups shown here take the project's settings from this window.
    m_ItemList.SetParentWnd(this, m_pProjectData);
    m_Subject.Initialize(&m_ItemList);
    m_pMainPage->m_pItemList = &m_ItemList;
}

CFEMInterfaceReportWnd::~CFEMInterfaceReportWnd()
{
    // The window goes first, while the pages it shows still exist; they are deleted after it.
    if (m_hWnd != nullptr)
        DestroyWindow();
    delete m_pMainPage;
    delete m_pItemPage;
    if (m_hAccel != nullptr)
        ::DestroyAcceleratorTable(m_hAccel);
}

// Builds the window step by step and returns 1, or 0 at the first required part that fails. The
// image lists, the icon and the accelerator table are optional and their failure is passed over.
// The page host comes late on purpose: until it exists, RecalcLayout and OnSelchangedReportTree
// return at once.
int CFEMInterfaceReportWnd::Create(CWnd* pParent)
{
    const HINSTANCE hInstance = AfxGetInstanceHandle();
    WNDCLASSA existing;
    // The class is registered once per module; a second window finds it here, where registering
    // the same name again would fail.
    if (!::GetClassInfoA(hInstance, kClassName, &existing))
    {
        WNDCLASSA wc = {};
        wc.style = CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = hInstance;
        wc.hCursor = ::LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
        wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
        wc.lpszClassName = kClassName;
        if (!::RegisterClassA(&wc))
            return 0;
    }
    if (!CreateEx(WS_EX_DLGMODALFRAME, kClassName, LoadText(IDS_REPORT_WND_CAPTION), WS_OVERLAPPEDWINDOW, 0, 0, 620,
                  460, pParent ? AfxGetSafeHwnd(pParent) : nullptr, nullptr))
        return 0;

    if (!m_ToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY,
                            CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !m_ToolBar.LoadToolBar(IDR_REPORT_TOOLBAR))
        return 0;
    for (const auto& text : kButtonTexts)
        m_ToolBar.SetButtonText((int)text[0], LoadText(text[1]));
    // Measured after the texts are set, so that the size given to the toolbar is that of a button
    // with its text.
    CRect button;
    m_ToolBar.GetItemRect(0, &button);
    m_ToolBar.SetSizes(button.Size(), CSize(16, 15));
    if (m_ToolBarImages.Create(IDB_REPORT_TOOLBAR, 16, 1, RGB(0xC0, 0xC0, 0xC0)))
        m_ToolBar.SendMessage(TB_SETIMAGELIST, 0, (LPARAM)m_ToolBarImages.GetSafeHandle());
    m_ToolBarDisabledImages.Create(IDB_REPORT_TOOLBAR_DISABLED, 16, 1, RGB(0xC0, 0xC0, 0xC0));

    if (!m_StatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_StatusBar.SetIndicators(kIndicators, 4))
        return 0;

    if (!m_Separator1.Create(WS_CHILD | WS_VISIBLE | SS_ETCHEDFRAME, CRect(0, 0, 1, 1), this, 0xFFFF) ||
        !m_Separator2.Create(WS_CHILD | WS_VISIBLE | SS_ETCHEDFRAME, CRect(0, 0, 1, 1), this, 0xFFFF))
        return 0;

    if (!m_Tree.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_SHOWSELALWAYS | TVS_LINESATROOT | TVS_HASLINES |
                           TVS_HASBUTTONS,
                       CRect(0, 0, 100, 100), this, IDC_REPORT_TREE))
        return 0;
    if (m_TreeImages.Create(IDB_REPORT_TREE, 20, 1, RGB(0xFF, 0xFF, 0xFF)))
        m_Tree.SetImageList(&m_TreeImages, TVSIL_NORMAL);
    // The main entry carries no item pointer. Code tells it apart by its handle, which is why
    // m_hMainEntry must stay valid as long as the tree.
    m_hMainEntry = m_Tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM,
                                     LoadText(IDS_REPORT_MAIN_ENTRY), 0, 0, 0, 0, 0, TVI_ROOT, TVI_LAST);
    if (m_hMainEntry == nullptr)
        return 0;

    m_pPageHost = new CZeltPropertySheetCtrl("", this, 0, FALSE, TRUE);
    m_pPageHost->AddPage(m_pMainPage);
    if (!m_pPageHost->Create(this, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0))
    {
        delete m_pPageHost;
        m_pPageHost = nullptr;
        return 0;
    }
    // The pages are edited in place: the sheet's own buttons would end the host.
    for (int id : {IDOK, IDCANCEL, IDHELP, ID_APPLY_NOW})
        if (HWND hButton = ::GetDlgItem(m_pPageHost->m_hWnd, id))
        {
            ::ShowWindow(hButton, SW_HIDE);
            ::EnableWindow(hButton, FALSE);
        }
    // Selected after the host exists, since the selection handler ignores changes while
    // m_pPageHost is null.
    m_Tree.SelectItem(m_hMainEntry);

    if (CWnd* pMain = AfxGetMainWnd())
        if (AfxGetSafeHwnd(pMain) != nullptr && pMain != this)
            CenterWindow(pMain);
    if (AfxGetApp() != nullptr)
        if (HICON hIcon = (HICON)::LoadImageA(AfxFindResourceHandle(MAKEINTRESOURCEA(IDI_REPORT_WND), RT_GROUP_ICON),
                                              MAKEINTRESOURCEA(IDI_REPORT_WND), IMAGE_ICON, 16, 16, 0))
            SetIcon(hIcon, FALSE);
    // The size messages that came during creation found no host and laid out nothing, so the first
    // real layout happens here.
    RecalcLayout();
    OnIdleUpdateCmdUI();
    m_hAccel = ::LoadAcceleratorsA(AfxFindResourceHandle(MAKEINTRESOURCEA(IDR_REPORT_ACCEL), RT_ACCELERATOR),
                                   MAKEINTRESOURCEA(IDR_REPORT_ACCEL));
    return 1;
}

void CFEMInterfaceReportWnd::SetProjectData(CFEMInterfaceProjectData* pProjectData)
{
    // A null argument keeps the data set before; the list is connected to this window again in
    // either case.
    if (pProjectData != nullptr)
        m_pProjectData = pProjectData;
    m_ItemList.SetParentWnd(this, m_pProjectData);
}

// Layout.

void CFEMInterfaceReportWnd::RecalcLayout()
{
    if (m_hWnd == nullptr || m_pPageHost == nullptr || m_pPageHost->m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    // For a client of 620 by 400, a toolbar 40 high, a status bar 20 high and a sheet 350 wide:
    // the toolbar sits at 5, the separator at 50 and the content starts at 55. The host then takes
    // x 270 to 620 with a height of 322, and the tree gets a width of 265, which leaves a gap of 5
    // between them.
    int y = client.top + 5;
    int bottom = client.bottom;
    if (m_bToolBarShown && m_ToolBar.m_hWnd != nullptr)
    {
        const int h = m_ToolBar.CalcFixedLayout(FALSE, TRUE).cy;
        m_ToolBar.MoveWindow(client.left, y, client.Width(), h);
        // The measured heights are kept for OnGetMinMaxInfo.
        m_nToolBarHeight = h;
        y += h + 5;
    }
    m_Separator1.MoveWindow(client.left, y, client.Width(), 1);
    y += 5;
    if (m_bStatusBarShown && m_StatusBar.m_hWnd != nullptr)
    {
        const int s = m_StatusBar.CalcFixedLayout(FALSE, TRUE).cy;
        m_StatusBar.MoveWindow(client.left, bottom - s, client.Width(), s);
        m_nStatusBarHeight = s;
        bottom -= s;
    }
    const int w = m_pPageHost->GetSheetExtent().cx;
    m_Separator2.MoveWindow(client.right - w, bottom - 2, w, 1);
    m_pPageHost->MoveWindow(client.right - w, y, w, bottom - y - 3);
    m_Tree.MoveWindow(client.left, y, client.right - w - 5 - client.left, bottom - y);
    // The host's new height has to be in force first, because the list is stretched to the page's
    // client area.
    StretchBottomList(m_pPageHost->GetActivePage());
}

void CFEMInterfaceReportWnd::ResizeClient(int nWidth, int nHeight, int bRedraw)
{
    CRect client;
    GetClientRect(&client);
    // A negative width or height keeps the present one. The result is a client size, which
    // AdjustWindowRectEx enlarges by frame, caption and menu.
    RECT wanted = {0, 0, nWidth < 0 ? client.Width() : nWidth, nHeight < 0 ? client.Height() : nHeight};
    const DWORD style = (DWORD)::GetWindowLongA(m_hWnd, GWL_STYLE);
    ::AdjustWindowRectEx(&wanted, style, !(style & WS_CHILD) && ::GetMenu(m_hWnd) != nullptr,
                         (DWORD)::GetWindowLongA(m_hWnd, GWL_EXSTYLE));
    SetWindowPos(nullptr, 0, 0, wanted.right - wanted.left, wanted.bottom - wanted.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (bRedraw ? 0 : SWP_NOREDRAW));
}

void CFEMInterfaceReportWnd::OnSize(UINT nType, int cx, int cy)
{
    CZeltBaseWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

void CFEMInterfaceReportWnd::OnPaint()
{
    PAINTSTRUCT ps;
    HDC hDC = ::BeginPaint(m_hWnd, &ps);
    CRect client;
    GetClientRect(&client);
    // The window class has CS_OWNDC, so the excluded areas would stay in the device context for
    // later painting if its state were not saved and restored.
    const int saved = ::SaveDC(hDC);
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        // Hidden children are not cut out, so the ground beneath them is painted as well.
        if (!::IsWindowVisible(hChild))
            continue;
        RECT rect;
        ::GetWindowRect(hChild, &rect);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        ::ExcludeClipRect(hDC, rect.left, rect.top, rect.right, rect.bottom);
    }
    ::FillRect(hDC, &client, ::GetSysColorBrush(COLOR_BTNFACE));
    ::RestoreDC(hDC, saved);
    ::EndPaint(m_hWnd, &ps);
}

// The window paints its own face; a transparent child (the flat toolbar) asks here for
// the ground under it.
BOOL CFEMInterfaceReportWnd::OnEraseBkgnd(CDC* pDC)
{
    if (pDC == nullptr)
        return TRUE;
    RECT area = {};
    if (::GetClipBox(pDC->GetSafeHdc(), &area) != NULLREGION)
        ::FillRect(pDC->GetSafeHdc(), &area, ::GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}

void CFEMInterfaceReportWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CZeltBaseWnd::OnGetMinMaxInfo(lpMMI);
    // This message also arrives while the window is being created, before there is a sheet to
    // measure.
    if (m_pPageHost == nullptr || m_pPageHost->m_hWnd == nullptr)
        return;
    const CSize extent = m_pPageHost->GetSheetExtent();
    // Keeps room for the whole sheet: an extent of 350 by 300 with a toolbar of 40 and a status
    // bar of 20 gives a smallest size of 505 by 379.
    lpMMI->ptMinTrackSize.x = extent.cx + 155;
    lpMMI->ptMinTrackSize.y = m_nStatusBarHeight + m_nToolBarHeight + extent.cy + 19;
}

// The tree.

CFEMInterfaceReportItem* CFEMInterfaceReportWnd::GetEntryItem(HTREEITEM hItem) const
{
    // The main entry has no item, so callers get null for it just as for no selection at all.
    if (hItem == nullptr || hItem == m_hMainEntry)
        return nullptr;
    return reinterpret_cast<CFEMInterfaceReportItem*>(m_Tree.GetItemData(hItem));
}

// Adds an item and, for a group, its children by recursion. The entry stores the bare item
// pointer, so it has to be removed before or together with the item.
HTREEITEM CFEMInterfaceReportWnd::InsertTreeItem(CFEMInterfaceReportItem* pItem, HTREEITEM hParent, HTREEITEM hAfter)
{
    const int image = ImageOf(pItem);
    HTREEITEM hEntry = m_Tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM,
                                         pItem->GetItemLabel(), image, image, 0, 0, (LPARAM)pItem, hParent, hAfter);
    if (hEntry == nullptr)
        return nullptr;
    if (CFEMInterfaceReportItemGroup* pGroup = AsGroup(pItem))
    {
        for (POSITION pos = pGroup->GetHeadPosition(); pos;)
            InsertTreeItem(pGroup->GetNext(pos), hEntry, TVI_LAST);
        // Expanded after the children are in, because an entry without children cannot be
        // expanded.
        m_Tree.Expand(hEntry, TVE_EXPAND);
    }
    return hEntry;
}

// Moves an entry by copying it, its children included, to the new place and deleting the old one.
// The old handle is dead afterwards, so callers go on with the returned one, which is null if the
// move was refused.
HTREEITEM CFEMInterfaceReportWnd::MoveTreeItem(HTREEITEM hItem, HTREEITEM hNewParent, HTREEITEM hAfter)
{
    if (hItem == nullptr || hNewParent == nullptr || hAfter == nullptr)
        return nullptr;
    // Climbs from the new parent to the root. An entry cannot go below itself, as deleting the old
    // branch would take the copy with it.
    for (HTREEITEM h = hNewParent; h != nullptr && h != TVI_ROOT; h = m_Tree.GetParentItem(h))
        if (h == hItem)
            return nullptr;
    m_Tree.SendMessage(WM_SETREDRAW, FALSE, 0);
    char text[512] = "";
    TVITEMA item = {};
    item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM;
    item.hItem = hItem;
    item.pszText = text;
    item.cchTextMax = sizeof(text);
    item.stateMask = 0xFFFFFFFF;
    m_Tree.GetItem(&item);
    TVINSERTSTRUCTA insert = {};
    insert.hParent = hNewParent;
    insert.hInsertAfter = hAfter;
    insert.item = item;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM;
    // The copy must not claim the selection or the drop highlight; the caller selects the new
    // entry afterwards.
    insert.item.state &= ~(TVIS_SELECTED | TVIS_DROPHILITED);
    insert.item.stateMask = ~(UINT)(TVIS_SELECTED | TVIS_DROPHILITED);
    HTREEITEM hNew = m_Tree.InsertItem(&insert);
    // The first child is asked for again in each round, because a successful move has deleted the
    // one before. A failed move ends the loop, which would otherwise meet the same child for good.
    for (HTREEITEM hChild = m_Tree.GetChildItem(hItem); hChild != nullptr; hChild = m_Tree.GetChildItem(hItem))
        if (MoveTreeItem(hChild, hNew, TVI_LAST) == nullptr)
            break;
    // Cleared before deletion, so that a notification about the old entry does not hand out the
    // item pointer.
    m_Tree.SetItemData(hItem, 0);
    m_Tree.DeleteItem(hItem);
    m_Tree.SendMessage(WM_SETREDRAW, TRUE, 0);
    return hNew;
}

void CFEMInterfaceReportWnd::DeleteTreeItems()
{
    // The main entry's next sibling is fetched anew each time, since the handle just used no
    // longer exists.
    for (HTREEITEM h = m_Tree.GetNextSiblingItem(m_hMainEntry); h != nullptr; h = m_Tree.GetNextSiblingItem(m_hMainEntry))
        m_Tree.DeleteItem(h);
}

void CFEMInterfaceReportWnd::UpdateTreeItems()
{
    // Serialize selects the main entry before it gets here, so no item page is open while the
    // entries go.
    DeleteTreeItems();
    m_Tree.SelectItem(m_hMainEntry);
    m_pMainPage->OnChangeItemListData();
    for (POSITION pos = m_ItemList.GetHeadPosition(); pos;)
        InsertTreeItem(m_ItemList.GetNext(pos), TVI_ROOT, TVI_LAST);
}

HTREEITEM CFEMInterfaceReportWnd::FindTopLevelEntry(CFEMInterfaceReportItem* pItem) const
{
    // Searches the main entry's siblings, not the children of groups; an item inside a group is
    // not found.
    for (HTREEITEM h = m_Tree.GetNextSiblingItem(m_hMainEntry); h != nullptr; h = m_Tree.GetNextSiblingItem(h))
        if (GetEntryItem(h) == pItem)
            return h;
    return nullptr;
}

void CFEMInterfaceReportWnd::SetEntryImages(HTREEITEM hItem)
{
    const int image = ImageOf(GetEntryItem(hItem));
    m_Tree.SetItemImage(hItem, image, image);
    // Enabling or disabling a group can be followed by a new look at its children, so the whole
    // branch gets its images from the items' present state.
    for (HTREEITEM hChild = m_Tree.GetChildItem(hItem); hChild != nullptr; hChild = m_Tree.GetNextSiblingItem(hChild))
        SetEntryImages(hChild);
}

int CFEMInterfaceReportWnd::AddChildItem(CFEMInterfaceReportItem* pGroup, CFEMInterfaceReportItem* pChild, int bSelect)
{
    // A group that has no top-level entry, or a null child, changes nothing and gives 0.
    HTREEITEM hGroup = FindTopLevelEntry(pGroup);
    if (hGroup == nullptr || pChild == nullptr)
        return 0;
    HTREEITEM hChild = InsertTreeItem(pChild, hGroup, TVI_LAST);
    m_Tree.Expand(hGroup, TVE_EXPAND);
    m_bModified = 1;
    // Selecting closes the open item page and deletes it. Posting lets a call that came from that
    // page finish first.
    if (bSelect && hChild != nullptr)
        PostMessage(WM_REPORT_SELECT_ENTRY, 0, (LPARAM)hChild);
    return 1;
}

int CFEMInterfaceReportWnd::DeleteChildItems(CFEMInterfaceReportItem* pGroup)
{
    HTREEITEM hGroup = FindTopLevelEntry(pGroup);
    if (hGroup == nullptr)
        return 0;
    // The group's entry is selected first, so no page of a child outlives its item.
    m_Tree.SelectItem(hGroup);
    // Posted messages are handled in order, so a child added afterwards with bSelect set is still
    // the one selected in the end.
    PostMessage(WM_REPORT_SELECT_ENTRY, 0, (LPARAM)hGroup);
    for (HTREEITEM h = m_Tree.GetChildItem(hGroup); h != nullptr; h = m_Tree.GetChildItem(hGroup))
        m_Tree.DeleteItem(h);
    m_bModified = 1;
    return 1;
}

LRESULT CFEMInterfaceReportWnd::OnSelectEntry(WPARAM, LPARAM lParam)
{
    HTREEITEM hEntry = reinterpret_cast<HTREEITEM>(lParam);
    // The entry may have gone meanwhile: select it only while the tree still holds it.
    for (HTREEITEM h = m_Tree.GetRootItem(); h != nullptr; h = m_Tree.GetNextItem(h, TVGN_NEXT))
    {
        if (h == hEntry)
            return m_Tree.SelectItem(hEntry);
        // Looks one level below the top entries. The handle is compared and not used until it is
        // found, since a deleted entry's handle must not reach the tree.
        for (HTREEITEM c = m_Tree.GetChildItem(h); c != nullptr; c = m_Tree.GetNextSiblingItem(c))
            if (c == hEntry)
                return m_Tree.SelectItem(hEntry);
    }
    return 0;
}

// Pages.

void CFEMInterfaceReportWnd::CloseItemPage()
{
    if (m_pItemPage == nullptr)
        return;
    // Activating the main page makes the item page run its OnKillActive, where pages such as
    // CFEMInterfaceReportTextPage write into their item. Removal and deletion have to wait until
    // that is done.
    m_pPageHost->SetActivePage(m_pMainPage);
    m_pPageHost->RemovePage(m_pItemPage);
    delete m_pItemPage;
    m_pItemPage = nullptr;
}

void CFEMInterfaceReportWnd::SelectMainEntry()
{
    // Selecting the main entry is how other methods get an open item page closed and its edits
    // stored. If it is selected already there is no item page to close.
    if (m_Tree.GetSelectedItem() != m_hMainEntry)
        m_Tree.SelectItem(m_hMainEntry);
}

void CFEMInterfaceReportWnd::OnSelchangedReportTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const NMTREEVIEWA* pView = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    HTREEITEM hOld = pView->itemOld.hItem;
    HTREEITEM hNew = pView->itemNew.hItem;
    if (hOld == hNew || m_pPageHost == nullptr)
        return;
    // Redrawing stops while pages are swapped, so the main page that CloseItemPage activates in
    // passing does not flash up.
    if (hNew != m_hMainEntry)
        m_pPageHost->SendMessage(WM_SETREDRAW, FALSE, 0);
    if (m_pItemPage != nullptr)
    {
        // Zero for an entry that MoveTreeItem has cleared; the comparison below is then skipped.
        CFEMInterfaceReportItem* pOldItem = reinterpret_cast<CFEMInterfaceReportItem*>(pView->itemOld.lParam);
        // Must come before the comparison: the page writes its values into the item while closing,
        // and the bytes taken earlier would match until then.
        CloseItemPage();
        if (pOldItem != nullptr && !m_strItemPageBytes.empty() && StoredBytes(pOldItem) != m_strItemPageBytes)
            m_bModified = 1;
        m_strItemPageBytes.clear();
    }
    if (hNew == m_hMainEntry || hNew == nullptr)
    {
        m_pPageHost->SetActivePage(m_pMainPage);
        StretchBottomList(m_pMainPage);
        return;
    }
    // Leaving the main page below runs its OnKillActive, which writes file name and properties
    // into the list. These copies show afterwards whether the user changed them.
    const CString fileName = m_ItemList.GetReportFileName();
    const unsigned properties = m_ItemList.GetProperties();
    if (CFEMInterfaceReportItem* pItem = GetEntryItem(hNew))
    {
        // The window takes the page over: CloseItemPage or the destructor deletes it. A null page
        // leaves the main page showing.
        m_pItemPage = pItem->GetPropertyPage(m_pProjectData);
        if (m_pItemPage != nullptr)
        {
            // Taken after the page was fetched, so a change the item made while providing it does
            // not count as the user's edit.
            m_strItemPageBytes = StoredBytes(pItem);
            m_pPageHost->AddPage(m_pItemPage);
            m_pPageHost->SetActivePage(m_pItemPage);
            StretchBottomList(m_pItemPage);
        }
    }
    if (fileName != m_ItemList.GetReportFileName() || properties != m_ItemList.GetProperties())
        m_bModified = 1;
    m_pPageHost->SendMessage(WM_SETREDRAW, TRUE, 0);
    m_pPageHost->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Commands.

void CFEMInterfaceReportWnd::OnReportAdd()
{
    CFEMInterfaceReportAddItemDlg dialog(this);
    dialog.m_nContext = 0;
    dialog.m_nReportMode = m_nReportMode;
    const INT_PTR answer = dialog.DoModal();
    BringBackToFront();
    if (answer != IDOK)
        return;
    HTREEITEM hSelected = m_Tree.GetSelectedItem();
    CFEMInterfaceReportItem* pSelected = GetEntryItem(hSelected);
    CFEMInterfaceReportItem* pItem = m_ItemList.AddItem(dialog.m_nType, pSelected, 0);
    if (pItem == nullptr)
        return;
    // Done before the tree entry is made, which reads the item's label and state.
    pItem->Initialize(m_pProjectData);
    // With a top-level item selected the new entry follows it. With the main entry or a group's
    // child selected it goes directly after the main entry.
    const bool topLevel = hSelected != nullptr && hSelected != m_hMainEntry && m_Tree.GetParentItem(hSelected) == nullptr;
    HTREEITEM hEntry = InsertTreeItem(pItem, TVI_ROOT, topLevel ? hSelected : m_hMainEntry);
    m_bModified = 1;
    // Opens the new item's page through the selection handler.
    if (hEntry != nullptr)
        m_Tree.SelectItem(hEntry);
}

void CFEMInterfaceReportWnd::OnReportDelete()
{
    HTREEITEM hEntry = m_Tree.GetSelectedItem();
    if (hEntry == nullptr || hEntry == m_hMainEntry)
        return;
    CFEMInterfaceReportItem* pItem = GetEntryItem(hEntry);
    HTREEITEM hPrevious = m_Tree.GetPrevSiblingItem(hEntry);
    // Moves the selection away before the item is deleted, because the selection handler closes
    // its page and still reads the item. A first top-level entry falls back on the main entry, its
    // previous sibling, and a first child does so through the null case.
    m_Tree.SelectItem(hPrevious != nullptr ? hPrevious : m_hMainEntry);
    if (m_ItemList.DeleteItem(pItem))
    {
        m_Tree.DeleteItem(hEntry);
        m_bModified = 1;
    }
    else
    {
        // The list refused, so the entry is still valid and gets its selection and page back.
        m_Tree.SelectItem(hEntry);
    }
}

void CFEMInterfaceReportWnd::OnReportUp()
{
    HTREEITEM hEntry = m_Tree.GetSelectedItem();
    if (hEntry == nullptr || hEntry == m_hMainEntry)
        return;
    HTREEITEM hPrevious = m_Tree.GetPrevSiblingItem(hEntry);
    // The main entry stays first: the item right below it cannot move up.
    if (hPrevious == nullptr || hPrevious == m_hMainEntry)
        return;
    // In the order main, A, B, C, moving C up finds B as previous and A as before, so C is
    // inserted after A. For a group's second child there is nothing before, and TVI_FIRST puts it
    // in front.
    HTREEITEM hBefore = m_Tree.GetPrevSiblingItem(hPrevious);
    if (!m_ItemList.MoveItemUp(GetEntryItem(hEntry)))
        return;
    HTREEITEM hParent = m_Tree.GetParentItem(hEntry);
    // Closes the item's page and stores its edits while the old entry still carries the item
    // pointer.
    SelectMainEntry();
    HTREEITEM hMoved = MoveTreeItem(hEntry, hParent ? hParent : TVI_ROOT, hBefore ? hBefore : TVI_FIRST);
    m_bModified = 1;
    if (hMoved != nullptr)
        m_Tree.SelectItem(hMoved);
    OnIdleUpdateCmdUI();
}

void CFEMInterfaceReportWnd::OnReportDown()
{
    HTREEITEM hEntry = m_Tree.GetSelectedItem();
    if (hEntry == nullptr || hEntry == m_hMainEntry)
        return;
    HTREEITEM hNext = m_Tree.GetNextSiblingItem(hEntry);
    // The list moves first and the tree follows only if that succeeded, which keeps both in the
    // same order.
    if (hNext == nullptr || !m_ItemList.MoveItemDown(GetEntryItem(hEntry)))
        return;
    HTREEITEM hParent = m_Tree.GetParentItem(hEntry);
    SelectMainEntry();
    // With A above B, moving A down inserts it after B; the neighbour's own entry is not touched.
    HTREEITEM hMoved = MoveTreeItem(hEntry, hParent ? hParent : TVI_ROOT, hNext);
    m_bModified = 1;
    if (hMoved != nullptr)
        m_Tree.SelectItem(hMoved);
    OnIdleUpdateCmdUI();
}

void CFEMInterfaceReportWnd::OnReportEnable()
{
    HTREEITEM hEntry = m_Tree.GetSelectedItem();
    CFEMInterfaceReportItem* pItem = GetEntryItem(hEntry);
    if (pItem == nullptr)
        return;
    pItem->Enable(!pItem->IsEnabled());
    // A group's children are redrawn with it.
    SetEntryImages(hEntry);
    m_bModified = 1;
}

void CFEMInterfaceReportWnd::OnReportCreate()
{
    // The observer may let messages run during its work, so the command could arrive again before
    // it has finished.
    if (m_bCreatingReport)
        return;
    HTREEITEM hSelected = m_Tree.GetSelectedItem();
    // Going to the main entry stores an open item page, and the next call stores the main page.
    // The list is then complete, and the user's selection can return before the observer starts.
    SelectMainEntry();
    m_pMainPage->UpdateItemListData();
    if (hSelected != nullptr)
        m_Tree.SelectItem(hSelected);
    m_bCreatingReport = 1;
    // Blocks mouse and keyboard input to the window while the observer works.
    EnableWindow(FALSE);
    m_Subject.SetNotificationCode(kCreateCode);
    m_Subject.Notify();
    EnableWindow(TRUE);
    m_bCreatingReport = 0;
    // A close that came in meanwhile was put off by OnClose and is asked for again now.
    if (m_bClosePending)
    {
        m_bClosePending = 0;
        PostMessage(WM_CLOSE, 0, 0);
    }
}

void CFEMInterfaceReportWnd::OnClose()
{
    if (m_bCreatingReport)
    {
        // Closing here would destroy the window under the running notification.
        m_bClosePending = 1;
        return;
    }
    // Cancelling the question, or a failed save, keeps the window open.
    if (!SaveModified())
        return;
    SelectMainEntry();
    // The default handling of WM_CLOSE destroys the window, so the observer hears of it
    // afterwards.
    Default();
    // The observer may delete this window object: nothing of it is touched afterwards.
    CFEMInterfaceReportWndSubject& subject = m_Subject;
    subject.SetNotificationCode(kCloseCode);
    subject.Notify();
}

void CFEMInterfaceReportWnd::TakeFileName(const CString& strPath)
{
    // Called after a successful load or save, when the template and its file agree.
    m_bModified = 0;
    m_strPathName = strPath;
    int cut = strPath.ReverseFind('\\');
    const int slash = strPath.ReverseFind('/');
    if (slash > cut)
        cut = slash;
    // The later of the two separators counts: for "data\set/plot.orq" that is the slash, which
    // leaves "plot.orq". Without a separator cut is -1 and the whole string stays.
    m_strFileName = strPath.Mid(cut + 1);
    SetWindowText(m_strFileName + " - " + LoadText(IDS_REPORT_WND_CAPTION));
}

BOOL CFEMInterfaceReportWnd::PromptForFileName(BOOL bOpen, CString& strPath)
{
    const CString filter = LoadText(IDS_REPORT_TEMPLATE_FILTER);
    const CString title = LoadText(bOpen ? IDS_REPORT_OPEN_TITLE : IDS_REPORT_SAVE_TITLE);
    const DWORD flags = bOpen ? OFN_FILEMUSTEXIST | OFN_HIDEREADONLY
                              : OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    // The extension is added to a typed name when saving; when opening, the name is taken as
    // typed.
    CFileDialogEx dialog(bOpen, bOpen ? nullptr : "orq", strPath, flags, filter, this);
    dialog.m_ofn.lpstrTitle = title;
    const INT_PTR answer = dialog.DoModal();
    BringBackToFront();
    if (answer != IDOK)
        return FALSE;
    strPath = dialog.GetPathName();
    return TRUE;
}

void CFEMInterfaceReportWnd::BringBackToFront()
{
    // A hidden window is left alone.
    if (!GetSafeHwnd() || !IsWindowVisible())
        return;
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow();
}

void CFEMInterfaceReportWnd::OnReportOpen()
{
    // Unsaved changes are dealt with before the file is chosen, and a 0 stops the command.
    if (!SaveModified())
        return;
    CString path;
    if (!PromptForFileName(TRUE, path))
        return;
    // Path, title and modified flag change after a successful load, so a failed one leaves them as
    // they were.
    if (OnOpenReportItemList(path))
        TakeFileName(path);
}

void CFEMInterfaceReportWnd::OnReportSave()
{
    // This command asks for a name even if the template has a file, and proposes the present path.
    CString path = m_strPathName.IsEmpty() ? CString("Template.orq") : m_strPathName;
    if (!PromptForFileName(FALSE, path))
        return;
    if (OnSaveReportItemList(path))
        TakeFileName(path);
}

// Gives 1 when the caller may go on: nothing changed, the user answered No, or the save worked.
// Cancelling the question or the file prompt, or a failed save, gives 0.
int CFEMInterfaceReportWnd::SaveModified()
{
    if (!m_bModified)
        return 1;
    const CString name = m_strFileName.IsEmpty() ? CString("Untitled.orq") : m_strFileName;
    CString prompt = LoadText(AFX_IDP_ASK_TO_SAVE);
    prompt.Replace("%1", name);
    const int answer = AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE);
    if (answer == IDCANCEL)
        return 0;
    if (answer == IDYES)
    {
        CString path = m_strPathName;
        // A template that has no file yet asks for one.
        if (path.IsEmpty())
        {
            path = "Untitled.orq";
            if (!PromptForFileName(FALSE, path))
                return 0;
        }
        if (!OnSaveReportItemList(path))
            return 0;
        TakeFileName(path);
    }
    return 1;
}

void CFEMInterfaceReportWnd::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        HTREEITEM hSelected = m_Tree.GetSelectedItem();
        // Closes an open item page and so brings its edits into the list before it is written.
        SelectMainEntry();
        m_pMainPage->UpdateItemListData();
        m_ItemList.Serialize(ar);
        if (hSelected != nullptr)
            m_Tree.SelectItem(hSelected);
        return;
    }
    // The open page points at an item that the load is about to replace, so it is closed first.
    SelectMainEntry();
    // Read into a list of its own first, so that a damaged template changes nothing.
    std::unique_ptr<CFEMInterfaceReportItemList> pRead(new CFEMInterfaceReportItemList);
    pRead->Serialize(ar);
    // The copy brings the file's property bits along; the ones in force before are put back over
    // them.
    const unsigned properties = m_ItemList.GetProperties();
    pRead->GetCopy(&m_ItemList);
    m_ItemList.SetProperties(properties);
    m_ItemList.SetParentWnd(this, m_pProjectData);
    // The tree still shows the old items' entries and has to be rebuilt from the new list.
    UpdateTreeItems();
}

int CFEMInterfaceReportWnd::OnOpenReportItemList(const char* lpszPathName)
{
    CFileException fileError;
    CFile file;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &fileError))
    {
        ReportSaveLoadException(lpszPathName, &fileError, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return 0;
    }
    try
    {
        CArchive ar(&file, CArchive::load, 4096);
        try
        {
            CWaitCursor wait;
            // An empty file is not read at all: the present list stays and the open still counts
            // as successful.
            if (file.GetLength() != 0)
                Serialize(ar);
            ar.Close();
        }
        catch (...)
        {
            // Abort closes the archive without throwing, which would be fatal while another
            // exception is under way. The outer handler gets the original error.
            ar.Abort();
            throw;
        }
        file.Close();
    }
    catch (CException* e)
    {
        // Closes the file without a second exception, whatever state the failure left it in.
        file.Abort();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return 0;
    }
    return 1;
}

int CFEMInterfaceReportWnd::OnSaveReportItemList(const char* lpszPathName)
{
    HTREEITEM hSelected = m_Tree.GetSelectedItem();
    // Stores the open pages in the list, as in OnReportCreate; the selection comes back below
    // whether or not the save works.
    SelectMainEntry();
    m_pMainPage->UpdateItemListData();
    int result = 1;
    try
    {
        CWaitCursor wait;
        CFEMInterfaceReportTemplateFile::Save(lpszPathName, &m_ItemList);
    }
    catch (CException* e)
    {
        // File errors get the path added, so that the message can name the file, and a fallback
        // text of their own.
        const BOOL bFile = e->IsKindOf(RUNTIME_CLASS(CFileException));
        if (bFile)
            static_cast<CFileException*>(e)->m_strFileName = lpszPathName;
        ReportSaveLoadException(lpszPathName, e, TRUE, bFile ? AFX_IDP_INVALID_FILENAME : AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        result = 0;
    }
    if (hSelected != nullptr)
        m_Tree.SelectItem(hSelected);
    return result;
}

void CFEMInterfaceReportWnd::ReportSaveLoadException(const char* lpszPathName, CException* e, BOOL, UINT nIDPDefault)
{
    // MFC throws this type when the user has already been told, so no second message appears.
    if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CUserException)))
        return;
    UINT nHelp = nIDPDefault;
    CString text;
    if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CFileException)))
    {
        CFileException* pFileError = static_cast<CFileException*>(e);
        if (pFileError->m_strFileName.IsEmpty())
            pFileError->m_strFileName = lpszPathName;
        char message[257] = "";
        UINT nContext = 0;
        // The exception's own text is preferred; its help context replaces the default one if
        // there is one.
        if (pFileError->GetErrorMessage(message, 256, &nContext))
        {
            text = message;
            if (nContext != 0)
                nHelp = nContext;
        }
    }
    // Reached for other exceptions and for file errors without a text. The bare file name replaces
    // "%1", or follows on a new line if the text has no place for it.
    if (text.IsEmpty())
    {
        const CString path(lpszPathName);
        int cut = path.ReverseFind('\\');
        const int slash = path.ReverseFind('/');
        if (slash > cut)
            cut = slash;
        text = LoadText(nIDPDefault);
        if (text.Find("%1") >= 0)
            text.Replace("%1", path.Mid(cut + 1));
        else
            text += "\n" + path.Mid(cut + 1);
    }
    AfxMessageBox(text, MB_ICONEXCLAMATION, nHelp);
}

// Command states.

void CFEMInterfaceReportWnd::OnUpdateAlways(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CFEMInterfaceReportWnd::OnUpdateReportSave(CCmdUI* pCmdUI)
{
    // Something follows the main entry exactly when the template has an item; the create command
    // shares this test.
    pCmdUI->Enable(m_Tree.m_hWnd != nullptr && m_Tree.GetNextSiblingItem(m_hMainEntry) != nullptr);
}

void CFEMInterfaceReportWnd::OnUpdateReportUp(CCmdUI* pCmdUI)
{
    HTREEITEM hEntry = m_Tree.GetSelectedItem();
    HTREEITEM hPrevious = hEntry && hEntry != m_hMainEntry ? m_Tree.GetPrevSiblingItem(hEntry) : nullptr;
    pCmdUI->Enable(hPrevious != nullptr && hPrevious != m_hMainEntry);
}

void CFEMInterfaceReportWnd::OnUpdateReportDown(CCmdUI* pCmdUI)
{
    HTREEITEM hEntry = m_Tree.GetSelectedItem();
    pCmdUI->Enable(hEntry != nullptr && hEntry != m_hMainEntry && m_Tree.GetNextSiblingItem(hEntry) != nullptr);
}

void CFEMInterfaceReportWnd::OnUpdateReportDelete(CCmdUI* pCmdUI)
{
    HTREEITEM hEntry = m_Tree.GetSelectedItem();
    pCmdUI->Enable(hEntry != nullptr && hEntry != m_hMainEntry);
}

void CFEMInterfaceReportWnd::OnUpdateReportEnable(CCmdUI* pCmdUI)
{
    CFEMInterfaceReportItem* pItem = GetEntryItem(m_Tree.GetSelectedItem());
    CFEMInterfaceReportItem* pParent = pItem ? pItem->GetParentItem() : nullptr;
    // An item inside a disabled group cannot be switched on its own; directly below the root there
    // is no such limit.
    const bool parentEnabled = pParent == nullptr || pParent->GetType() == REPORT_ITEM_ROOT || pParent->IsEnabled();
    pCmdUI->Enable(pItem != nullptr && parentEnabled);
    // With nothing selected the normal images are used.
    const int enabled = pItem == nullptr || pItem->IsEnabled() ? 1 : 0;
    // This runs on each idle update, so m_nShownEnable limits the swap to a real change.
    if (enabled != m_nShownEnable && m_ToolBar.m_hWnd != nullptr)
    {
        CImageList& images = enabled ? m_ToolBarImages : m_ToolBarDisabledImages;
        m_ToolBar.SendMessage(TB_SETIMAGELIST, 0, (LPARAM)images.GetSafeHandle());
        m_nShownEnable = enabled;
        CRect rect;
        m_ToolBar.GetItemRect(kEnableButton, &rect);
        m_ToolBar.InvalidateRect(&rect);
    }
}

void CFEMInterfaceReportWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    int key = VK_SCROLL;
    if (pCmdUI->m_nID == ID_INDICATOR_CAPS)
        key = VK_CAPITAL;
    else if (pCmdUI->m_nID == ID_INDICATOR_NUM)
        key = VK_NUMLOCK;
    // The low bit of GetKeyState is the toggle state, which is what the indicator shows; the high
    // bit would mean that the key is held down.
    pCmdUI->Enable((::GetKeyState(key) & 1) != 0);
}

void CFEMInterfaceReportWnd::OnIdleUpdateCmdUI()
{
    if (m_hWnd == nullptr)
        return;
    if (m_ToolBar.m_hWnd != nullptr)
        m_ToolBar.OnUpdateCmdUI(this, TRUE);
    if (m_StatusBar.m_hWnd != nullptr)
        m_StatusBar.OnUpdateCmdUI(this, TRUE);
    if (m_pPageHost != nullptr && m_pPageHost->m_hWnd != nullptr)
        m_pPageHost->SendMessage(WM_KICKIDLE, 0, 0);
    // OnMenuSelect records its choice here and the text appears at idle time, so moving quickly
    // through a menu does not load a string for each item passed.
    if (m_nPendingMessage != m_nShownMessage)
        ShowPrompt(m_nPendingMessage);
}

// The status line.

CWnd* CFEMInterfaceReportWnd::GetMessageBar() { return GetDlgItem(AFX_IDW_STATUS_BAR); }

void CFEMInterfaceReportWnd::ShowPrompt(UINT nID)
{
    CString text;
    if (nID != 0)
    {
        text = LoadText(nID);
        // Command strings may hold a tooltip after a line break: "Saves the template\nSave" shows
        // just the first part.
        const int cut = text.Find('\n');
        if (cut >= 0)
            text = text.Left(cut);
        if (text.GetLength() > 255)
            text = text.Left(255);
    }
    if (m_StatusBar.m_hWnd != nullptr)
        m_StatusBar.SetPaneText(0, text);
    // Both numbers are set, so the idle update sees nothing left to show.
    m_nPendingMessage = m_nShownMessage = nID;
}

void CFEMInterfaceReportWnd::SetMessageText(LPCSTR lpszText) { SendMessage(WM_SETMESSAGESTRING, 0, (LPARAM)lpszText); }

void CFEMInterfaceReportWnd::SetMessageText(UINT nID) { SendMessage(WM_SETMESSAGESTRING, nID, 0); }

LRESULT CFEMInterfaceReportWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    // MFC's message convention returns the number shown before, so a caller can bring it back.
    const UINT previous = m_nShownMessage;
    if (lParam != 0)
    {
        if (m_StatusBar.m_hWnd != nullptr)
            m_StatusBar.SetPaneText(0, reinterpret_cast<LPCSTR>(lParam));
        // A direct text has no number; clearing both keeps the idle update from replacing it at
        // once.
        m_nPendingMessage = m_nShownMessage = 0;
    }
    else
    {
        ShowPrompt((UINT)wParam);
    }
    return previous;
}

LRESULT CFEMInterfaceReportWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam)
{
    // While a menu is open its prompts have priority, and a request to restore the old text is
    // dropped.
    if (m_bNoPopMessage)
        return 0;
    return OnSetMessageString(wParam, lParam);
}

// Chooses the prompt for the highlighted menu item. System commands are mapped 16 to one: 0xF010
// becomes 0xEF00 + 0x10 / 16 = 0xEF01. Separators and submenus clear the line, and other commands
// use their own number as the string number.
void CFEMInterfaceReportWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    const UINT before = m_nPendingMessage;
    // Windows reports a closed menu this way; the idle text returns and restoring is allowed
    // again.
    if (nFlags == 0xFFFF && hSysMenu == nullptr)
    {
        m_bNoPopMessage = FALSE;
        m_nPendingMessage = AFX_IDS_IDLEMESSAGE;
    }
    else if (nFlags & (MF_SEPARATOR | MF_POPUP))
        m_nPendingMessage = 0;
    else if (nItemID >= 0xF000 && nItemID < 0xF1F0)
        m_nPendingMessage = 0xEF00 + (nItemID - 0xF000) / 16;
    else if (nItemID > 0xFEFF)
        m_nPendingMessage = 0xEF1F;
    else
        m_nPendingMessage = nItemID;
    if (nFlags != 0xFFFF)
        m_bNoPopMessage = TRUE;
    if (m_nPendingMessage != before)
        PostMessage(WM_KICKIDLE, 0, 0);
}
