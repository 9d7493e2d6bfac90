/*
 * Shows the running log as a three-column list of icon, time and text, and lets the user clear,
 * select, copy or save its lines. OnCreate builds the list and writes the first line through the
 * same AddMessage that later messages use. AddMessage appends a line, scrolls to it and has
 * FitColumns widen the text column. Copying and saving both take their text from GetSelectedText,
 * so they act on the selected lines only.
 */
#include "OutputBar.h"

#include "FileDialogEx.h"
#include "OrvantaResource.h"
#include "SaveFile.h"

#include <cstdio>
#include <cstring>
#include <ctime>

// Clear and Select all are enabled by the number of lines, Copy and Save by the number of selected
// ones.
BEGIN_MESSAGE_MAP(COutputBar, CFramedPane)
    ON_WM_CREATE()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_OUTPUT_CLEAR, OnClear)
    ON_COMMAND(ID_OUTPUT_SELECTALL, OnSelectAll)
    ON_COMMAND(ID_OUTPUT_COPY, OnCopy)
    ON_COMMAND(ID_OUTPUT_SAVE, OnSave)
    ON_UPDATE_COMMAND_UI(ID_OUTPUT_CLEAR, OnUpdateHasLines)
    ON_UPDATE_COMMAND_UI(ID_OUTPUT_SELECTALL, OnUpdateHasLines)
    ON_UPDATE_COMMAND_UI(ID_OUTPUT_COPY, OnUpdateHasSelection)
    ON_UPDATE_COMMAND_UI(ID_OUTPUT_SAVE, OnUpdateHasSelection)
END_MESSAGE_MAP()

COutputBar::COutputBar()
{
}

COutputBar::~COutputBar()
{
}

BOOL COutputBar::CreatePane(CWnd* pParent, UINT nID, const CRect& rect)
{
    // The list is not made here but in OnCreate, which Windows calls while the pane's window is
    // being created.
    return CFramedPane::CreatePane(pParent, nID, IDS_OUTPUT_CAPTION, rect, CBRS_BOTTOM);
}

int COutputBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base pane goes first. Returning -1 here or after the list fails makes the creation of
    // the whole pane fail.
    if (CFramedPane::OnCreate(lpCreateStruct) == -1)
        return -1;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LVS_REPORT | LVS_NOCOLUMNHEADER |
                        LVS_AUTOARRANGE | LVS_SHOWSELALWAYS;
    if (!m_wndList.Create(style, CRect(0, 0, 0, 0), this, 1))
        return -1;
    m_wndList.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    m_wndList.SetExtendedStyle(m_wndList.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    // The first column has no text and carries the icon. The widths are only starting values, as
    // FitColumns sets them anew with the first message.
    m_wndList.InsertColumn(0, "", LVCFMT_LEFT, 20);
    m_wndList.InsertColumn(1, "Время", LVCFMT_LEFT, 60);
    m_wndList.InsertColumn(2, "Инфо", LVCFMT_LEFT, 200);
    // If the images can't be loaded, the pane still works, only without icons.
    if (m_images.Create(IDB_OUTPUT_ICONS, 16, 1, CLR_NONE))
        m_wndList.SetImageList(&m_images, LVSIL_SMALL);
    // Comes last because AddMessage writes into columns 1 and 2, which have to exist by then.
    AddMessage(IDS_OUTPUT_FIRST_LINE, 1, 1);
    return 0;
}

void COutputBar::AddMessage(UINT nID, int nIcon, int bTime)
{
    CString text;
    text.LoadString(nID);
    AddMessage(text, nIcon, bTime);
}

void COutputBar::AddMessage(LPCSTR lpszText, int nIcon, int bTime)
{
    // Messages that arrive before the list exists are dropped, not kept for later.
    if (!m_wndList.GetSafeHwnd())
        return;
    const int n = m_wndList.GetItemCount();
    // The new line goes to the end and starts out selected, so Copy and Save can take it without a
    // click. The image 1 given here is replaced by nIcon just below.
    const int item = m_wndList.InsertItem(LVIF_TEXT | LVIF_STATE | LVIF_IMAGE | LVIF_PARAM, n, "", LVIS_SELECTED,
                                          static_cast<UINT>(-1), 1, 1);
    if (item < 0)
        return;
    m_wndList.SetItem(item, 0, LVIF_IMAGE, nullptr, nIcon, 0, 0, 0);
    // Only the value 1 writes the time; with any other value the column stays empty.
    if (bTime == 1)
    {
        char stamp[16] = {};
        const std::time_t now = std::time(nullptr);
        std::strftime(stamp, sizeof stamp, "%H:%M:%S", std::localtime(&now));
        m_wndList.SetItemText(item, 1, stamp);
    }
    m_wndList.SetItemText(item, 2, lpszText ? lpszText : "");
    CRect rect;
    // Scrolls down by the height of all earlier lines, which is enough to reach the new one: with
    // 10 lines before it and a height of 17, that is 170 pixels.
    if (m_wndList.GetItemRect(item, &rect, LVIR_BOUNDS))
        m_wndList.SendMessage(LVM_SCROLL, 0, n * rect.Height());
    FitColumns();
}

void COutputBar::FitColumns()
{
    if (!m_wndList.GetSafeHwnd())
        return;
    int widest = 0;
    const int count = m_wndList.GetItemCount();
    for (int i = 0; i < count; ++i)
    {
        const CString text = m_wndList.GetItemText(i, 2);
        const int width = static_cast<int>(m_wndList.SendMessage(LVM_GETSTRINGWIDTHA, 0,
                                                                 reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text))));
        if (width > widest)
            widest = width;
    }
    m_wndList.SetColumnWidth(0, LVSCW_AUTOSIZE);
    m_wndList.SetColumnWidth(1, LVSCW_AUTOSIZE);
    CRect client;
    m_wndList.GetClientRect(&client);
    const int rest = client.Width() - m_wndList.GetColumnWidth(0) - m_wndList.GetColumnWidth(1);
    // The text column fills the remaining width but is never narrower than the widest text plus
    // 32. With 420 pixels left, a widest text of 300 gives 420, while one of 600 gives 632 and the
    // list scrolls sideways.
    m_wndList.SetColumnWidth(2, rest > widest + 32 ? rest : widest + 32);
    m_wndList.Invalidate();
}

void COutputBar::OnContextMenu(CWnd*, CPoint point)
{
    CRect window;
    GetWindowRect(&window);
    // Both the point and the window rectangle are in screen coordinates, so they can be compared
    // directly.
    if (!window.PtInRect(point))
        return;
    ShowContextMenu(IDR_MENU_OUTPUT, point);
}

// A line logged without a time still begins with the tab, so the text stays in the second field.
// With nothing selected the result is empty, which the callers use as their test.
CString COutputBar::GetSelectedText() const
{
    CString text;
    const int count = m_wndList.GetItemCount();
    for (int i = 0; i < count; ++i)
    {
        if (!(m_wndList.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED))
            continue;
        text += m_wndList.GetItemText(i, 1);
        text += "\t";
        text += m_wndList.GetItemText(i, 2);
        text += "\n";
    }
    return text;
}

BOOL COutputBar::CopyToClipboard()
{
    const CString text = GetSelectedText();
    // The empty test comes first, so a call with nothing selected leaves the clipboard's contents
    // alone.
    if (text.IsEmpty() || !::OpenClipboard(m_hWnd))
        return FALSE;
    ::EmptyClipboard();
    // One byte more than the text, for the closing zero that CF_TEXT requires.
    const SIZE_T bytes = static_cast<SIZE_T>(text.GetLength()) + 1;
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes);
    BOOL placed = FALSE;
    if (memory)
    {
        if (void* target = ::GlobalLock(memory))
        {
            std::memcpy(target, static_cast<LPCSTR>(text), bytes);
            ::GlobalUnlock(memory);
            // On success the memory belongs to the system and must not be freed here; it is freed
            // only if it was not placed. It has to be unlocked before it is handed over.
            placed = ::SetClipboardData(CF_TEXT, memory) != nullptr;
        }
        if (!placed)
            ::GlobalFree(memory);
    }
    ::CloseClipboard();
    return placed;
}

BOOL COutputBar::SaveToFile(LPCSTR lpszPathName)
{
    const CString text = GetSelectedText();
    if (text.IsEmpty())
        return FALSE;
    // An earlier file stays until the new one is complete.
    CSaveFile target;
    if (!target.Create(lpszPathName))
        return FALSE;
    // CSaveFile supplies the temporary file and the final replacement. Its own handle is closed so
    // the same path can be opened again for text output.
    target.Close();
    std::FILE* file = std::fopen(target.GetTemporaryPath(), "w");
    if (!file)
        return FALSE;
    const BOOL written = std::fputs(text, file) >= 0 && std::fputs("\n", file) >= 0;
    // The file is closed first in any case, since buffered text may fail to reach the disk only
    // then. The commit runs only if both the closing and the writing succeeded.
    return std::fclose(file) == 0 && written && target.CommitNoThrow();
}

void COutputBar::OnClear()
{
    m_wndList.DeleteAllItems();
    // With no lines left, the text column shrinks back to the free width of the pane.
    FitColumns();
}

void COutputBar::OnSelectAll()
{
    const int count = m_wndList.GetItemCount();
    for (int i = 0; i < count; ++i)
        if (!m_wndList.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED))
            break;
}

void COutputBar::OnCopy()
{
    CopyToClipboard();
}

void COutputBar::OnSave()
{
    // Asks for no file name when there is nothing to write.
    if (GetSelectedText().IsEmpty())
        return;
    CString title, filter;
    title.LoadString(IDS_OUTPUT_SAVE_TITLE);
    filter.LoadString(IDS_OUTPUT_SAVE_FILTER);
    CFileDialogEx dialog(FALSE, nullptr, "Output.txt", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter, this);
    // The dialog keeps only a pointer to the characters, so title must stay unchanged until
    // DoModal returns.
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() == IDOK)
        SaveToFile(dialog.GetPathName());
}

void COutputBar::OnUpdateHasLines(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_wndList.GetItemCount() > 0);
}

void COutputBar::OnUpdateHasSelection(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_wndList.GetSelectedCount() > 0);
}
