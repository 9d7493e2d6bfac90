/*
 * Drives real windows by sending them the messages that user input would cause, then running Pump
 * so that the consequences are handled before the test looks at the result. DialogDriver works on
 * controls by id and SheetDriver adds the property sheet's own messages. ModalScript and
 * BoxCapture hook into the modal loop and the message box call for as long as they live, which
 * lets a test act inside calls that would otherwise block.
 */
#include "DialogHarness.h"

#include <gtest/gtest.h>

#include <cstring>

namespace harness {

int LiveGdiObjects()
{
    int count = 0;
    for (UINT_PTR slot = 1; slot < 0x10000; ++slot)
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0)
            ++count;
    return count;
}

void Pump()
{
    MSG msg;
    // The limit ends the loop even if a window keeps posting messages to itself.
    for (int guard = 0; guard < 10000 && ::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++guard)
    {
        // Posted idle messages are dropped here; a test makes its idle passes with KickIdle, which
        // sends directly.
        if (msg.message == WM_QUIT || msg.message == WM_KICKIDLE)
            continue;
        // A nonzero result means a window consumed the message, so it must not be dispatched as
        // well.
        if (!CWnd::WalkPreTranslateTree(nullptr, &msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}

namespace {

std::string WindowText(HWND hWnd)
{
    const int length = ::GetWindowTextLengthA(hWnd);
    // One character more for the terminating zero, which the resize below cuts off again.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::GetWindowTextA(hWnd, &text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

// Setting a selection by message sends the parent no notification, so the dialog's handler would
// not run without this WM_COMMAND.
void Notify(HWND hDlg, HWND hCtrl, WORD code)
{
    ::SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hCtrl), code), reinterpret_cast<LPARAM>(hCtrl));
}

// Serves combo and list boxes alike, because their count, length and text messages take the same
// arguments.
std::vector<std::string> Items(HWND hWnd, UINT countMsg, UINT lenMsg, UINT textMsg)
{
    std::vector<std::string> items;
    const int count = static_cast<int>(::SendMessageA(hWnd, countMsg, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        const int length = static_cast<int>(::SendMessageA(hWnd, lenMsg, i, 0));
        // The length is -1 on an error, which is treated as an empty text.
        std::string text(static_cast<size_t>(length < 0 ? 0 : length) + 1, '\0');
        ::SendMessageA(hWnd, textMsg, i, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(std::strlen(text.c_str()));
        items.push_back(text);
    }
    return items;
}

} // namespace

HWND DialogDriver::Item(int nID) const
{
    // A missing control fails the test but does not stop it; the caller goes on with a null
    // handle.
    HWND hWnd = ::GetDlgItem(m_hDlg, nID);
    EXPECT_NE(hWnd, nullptr) << "no control " << nID;
    return hWnd;
}

void DialogDriver::SetText(int nID, const std::string& text) const
{
    HWND hWnd = Item(nID);
    ::SendMessageA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    Pump();
}

std::string DialogDriver::Text(int nID) const
{
    return WindowText(Item(nID));
}

void DialogDriver::Click(int nID) const
{
    HWND hWnd = Item(nID);
    // The dialog itself is disabled while a modal child is open, and a user could not click then
    // either.
    if (!::IsWindowEnabled(hWnd) || !::IsWindowEnabled(m_hDlg))
        return;
    ::SendMessageA(hWnd, BM_CLICK, 0, 0);
    Pump();
}

void DialogDriver::SetCheck(int nID, int state) const
{
    // A three-state box needs at most two clicks to reach another state. If the state never shows,
    // for instance on a disabled box, the loop ends without an error.
    for (int i = 0; i < 3 && Checked(nID) != state; ++i)
        Click(nID);
}

int DialogDriver::Checked(int nID) const
{
    return static_cast<int>(::SendMessageA(Item(nID), BM_GETCHECK, 0, 0));
}

bool DialogDriver::Enabled(int nID) const
{
    return ::IsWindowEnabled(Item(nID)) != FALSE;
}

bool DialogDriver::Visible(int nID) const
{
    // Reads the control's own style bit, since IsWindowVisible would also require all its parents
    // to be visible.
    return (::GetWindowLongPtr(Item(nID), GWL_STYLE) & WS_VISIBLE) != 0;
}

void DialogDriver::SelectCombo(int nID, int index) const
{
    HWND hWnd = Item(nID);
    ::SendMessageA(hWnd, CB_SETCURSEL, index, 0);
    Notify(m_hDlg, hWnd, CBN_SELCHANGE);
    Pump();
}

void DialogDriver::SelectList(int nID, int index) const
{
    HWND hWnd = Item(nID);
    ::SendMessageA(hWnd, LB_SETCURSEL, index, 0);
    Notify(m_hDlg, hWnd, LBN_SELCHANGE);
    Pump();
}

int DialogDriver::ComboSelection(int nID) const
{
    return static_cast<int>(::SendMessageA(Item(nID), CB_GETCURSEL, 0, 0));
}

int DialogDriver::ListSelection(int nID) const
{
    return static_cast<int>(::SendMessageA(Item(nID), LB_GETCURSEL, 0, 0));
}

std::vector<std::string> DialogDriver::ComboItems(int nID) const
{
    return Items(Item(nID), CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

std::vector<std::string> DialogDriver::ListItems(int nID) const
{
    return Items(Item(nID), LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

void DialogDriver::Focus(int nID) const
{
    ::SetFocus(Item(nID));
    Pump();
}

int DialogDriver::FocusedId() const
{
    HWND focus = ::GetFocus();
    return focus ? ::GetDlgCtrlID(focus) : 0;
}

void DialogDriver::Key(UINT vk, int nID) const
{
    // An id of 0 means the focused control, and the dialog itself when nothing has the focus. In
    // the message parameter bit 0 is a repeat count of 1, the scan code starts at bit 16, and
    // key-up sets the two top bits.
    HWND target = nID ? Item(nID) : ::GetFocus();
    if (!target)
        target = m_hDlg;
    // Posted like real input, then read by the same pump as the modal loop.
    const LPARAM scan = static_cast<LPARAM>(::MapVirtualKeyA(vk, 0)) << 16;
    ::PostMessageA(target, WM_KEYDOWN, vk, 1 | scan);
    ::PostMessageA(target, WM_KEYUP, vk, 1 | scan | (3u << 30));
    Pump();
}

LRESULT DialogDriver::KickIdle(LPARAM count) const
{
    return ::SendMessageA(m_hDlg, WM_KICKIDLE, MSGF_DIALOGBOX, count);
}

DialogDriver SheetDriver::Page() const
{
    // The driver stays bound to the page on show now; after a page change ask for a new one.
    return DialogDriver(reinterpret_cast<HWND>(::SendMessageA(m_hDlg, PSM_GETCURRENTPAGEHWND, 0, 0)));
}

int SheetDriver::ActiveIndex() const
{
    HWND hTab = reinterpret_cast<HWND>(::SendMessageA(m_hDlg, PSM_GETTABCONTROL, 0, 0));
    return hTab ? static_cast<int>(::SendMessageA(hTab, TCM_GETCURSEL, 0, 0)) : -1;
}

void SheetDriver::SelectPage(int index) const
{
    // As a click on the tab: the sheet asks the page on show whether it may be left.
    ::SendMessageA(m_hDlg, PSM_SETCURSEL, index, 0);
    Pump();
}

void SheetDriver::Press(int button) const
{
    ::SendMessageA(m_hDlg, PSM_PRESSBUTTON, button, 0);
    Pump();
}

bool SheetDriver::ButtonEnabled(int nID) const
{
    // Not through Item, so a button the sheet lacks just reads as false and does not fail the
    // test.
    HWND hWnd = ::GetDlgItem(m_hDlg, nID);
    return hWnd && ::IsWindowEnabled(hWnd);
}

bool SheetDriver::ButtonVisible(int nID) const
{
    HWND hWnd = ::GetDlgItem(m_hDlg, nID);
    return hWnd && (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_VISIBLE);
}

bool SheetDriver::Closed() const
{
    // A sheet can be finished while its window still exists; it then reports no current page.
    return !::IsWindow(m_hDlg) || ::SendMessageA(m_hDlg, PSM_GETCURRENTPAGEHWND, 0, 0) == 0;
}

ModalScript::ModalScript(Script first) : ModalScript({std::move(first)})
{
}

ModalScript::ModalScript(std::initializer_list<Script> scripts) : m_scripts(scripts)
{
    m_previous = AfxSetModalSeam(&ModalScript::Seam, this);
}

ModalScript::~ModalScript()
{
    AfxSetModalSeam(m_previous, nullptr);
}

void ModalScript::Seam(CWnd* pWnd, void* context)
{
    ModalScript* self = static_cast<ModalScript*>(context);
    ++self->m_opened;
    if (!self->m_scripts.empty())
    {
        // Taken off the queue before it runs, because a script may open another dialog, which
        // enters Seam again and must get the next script.
        Script script = std::move(self->m_scripts.front());
        self->m_scripts.pop_front();
        Pump();
        script(pWnd);
    }
    if (dynamic_cast<CFileDialog*>(pWnd))
    {
        // The system runs that loop: a cancel waits behind whatever the script posted.
        ::PostMessageA(AfxGetSafeHwnd(pWnd), WM_COMMAND, IDCANCEL, 0);
        return;
    }
    // Still running after its script, or opened with none left: counted, then ended so the caller
    // gets IDABORT.
    if (::IsWindow(AfxGetSafeHwnd(pWnd)) && pWnd->ContinueModal())
    {
        ++self->m_leftOpen;
        pWnd->EndModalLoop(IDABORT);
    }
}

namespace {

// The innermost living capture. The message box seam carries no context pointer, so the static
// Seam finds its object here.
BoxCapture* g_capture = nullptr;

} // namespace

// m_outer keeps the capture that was active before, so captures nest and must end in reverse
// order.
BoxCapture::BoxCapture(int defaultAnswer) : m_default(defaultAnswer), m_outer(g_capture)
{
    g_capture = this;
    m_previous = AfxSetMessageBoxSeam(&BoxCapture::Seam);
}

BoxCapture::~BoxCapture()
{
    AfxSetMessageBoxSeam(m_previous);
    g_capture = m_outer;
}

int BoxCapture::Seam(HWND, LPCSTR text, LPCSTR caption, UINT type)
{
    BoxCapture* self = g_capture;
    // With default IDOK and one queued IDNO, the first box gets IDNO and the second IDOK.
    int answer = self->m_default;
    if (!self->m_answers.empty())
    {
        answer = self->m_answers.front();
        self->m_answers.pop_front();
    }
    self->m_boxes.push_back({text ? text : "", caption ? caption : "", type, answer, AfxGetMessageBoxPromptId()});
    return answer;
}

std::string BoxCapture::Prompt(UINT nID)
{
    CString text;
    AfxLoadString(nID, text);
    return static_cast<LPCSTR>(text);
}

COLORREF IconPixel(HICON hIcon, int x, int y)
{
    HDC hScreen = ::GetDC(nullptr);
    HDC hDC = ::CreateCompatibleDC(hScreen);
    // Made from the screen DC, as a new memory DC is monochrome and would give a bitmap without
    // colours.
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 16, 16);
    HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    RECT all = {0, 0, 16, 16};
    ::FillRect(hDC, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::DrawIconEx(hDC, 0, 0, hIcon, 16, 16, 0, nullptr, DI_NORMAL);
    // Must be read while the bitmap is still selected; it is deselected next because a selected
    // bitmap cannot be deleted.
    const COLORREF colour = ::GetPixel(hDC, x, y);
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
    ::ReleaseDC(nullptr, hScreen);
    return colour;
}

} // namespace harness
