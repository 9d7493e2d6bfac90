/*
 * Hosts five views and shows one at a time, with toolbars, panes and a status bar around it. View
 * n, from 1 to 5, sits in m_pViews[n - 1]; m_nCurrentView names the shown one, which carries the
 * control ID AFX_IDW_PANE_FIRST. ShowView makes a switch: it sets the bars, creates the view if
 * its slot is empty, activates it and then destroys the others except the line plot. Record
 * commands go to the document that GetOrvantaDocument finds through the views. The Render methods
 * draw figures in separate views that never enter the slots.
 */
#include "MainFrm.h"

#include "OrvantaApp.h"
#include "OrvantaDoc.h"
#include "OrvantaGeometryEditorView.h"
#include "OrvantaLinePlotView.h"
#include "OrvantaMeshView.h"
#include "OrvantaResource.h"
#include "OrvantaSurfacePlotView.h"
#include "OrvantaView.h"
#include "ReportObserver.h"
#include "UndoButton.h"

#include "BlankView.h"
#include "OGLView.h"

#include "FEMInterfaceReportWnd.h"
#include "FEMInterfaceTreeData.h"

namespace {

// SetGridStatusText writes to panes 1 and 2 by position, so the two grid indicators must stay
// second and third here.
const UINT kIndicators[] = {ID_SEPARATOR,       ID_INDICATOR_GRID1, ID_INDICATOR_GRID2, ID_INDICATOR_VALUE,
                            ID_INDICATOR_CAPS,  ID_INDICATOR_NUM,   ID_INDICATOR_SCRL};

// The IDs with which the views are created, in the order of the view numbers. They are temporary:
// a view gets ID 0 when it is hidden and AFX_IDW_PANE_FIRST when it is activated.
const UINT kViewIds[5] = {AFX_IDW_PANE_FIRST, AFX_IDW_PANE_FIRST + 1, AFX_IDW_PANE_FIRST + 2, AFX_IDW_PANE_FIRST + 3,
                           AFX_IDW_PANE_FIRST + 4};

// Numbers outside 1 to 5 give null. CreateViewByIndex tests for it; RenderViewToFile uses the
// result directly and therefore asks only for 1 to 3.
CRuntimeClass* ViewClass(int nIndex)
{
    switch (nIndex)
    {
    case 1: return RUNTIME_CLASS(COrvantaView);
    case 2: return RUNTIME_CLASS(COrvantaMeshView);
    case 3: return RUNTIME_CLASS(COrvantaSurfacePlotView);
    case 4: return RUNTIME_CLASS(COrvantaLinePlotView);
    case 5: return RUNTIME_CLASS(COrvantaGeometryEditorView);
    default: return nullptr;
    }
}

BOOL IsShown(const CWnd& wnd)
{
    // Tests the window's own style bit. IsWindowVisible would also need visible parents and so
    // report a pane as hidden while the frame itself is not shown yet.
    return wnd.GetSafeHwnd() && (wnd.GetStyle() & WS_VISIBLE);
}

} // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CBCGPFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CBCGPFrameWnd)
    ON_WM_CREATE()
    ON_REGISTERED_MESSAGE(BCGM_RESETTOOLBAR, OnResetToolbar)
    ON_REGISTERED_MESSAGE(BCGM_TOOLBARMENU, OnToolbarMenu)
    ON_WM_TIMER()
    ON_WM_ERASEBKGND()
    ON_WM_CLOSE()
    ON_COMMAND(ID_VIEW_FIELDVIEW, OnShowFieldView)
    ON_COMMAND(ID_VIEW_MESHVIEW, OnShowMeshView)
    ON_COMMAND(ID_VIEW_SURFACEPLOT, OnShowSurfacePlotView)
    ON_COMMAND(ID_VIEW_LINEPLOT, OnShowLinePlotView)
    ON_COMMAND(ID_VIEW_LEGEND, OnToggleLegend)
    ON_COMMAND(ID_VIEW_OUTPUT, OnToggleOutput)
    ON_COMMAND(ID_VIEW_WORKSPACE, OnToggleWorkspace)
    ON_COMMAND(ID_VIEW_TOOLBAR2, OnToggleToolBar2)
    ON_COMMAND(ID_VIEW_TOOLBAR3, OnToggleToolBar3)
    ON_COMMAND(ID_VIEW_CAPTIONBAR, OnToggleCaptionBar)
    ON_COMMAND(ID_HELP, OnHelp)
    ON_COMMAND(ID_HELP_FINDER, OnHelpFinder)
    ON_COMMAND(ID_CONTEXT_HELP, OnHelp)
    ON_COMMAND(ID_DEFAULT_HELP, OnHelpFinder)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FIELDVIEW, OnUpdateShowFieldView)
    ON_UPDATE_COMMAND_UI(ID_VIEW_MESHVIEW, OnUpdateShowMeshView)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SURFACEPLOT, OnUpdateShowSurfacePlotView)
    ON_UPDATE_COMMAND_UI(ID_VIEW_LINEPLOT, OnUpdateShowLinePlotView)
    ON_UPDATE_COMMAND_UI(ID_VIEW_LEGEND, OnUpdateToggleLegend)
    ON_UPDATE_COMMAND_UI(ID_VIEW_OUTPUT, OnUpdateToggleOutput)
    ON_UPDATE_COMMAND_UI(ID_VIEW_WORKSPACE, OnUpdateToggleWorkspace)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR2, OnUpdateToggleToolBar2)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR3, OnUpdateToggleToolBar3)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CAPTIONBAR, OnUpdateToggleCaptionBar)
    // -- geometry editing and DXF export
    // -- settings sheets and plots
    // -- record commands
    // -- switches and options
    // -- capacitance analysis
    // -- report output
    // -- undo drop-downs and automation
    // -- editor toolbar buttons
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_LINE, OnUpdateEditorCommandOff)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_ARC, OnUpdateEditorCommandOff)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_CIRCLE, OnUpdateEditorCommandOff)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_RECT, OnUpdateEditorCommandOff)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_MOVE, OnUpdateEditorCommandOff)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_COPY, OnUpdateEditorCommandOff)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_ROTATE, OnUpdateEditorCommandOff)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_MIRROR, OnUpdateEditorCommandOff)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_ROUND, OnUpdateEditorCommandOff)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_DELETE, OnUpdateEditorCommandOff)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_SNAP_GRID, OnUpdateEditorCommandOff)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_SNAP_POINT, OnUpdateEditorCommandOff)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_ORTHO, OnUpdateEditorCommandOff)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : m_nCurrentView(viewField), m_bLegendVisibleForPlots(0), m_pViews{nullptr, nullptr, nullptr, nullptr, nullptr},
      m_bCaptionBarCreated(0)
{
}

CMainFrame::~CMainFrame()
{
}

// The active view is asked first, then the slots. A view taken out of the document has a null
// document and is passed over. The result is null when no view is attached, so callers have to
// test it.
COrvantaDoc* CMainFrame::GetOrvantaDocument() const
{
    if (CView* view = GetActiveView())
        if (COrvantaDoc* doc = dynamic_cast<COrvantaDoc*>(view->GetDocument()))
            return doc;
    for (CView* view : m_pViews)
        if (view)
            if (COrvantaDoc* doc = dynamic_cast<COrvantaDoc*>(view->GetDocument()))
                return doc;
    return nullptr;
}

// Builds the bars in a fixed order: create and load, allow docking, then dock. A return of -1
// makes the creation of the whole frame fail.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CBCGPFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CreateSplashWindow();
    CBCGPVisualManager::SetDefaultManager(RUNTIME_CLASS(CBCGPVisualManagerXP));
    if (!m_wndMenuBar.Create(this))
        return -1;
    const DWORD barStyle = WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, barStyle | CBRS_TOP, CRect(1, 1, 1, 1), AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndToolBar2.CreateEx(this, TBSTYLE_FLAT, barStyle | CBRS_LEFT, CRect(1, 1, 1, 1), ID_VIEW_TOOLBAR2) ||
        !m_wndToolBar2.LoadToolBar(IDR_TOOLBAR_SECOND))
        return -1;
    if (!m_wndToolBar3.CreateEx(this, TBSTYLE_FLAT, barStyle | CBRS_LEFT, CRect(1, 1, 1, 1), ID_VIEW_TOOLBAR3) ||
        !m_wndToolBar3.LoadToolBar(IDR_TOOLBAR_THIRD))
        return -1;
    // The fourth toolbar is made hidden and is neither enabled for docking nor docked here, unlike
    // the other three.
    if (!m_wndToolBar4.CreateEx(this, TBSTYLE_FLAT, (barStyle & ~WS_VISIBLE) | CBRS_LEFT, CRect(1, 1, 1, 1),
                                ID_VIEW_TOOLBAR4) ||
        !m_wndToolBar4.LoadToolBar(IDR_TOOLBAR_FOURTH))
        return -1;
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(sizeof kIndicators / sizeof kIndicators[0])))
        return -1;
    if (!m_wndLegendBar.CreatePane(this, ID_VIEW_LEGEND, CRect(0, 0, 150, 200)) ||
        !m_wndOutputBar.CreatePane(this, ID_VIEW_OUTPUT, CRect(0, 0, 400, 100)) ||
        !m_wndWorkspaceBar.CreatePane(this, ID_VIEW_WORKSPACE, CRect(0, 0, 170, 300)))
        return -1;
    // Magenta is the mask colour. The icon is optional: when the image list cannot be created, the
    // frame still comes up.
    if (m_workspaceImages.Create(IDB_WORKSPACE, 16, 0, RGB(255, 0, 255)))
        m_wndWorkspaceBar.SetIcon(m_workspaceImages.ExtractIcon(0), FALSE);
    CString text;
    text.LoadString(IDS_MAIN_TOOLBAR);
    m_wndToolBar.SetWindowText(text);

    // A bar docks only where both it and the frame allow it, so these calls come before
    // DockControlBar. The legend pane has already done its part in CreatePane.
    m_wndMenuBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndToolBar2.EnableDocking(CBRS_ALIGN_ANY);
    m_wndToolBar3.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);

    if (!m_wndCaptionBar.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, this, ID_VIEW_CAPTIONBAR, -1))
        return -1;
    // Until this is set SetCaptionText does nothing, so a text that arrives earlier cannot reach a
    // bar without a window.
    m_bCaptionBarCreated = 1;
    m_wndCaptionBar.SetText("Orvanta", ALIGN_RIGHT);
    m_wndCaptionBar.SetBitmap(IDB_CAPTION, RGB(255, 0, 255), FALSE, ALIGN_RIGHT);

    DockControlBar(&m_wndMenuBar);
    DockControlBar(&m_wndToolBar);
    DockControlBar(&m_wndToolBar2);
    DockControlBar(&m_wndToolBar3);
    DockControlBar(&m_wndOutputBar);
    DockControlBar(&m_wndWorkspaceBar);
    DockControlBar(&m_wndLegendBar);
    RecalcLayout();
    return 0;
}

LRESULT CMainFrame::OnResetToolbar(WPARAM wParam, LPARAM)
{
    // wParam carries the resource ID of the toolbar being reset; toolbars other than the main one
    // keep their buttons.
    if (wParam != IDR_MAINFRAME)
        return 0;
    // Undo and redo get drop-down buttons for their lists of actions.
    const struct
    {
        UINT command;
        const char* text;
    } buttons[] = {{ID_EDIT_UNDO, "&Undo"}, {ID_EDIT_REDO, "&Redo"}};
    for (const auto& entry : buttons)
    {
        CUndoButton button(entry.command, entry.text);
        m_wndToolBar.ReplaceButton(entry.command, button);
    }
    return 0;
}

LRESULT CMainFrame::OnToolbarMenu(WPARAM, LPARAM lParam)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_MENU_TOOLBAR))
        return 0;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return 0;
    // The cast to short keeps the sign: on a monitor left of the primary one x = -200 arrives as
    // 0xFF38 and would otherwise read as 65336.
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    CBCGPPopupMenu* kitPopup = new CBCGPPopupMenu;
    if (!kitPopup->Create(this, x, y, AfxGetSafeHmenu(popup)))
        delete kitPopup;
    return 0;
}

// Returning FALSE keeps the popup from opening. A popup without the placeholder passes unchanged,
// and one that has it is refused while the toolbars are being customized.
BOOL CMainFrame::OnShowPopupMenu(CBCGPPopupMenu* pMenuPopup)
{
    if (!CBCGPFrameWnd::OnShowPopupMenu(pMenuPopup))
        return FALSE;
    HMENU menu = pMenuPopup ? pMenuPopup->GetHMenu() : nullptr;
    if (!menu || ::GetMenuState(menu, ID_TOOLBAR_PLACEHOLDER, MF_BYCOMMAND) == static_cast<UINT>(-1))
        return TRUE;
    if (CBCGPToolBar::IsCustomizeMode())
        return FALSE;
    // The placeholder stands for the toolbar menu: its items take the popup's place.
    CMenu toolbarMenu;
    // Loaded before the old items go, so a failed load leaves the popup as it was.
    if (!toolbarMenu.LoadMenu(IDR_MENU_TOOLBAR))
        return TRUE;
    HMENU source = ::GetSubMenu(toolbarMenu.GetSafeHmenu(), 0);
    // Deleting position 0 moves the next item up, so the loop ends with an empty menu.
    while (::GetMenuItemCount(menu) > 0)
        ::DeleteMenu(menu, 0, MF_BYPOSITION);
    const int count = source ? ::GetMenuItemCount(source) : 0;
    for (int i = 0; i < count; ++i)
    {
        char text[256] = {};
        // Set up afresh for each item: GetMenuItemInfoA overwrites cch with the text length, and a
        // further call with that value would cut off a longer text.
        MENUITEMINFOA item = {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_TYPE;
        item.dwTypeData = text;
        item.cch = sizeof text;
        if (::GetMenuItemInfoA(source, i, TRUE, &item))
            ::InsertMenuItemA(menu, i, TRUE, &item);
    }
    return TRUE;
}

// TRUE ends the handling of a message here, before accelerators and the target window see it.
// GetKeyState reports a held key in its high bit, hence the mask 0x8000.
BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F11 && (::GetKeyState(VK_CONTROL) & 0x8000) &&
        (::GetKeyState(VK_SHIFT) & 0x8000) && (::GetKeyState(VK_MENU) & 0x8000))
        return TRUE;
    // Ctrl+C in a view copies its picture; elsewhere (panes, edits) the key stays theirs.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == 'C' && (::GetKeyState(VK_CONTROL) & 0x8000) &&
        !(::GetKeyState(VK_SHIFT) & 0x8000) && !(::GetKeyState(VK_MENU) & 0x8000))
    {
        CView* view = GetActiveView();
        const HWND target = view ? AfxGetSafeHwnd(view) : nullptr;
        // The focus may be in a child window of the view, so a key sent to such a child counts as
        // sent to the view.
        if (target && (pMsg->hwnd == target || ::IsChild(target, pMsg->hwnd)))
        {
            SendMessage(WM_COMMAND, ID_VIEWS_COPY_FIGURE);
            return TRUE;
        }
    }
    return CBCGPFrameWnd::PreTranslateMessage(pMsg);
}

void CMainFrame::AddOutputMessage(LPCSTR lpszText, int nIcon, int bTime)
{
    m_wndOutputBar.AddMessage(lpszText, nIcon, bTime);
}

void CMainFrame::AddOutputMessage(UINT nID, int nIcon, int bTime)
{
    m_wndOutputBar.AddMessage(nID, nIcon, bTime);
}

void CMainFrame::SetCaptionText(LPCSTR lpszText)
{
    if (!m_bCaptionBarCreated)
        return;
    CString text = lpszText ? lpszText : "";
    // The bar gets its text on a single line: "a\r\nb" becomes "a; b".
    text.Replace('\r', ';');
    text.Replace('\n', ' ');
    m_wndCaptionBar.SetText(text, ALIGN_RIGHT);
    m_wndCaptionBar.Invalidate(TRUE);
}

void CMainFrame::SetCaptionText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    SetCaptionText(text);
}

void CMainFrame::SetGridStatusText(LPCSTR lpszText1, LPCSTR lpszText2)
{
    m_wndStatusBar.SetPaneText(1, lpszText1);
    m_wndStatusBar.SetPaneText(2, lpszText2);
    // Paints at once, so that quickly changing texts do not wait until the message queue is empty.
    m_wndStatusBar.UpdateWindow();
}

void CMainFrame::ShowLegend(BOOL bShow)
{
    if (!m_wndLegendBar.GetSafeHwnd())
        return;
    ShowControlBar(&m_wndLegendBar, bShow, FALSE, TRUE);
    RecalcLayout();
}

void CMainFrame::ShowFieldView()
{
    // The legend's visibility has to be read before ShowLegend hides it. ShowView remembers it
    // only on the way to the mesh and line plot views, so this method does it for the field view.
    if (m_nCurrentView == viewSurfacePlot)
        m_bLegendVisibleForPlots = IsShown(m_wndLegendBar);
    // Takes effect even when the field view is already on show, in which case ShowView returns at
    // once.
    ShowLegend(FALSE);
    ShowView(viewField);
}

void CMainFrame::ShowMeshView()
{
    ShowView(viewMesh);
}

void CMainFrame::ShowSurfacePlotView()
{
    ShowView(viewSurfacePlot);
}

void CMainFrame::ShowLinePlotView()
{
    ShowView(viewLinePlot);
}

void CMainFrame::ShowGeometryEditorView()
{
    ShowView(viewGeometryEditor);
}

void CMainFrame::ShowView(int nIndex)
{
    if (m_nCurrentView == nIndex)
        return;
    // SaveViewState reads the active view and m_nCurrentView, so it has to run before either
    // changes.
    if (nIndex <= viewSurfacePlot)
        SaveViewState();
    if ((nIndex == viewMesh || nIndex == viewLinePlot) && m_nCurrentView == viewSurfacePlot)
        m_bLegendVisibleForPlots = IsShown(m_wndLegendBar);
    // The surface plot gets the legend back as it was last remembered. The field view is left out
    // because ShowFieldView has already hidden the legend.
    if (nIndex == viewSurfacePlot)
        ShowLegend(m_bLegendVisibleForPlots);
    else if (nIndex != viewField)
        ShowLegend(FALSE);
    if (m_wndWorkspaceBar.GetSafeHwnd())
        ShowControlBar(&m_wndWorkspaceBar, nIndex != viewGeometryEditor, FALSE, FALSE);
    // Only the editor shows the cursor position; it goes with the editor.
    if (m_nCurrentView == viewGeometryEditor && m_wndStatusBar.GetSafeHwnd())
        SetGridStatusText("", "");
    // The slot may have been emptied by DestroyInactiveViews. A new view gets its document through
    // the old one, which is therefore still alive at this point.
    if (!m_pViews[nIndex - 1])
        m_pViews[nIndex - 1] = CreateViewByIndex(nIndex, kViewIds[nIndex - 1]);
    ActivateViewByIndex(nIndex);
    RecalcLayout();
    // Comes last: it spares the view named by m_nCurrentView, which ActivateViewByIndex has just
    // changed. Run earlier, it would destroy the new view and keep the old one.
    DestroyInactiveViews();
}

// Passes the current document in the context, so MFC attaches the view during creation. Returns
// null for an unknown number or a failed creation; ActivateViewByIndex then finds an empty slot
// and leaves the old view in place.
CView* CMainFrame::CreateViewByIndex(int nIndex, UINT nID)
{
    CRuntimeClass* viewClass = ViewClass(nIndex);
    if (!viewClass)
        return nullptr;
    CView* view = static_cast<CView*>(viewClass->CreateObject());
    if (!view)
        return nullptr;
    CCreateContext context;
    context.m_pCurrentDoc = GetOrvantaDocument();
    if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, &context))
        return nullptr; // the view deleted itself
    // Only the pane view is shown and listed with the document.
    if (nIndex != m_nCurrentView)
    {
        view->ShowWindow(SW_HIDE);
        // The frame's layout goes by control ID, so ID 0 keeps it from placing the hidden view.
        view->SetDlgCtrlID(0);
        if (context.m_pCurrentDoc)
            context.m_pCurrentDoc->RemoveView(view);
    }
    return view;
}

void CMainFrame::ActivateViewByIndex(int nIndex)
{
    if (nIndex < 1 || nIndex > 5)
        return;
    CView* next = m_pViews[nIndex - 1];
    if (!next)
        return;
    CView* old = m_nCurrentView >= 1 && m_nCurrentView <= 5 ? m_pViews[m_nCurrentView - 1] : nullptr;
    // Two children must not share AFX_IDW_PANE_FIRST: the layout fills the pane with the child
    // that has this ID, so the old view gives it up before the new one takes it.
    if (old && old != next)
        old->SetDlgCtrlID(0);
    next->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    m_nCurrentView = nIndex;
    if (old && old != next)
        old->ShowWindow(SW_HIDE);
    next->ShowWindow(SW_SHOW);
    // The old view is still active and attached here and leads to the document; after RemoveView
    // it would not.
    COrvantaDoc* doc = GetOrvantaDocument();
    if (doc && old != next)
    {
        // Added before the old view is removed, because an MFC document set to delete itself
        // closes when its last view goes.
        doc->AddView(next);
        if (old)
            doc->RemoveView(old);
    }
    SetActiveView(next, TRUE);
    OnUpdateFrameTitle(TRUE);
    RecalcLayout();
    // Follows RecalcLayout, so the saved state is applied to a view that already has its place in
    // the frame.
    RestoreViewState(nIndex);
    next->UpdateWindow();
    next->Invalidate(FALSE);
}

void CMainFrame::DestroyInactiveViews()
{
    // The line plot is not in the list, so its view stays alive, hidden, while another one is on
    // show.
    const int owned[] = {viewField, viewMesh, viewSurfacePlot, viewGeometryEditor};
    for (int index : owned)
    {
        // A reference, so that the slot itself is cleared: an MFC view deletes itself when its
        // window is destroyed, and the pointer must not outlive it.
        CView*& view = m_pViews[index - 1];
        if (view && index != m_nCurrentView)
        {
            view->DestroyWindow();
            view = nullptr;
        }
    }
}

// Besides showing the frame, reports a new or opened document in the output pane and the project
// tree, and on the first run fills the view slots.
void CMainFrame::ActivateFrame(int nCmdShow)
{
    COrvantaDoc* doc = GetOrvantaDocument();
    if (doc)
    {
        doc->EditState().MarkFrameReady();
        if (doc->GetEditState().IsNewDocument())
        {
            doc->EditState().DocumentReported();
            AddOutputMessage(IDS_NEW_PROJECT, 1, 1);
            // On the first activation m_nCurrentView is already viewField, so this only hides the
            // legend and does not touch the slots, which are still empty.
            ShowFieldView();
            UpdateProjectTree(0);
        }
        if (doc->GetEditState().IsOpenedDocument())
        {
            doc->EditState().DocumentReported();
            doc->ReportOpenedDocument(GetOrvantaApp()->m_nLoadResults);
            ShowFieldView();
            UpdateProjectTree(0);
        }
    }
    SetCaptionText(IDS_CAPTION_HINT);
    if (!m_pViews[0])
    {
        // The view already standing in the first pane takes slot 0 instead of being created again.
        // The loop then makes the other four; those that are not the current view come back hidden
        // and detached from the document.
        CView* field = dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
        m_pViews[0] = field;
        if (field)
            SetActiveView(field, FALSE);
        for (int index = viewMesh; index <= viewGeometryEditor; ++index)
            m_pViews[index - 1] = CreateViewByIndex(index, kViewIds[index - 1]);
    }
    CBCGPFrameWnd::ActivateFrame(nCmdShow);
}

void CMainFrame::UpdateProjectTree(int nType)
{
    COrvantaDoc* doc = GetOrvantaDocument();
    if (!doc)
        return;
    // The tree data lives only for this call, so the pane must not keep the pointer it is given.
    CFEMInterfaceTreeData tree;
    doc->FillTreeData(tree, nType);
    m_wndWorkspaceBar.UpdateTree(&tree);
}

void CMainFrame::SetModelChanged()
{
    for (CView* view : m_pViews)
        if (!view)
            return;
    for (CView* view : m_pViews)
        if (CBlankView* blank = dynamic_cast<CBlankView*>(view))
            blank->SetModelChanged();
        else if (COrvantaGeometryEditorView* editor = dynamic_cast<COrvantaGeometryEditorView*>(view))
            editor->SetModelChanged();
}

BOOL CMainFrame::OnEraseBkgnd(CDC* pDC)
{
    // The flat bars show the frame's face around their buttons; the pane view paints itself.
    CRect client;
    GetClientRect(&client);
    if (CWnd* view = GetDlgItem(AFX_IDW_PANE_FIRST))
    {
        CRect covered;
        // Window rectangles are in screen coordinates but the clip region is in client
        // coordinates, hence the conversion before the view is cut out.
        view->GetWindowRect(&covered);
        ScreenToClient(&covered);
        pDC->ExcludeClipRect(&covered);
    }
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CMainFrame::OnTimer(UINT_PTR)
{
    // Each tick puts the standing hint back, whatever text SetCaptionText had shown; the timer's
    // ID is not looked at.
    SetCaptionText(IDS_CAPTION_HINT);
}

// Asks first about a geometry edit in progress, then about a changed report. A refusal of either
// returns before the panes or the closing flag are touched, so the user can simply go on working.
void CMainFrame::OnClose()
{
    COrvantaDoc* doc = GetOrvantaDocument();
    if (doc && doc->GetEditState().IsEditingGeometry() && m_nCurrentView == viewGeometryEditor &&
        AfxMessageBox(IDS_CLOSE_EDITING, MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // A changed report template is offered for saving as its own Close and Open do.
    CFEMInterfaceReportWnd* report = doc ? doc->m_ReportObserver.GetReportWnd() : nullptr;
    if (report && report->GetSafeHwnd() && !report->SaveModified())
        return;
    // ShowView hides this pane for the editor; it is shown again so that the frame does not close
    // with it hidden.
    if (m_wndWorkspaceBar.GetSafeHwnd())
        ShowControlBar(&m_wndWorkspaceBar, TRUE, FALSE, FALSE);
    // Raised before the base class starts to close and lowered again below if the frame survives,
    // so it does not stay set during later work.
    if (doc)
        doc->m_bClosingFrame = 1;
    CBCGPFrameWnd::OnClose();
    // Still open (the user kept the document): later closes ask again.
    if (::IsWindow(m_hWnd) && doc)
        doc->m_bClosingFrame = 0;
}

// Answers help requests with HTML Help. Only HELP_CONTEXT with a nonzero number opens a mapped
// topic; OnHelp and OnHelpFinder both pass 0 and so open the file's default topic.
void CMainFrame::WinHelp(DWORD dwData, UINT nCmd)
{
    // HTML Help is loaded at the first request.
    typedef HWND(WINAPI * HtmlHelpProc)(HWND, LPCSTR, UINT, DWORD_PTR);
    static HtmlHelpProc htmlHelp = nullptr;
    // The pointer is kept between calls. If loading fails it stays null: this request ends in the
    // message at the bottom and the next one tries again.
    if (!htmlHelp)
        if (HMODULE library = ::LoadLibraryA("hhctrl.ocx"))
            htmlHelp = reinterpret_cast<HtmlHelpProc>(reinterpret_cast<void (*)()>(::GetProcAddress(library, "HtmlHelpA")));
    const CString& path = GetOrvantaApp()->m_strHelpPath;
    // A missing help file gets a message of its own, built with the path, instead of the general
    // one below.
    if (::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
    {
        CString format, text;
        format.LoadString(IDS_HELP_NOT_INSTALLED);
        text.Format(format, static_cast<LPCSTR>(path));
        AfxMessageBox(text);
        return;
    }
    const DWORD context = nCmd == HELP_CONTEXT ? dwData : 0;
    const UINT kHelpContext = 0x000F;
    const UINT kDisplayTopic = 0x0000;
    // HtmlHelp returns a null window handle when it fails, which counts the same as a library that
    // could not be loaded.
    if (!htmlHelp || !htmlHelp(m_hWnd, path, context ? kHelpContext : kDisplayTopic, context))
        AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP);
}

void CMainFrame::OnHelp()
{
    WinHelp(0, HELP_CONTEXT);
}

void CMainFrame::OnHelpFinder()
{
    WinHelp(0, HELP_FINDER);
}

void CMainFrame::OnShowFieldView()
{
    ShowFieldView();
}

void CMainFrame::OnShowMeshView()
{
    ShowMeshView();
}

void CMainFrame::OnShowSurfacePlotView()
{
    ShowSurfacePlotView();
}

void CMainFrame::OnShowLinePlotView()
{
    ShowLinePlotView();
}

// Reverses the pane's own visibility bit and has the frame laid out anew, since a docked bar takes
// space from the view. A pane without a window is left alone.
void CMainFrame::TogglePane(CControlBar& pane)
{
    if (!pane.GetSafeHwnd())
        return;
    ShowControlBar(&pane, !IsShown(pane), FALSE, TRUE);
    RecalcLayout();
}

void CMainFrame::UpdatePaneCheck(CCmdUI* pCmdUI, CControlBar& pane)
{
    pCmdUI->SetCheck(IsShown(pane) ? 1 : 0);
}

void CMainFrame::OnToggleLegend()
{
    TogglePane(m_wndLegendBar);
}

void CMainFrame::OnToggleOutput()
{
    TogglePane(m_wndOutputBar);
}

void CMainFrame::OnToggleWorkspace()
{
    TogglePane(m_wndWorkspaceBar);
}

void CMainFrame::OnToggleToolBar2()
{
    TogglePane(m_wndToolBar2);
}

void CMainFrame::OnToggleToolBar3()
{
    TogglePane(m_wndToolBar3);
}

void CMainFrame::OnToggleCaptionBar()
{
    TogglePane(m_wndCaptionBar);
}

void CMainFrame::UpdateViewCommand(CCmdUI* pCmdUI, int nIndex)
{
    const COrvantaDoc* doc = GetOrvantaDocument();
    // Off for the view already on show, and for all four view commands while geometry is being
    // edited. The Show methods do not test this themselves, so code that calls them directly
    // bypasses the lock.
    pCmdUI->Enable(m_nCurrentView != nIndex && !(doc && doc->GetEditState().IsEditingGeometry()));
}

void CMainFrame::OnUpdateShowFieldView(CCmdUI* pCmdUI)
{
    UpdateViewCommand(pCmdUI, viewField);
}

void CMainFrame::OnUpdateShowMeshView(CCmdUI* pCmdUI)
{
    UpdateViewCommand(pCmdUI, viewMesh);
}

void CMainFrame::OnUpdateShowSurfacePlotView(CCmdUI* pCmdUI)
{
    UpdateViewCommand(pCmdUI, viewSurfacePlot);
}

void CMainFrame::OnUpdateShowLinePlotView(CCmdUI* pCmdUI)
{
    UpdateViewCommand(pCmdUI, viewLinePlot);
}

void CMainFrame::OnUpdateToggleLegend(CCmdUI* pCmdUI)
{
    const COrvantaDoc* doc = GetOrvantaDocument();
    // In the field view the legend command is on only while the display is coloured. Where the
    // command is off the check mark is cleared too, even if the pane is visible.
    const bool enabled = m_nCurrentView == viewSurfacePlot ||
                         (m_nCurrentView == viewField && doc && doc->GetDisplaySwitches().IsColoured());
    pCmdUI->Enable(enabled);
    pCmdUI->SetCheck(enabled && IsShown(m_wndLegendBar) ? 1 : 0);
}

void CMainFrame::OnUpdateToggleOutput(CCmdUI* pCmdUI)
{
    UpdatePaneCheck(pCmdUI, m_wndOutputBar);
}

void CMainFrame::OnUpdateToggleWorkspace(CCmdUI* pCmdUI)
{
    // Matches ShowView, which hides this pane in the editor.
    const bool editor = m_nCurrentView == viewGeometryEditor;
    pCmdUI->Enable(!editor);
    pCmdUI->SetCheck(!editor && IsShown(m_wndWorkspaceBar) ? 1 : 0);
}

void CMainFrame::OnUpdateToggleToolBar2(CCmdUI* pCmdUI)
{
    UpdatePaneCheck(pCmdUI, m_wndToolBar2);
}

void CMainFrame::OnUpdateToggleToolBar3(CCmdUI* pCmdUI)
{
    UpdatePaneCheck(pCmdUI, m_wndToolBar3);
}

void CMainFrame::OnUpdateToggleCaptionBar(CCmdUI* pCmdUI)
{
    UpdatePaneCheck(pCmdUI, m_wndCaptionBar);
}

// Forwarders of the project tree: the document's record commands.
void CMainFrame::EditBoundaryRecord(CFEMInterfaceBoundCondData* pRecord)
{
    // Here and in the forwarders that follow, a missing document makes the call do nothing,
    // without a message.
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->EditBoundaryRecord(pRecord);
}

void CMainFrame::EditSubdomainRecord(CFEMInterfaceSubdomainData* pRecord)
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->EditSubdomainRecord(pRecord);
}

void CMainFrame::EditMaterialRecord(CFEMInterfaceMaterialData* pMaterial)
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->EditMaterialRecord(pMaterial);
}

void CMainFrame::EditMeshSizeRecord(CFEMInterfaceMeshSizeData* pRecord)
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->EditMeshSizeRecord(pRecord);
}

void CMainFrame::EditProjectProperties()
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->EditProjectProperties();
}

void CMainFrame::EditMeshProperties()
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->EditMeshProperties();
}

void CMainFrame::EditSolverProperties()
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->EditSolverProperties();
}

void CMainFrame::EditPlotProperties()
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->EditPlotProperties(0);
}

void CMainFrame::SelectBoundaryByName(LPCSTR lpszName)
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->SelectBoundaryByName(lpszName);
}

void CMainFrame::SelectSubdomainByName(LPCSTR lpszName)
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->SelectSubdomainByName(lpszName);
}

void CMainFrame::ClearSelection()
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->ClearSelection();
}

void CMainFrame::DeleteBoundaryRecord(LPCSTR lpszName, int bRedraw)
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->DeleteBoundaryRecord(lpszName, bRedraw);
}

void CMainFrame::DeleteSubdomainRecord(LPCSTR lpszName, int bRedraw)
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->DeleteSubdomainRecord(lpszName, bRedraw);
}

void CMainFrame::DeleteMaterialRecord(LPCSTR lpszName)
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->DeleteMaterialRecord(lpszName);
}

void CMainFrame::DeleteMeshSizeRecord(LPCSTR lpszName)
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->DeleteMeshSizeRecord(lpszName);
}

void CMainFrame::RenameBoundary(LPCSTR lpszOld, LPCSTR lpszNew)
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->RenameBoundary(lpszOld, lpszNew);
}

void CMainFrame::RenameSubdomain(LPCSTR lpszOld, LPCSTR lpszNew)
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->RenameSubdomain(lpszOld, lpszNew);
}

void CMainFrame::RenameMaterial(LPCSTR lpszOld, LPCSTR lpszNew)
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->RenameMaterial(lpszOld, lpszNew);
}

void CMainFrame::RenameMeshSize(LPCSTR lpszOld, LPCSTR lpszNew)
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->RenameMeshSize(lpszOld, lpszNew);
}

CFEMInterfaceMaterialData* CMainFrame::NewLibraryMaterial()
{
    COrvantaDoc* doc = GetOrvantaDocument();
    // Null when there is no document, so the caller has to test the result before using it.
    return doc ? doc->NewLibraryMaterial() : nullptr;
}

CFEMInterfaceMaterialData* CMainFrame::NewProjectMaterial()
{
    COrvantaDoc* doc = GetOrvantaDocument();
    return doc ? doc->NewProjectMaterial() : nullptr;
}

void CMainFrame::EditMaterialLibrary()
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->EditMaterialLibrary();
}

CWnd* CMainFrame::CreateFigureParent()
{
    CWnd* parent = new CWnd;
    // Without WS_VISIBLE and an owner the window stays off the screen until RenderFigure shows it.
    // A plain CWnd does not delete itself, so the caller has to destroy the window and then delete
    // the object.
    if (!parent->CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0))
    {
        delete parent;
        return nullptr;
    }
    return parent;
}

// The field, mesh and surface plot views are destroyed when another view takes over. Their state
// is kept here by view number, so that RestoreViewState can give it to the next view made for that
// number.
void CMainFrame::SaveViewState()
{
    COGLView* view = dynamic_cast<COGLView*>(GetActiveView());
    if (view && m_nCurrentView >= viewField && m_nCurrentView <= viewSurfacePlot)
        view->GetViewState(m_viewStates[m_nCurrentView - 1]);
}

void CMainFrame::RestoreViewState(int nIndex)
{
    COGLView* view = nIndex >= viewField && nIndex <= viewSurfacePlot ? dynamic_cast<COGLView*>(m_pViews[nIndex - 1])
                                                                       : nullptr;
    if (view)
        view->SetViewState(m_viewStates[nIndex - 1]);
}

// Sizes one view, draws it and saves or copies the picture; 1 means success. The view is attached
// to the document to have data to draw and stays attached, so a caller that made the view must
// remove it again. pView must have a window.
int CMainFrame::RenderFigure(CBlankView* pView, CWnd* pParent, LPCSTR lpszPathName, int nWidth, int nHeight,
                             int bHidden, int bUseWindow, double x1, double y1, double x2, double y2)
{
    COrvantaDoc* doc = GetOrvantaDocument();
    if (doc && !doc->HasView(pView))
        doc->AddView(pView);
    // nWidth and nHeight are the client size. With a one-pixel border 800 by 600 makes an outer
    // size of 802 by 602, so the picture itself has the size asked for.
    CRect outer(0, 0, nWidth, nHeight);
    ::AdjustWindowRectEx(&outer, pView->GetStyle(), FALSE, pView->GetExStyle());
    pView->SetWindowPos(nullptr, 0, 0, outer.Width(), outer.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    pView->ShowWindow(SW_HIDE);
    if (!bHidden)
    {
        pView->ShowWindow(SW_SHOW);
        pParent->ShowWindow(SW_SHOWNOACTIVATE);
        CRect rect;
        pView->GetWindowRect(&rect);
        // The parent is fitted to the view's outer size and put on top of other windows, without
        // taking the activation from the window the user works in.
        pParent->SetWindowPos(&CWnd::wndTopMost, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
    }
    if (COGLView* gl = dynamic_cast<COGLView*>(pView))
    {
        // One frame sets the extents and the axes margins that the zoom window needs.
        gl->RenderOffScreen();
        if (bUseWindow == 1)
            gl->ZoomToWindow(x1, y1, x2, y2, 1);
    }
    const CString path = lpszPathName ? lpszPathName : "";
    // An empty or null path means copying the figure instead of saving it.
    return path.IsEmpty() ? (pView->CopyFigure() ? 1 : 0) : (pView->SaveFigure(path) ? 1 : 0);
}

int CMainFrame::RenderViewToFile(int nKind, CWnd* pParent, LPCSTR lpszPathName, int nWidth, int nHeight,
                                 int bUseWindow, double x1, double y1, double x2, double y2, int bHidden)
{
    // A zoom window of zero width or height is refused, but only when bUseWindow is 1; otherwise
    // the four coordinates are not used at all.
    if (nKind < 1 || nKind > 4 || nWidth < 1 || nHeight < 1 || (bUseWindow == 1 && (x1 == x2 || y1 == y2)))
        return 0;
    CWnd* made = nullptr;
    if (!pParent)
    {
        made = pParent = CreateFigureParent();
        if (!pParent)
            return 0;
    }
    int result = 0;
    // Kind 4 passes the check above but is not drawn here, and the result stays 0.
    if (nKind != 4)
    {
        CBlankView* view = static_cast<CBlankView*>(ViewClass(nKind)->CreateObject());
        // The context is left empty, so creation does not attach the view to a document;
        // RenderFigure does that.
        CCreateContext context;
        if (view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, nWidth, nHeight), pParent,
                         AFX_IDW_PANE_FIRST, &context))
        {
            result = RenderFigure(view, pParent, lpszPathName, nWidth, nHeight, bHidden, bUseWindow, x1, y1, x2, y2);
            // Undoes the AddView of RenderFigure before the view goes, so that the document holds
            // no pointer to it.
            if (COrvantaDoc* doc = GetOrvantaDocument())
                doc->RemoveView(view);
            view->DestroyWindow(); // the view deletes itself
        }
        else if (!AfxGetSafeHwnd(view))
        {
            delete view;
        }
    }
    // Only a parent made here is torn down; one that was passed in belongs to the caller.
    if (made)
    {
        made->DestroyWindow();
        delete made;
    }
    return result;
}

// Makes a surface plot view that can be handed to RenderSurfacePlotToFile for one figure or
// several. It belongs to no document until the first figure is rendered, and destroying its window
// is up to the caller. Unlike the Render methods it makes no parent of its own, so a null one
// gives null.
CView* CMainFrame::CreateSurfacePlotView(CWnd* pParent)
{
    if (!pParent)
        return nullptr;
    CView* view = new COrvantaSurfacePlotView;
    CCreateContext context;
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 100, 100), pParent,
                      AFX_IDW_PANE_FIRST, &context))
    {
        if (!AfxGetSafeHwnd(view))
            delete view;
        return nullptr;
    }
    return view;
}

int CMainFrame::RenderSurfacePlotToFile(CWnd* pParent, CView* pView, LPCSTR lpszPathName, int nWidth, int nHeight,
                                        int bUseWindow, double x1, double y1, double x2, double y2, int bHidden)
{
    if (nWidth < 1 || nHeight < 1 || (bUseWindow == 1 && (x1 == x2 || y1 == y2)))
        return 0;
    CWnd* made = nullptr;
    if (!pParent)
    {
        made = pParent = CreateFigureParent();
        if (!pParent)
            return 0;
    }
    // A null pView and a view that is no CBlankView are treated alike: a view is made here for
    // this one figure.
    CBlankView* view = dynamic_cast<CBlankView*>(pView);
    const bool own = view == nullptr;
    if (own)
    {
        view = new COrvantaSurfacePlotView;
        CCreateContext context;
        if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, nWidth, nHeight), pParent,
                          AFX_IDW_PANE_FIRST, &context))
        {
            if (!AfxGetSafeHwnd(view))
                delete view;
            view = nullptr;
        }
    }
    int result = 0;
    if (view && AfxGetSafeHwnd(view))
    {
        // The plots are marked as changed before each figure, also when the view was used for an
        // earlier one.
        if (COrvantaDoc* doc = GetOrvantaDocument())
            doc->SolveState().MarkPlotsChanged();
        result = RenderFigure(view, pParent, lpszPathName, nWidth, nHeight, bHidden, bUseWindow, x1, y1, x2, y2);
        // A view passed in is neither destroyed nor taken out of the document, so the caller can
        // render with it again.
        if (own)
        {
            if (COrvantaDoc* doc = GetOrvantaDocument())
                doc->RemoveView(view);
            view->DestroyWindow();
        }
    }
    if (made)
    {
        made->DestroyWindow();
        delete made;
    }
    return result;
}
