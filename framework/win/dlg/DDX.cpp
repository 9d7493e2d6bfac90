/*
 * Moves values between dialog controls and variables and checks them. m_bSaveAndValidate gives the
 * direction: TRUE reads the control, FALSE fills it. The integer and real DDX_Text overloads share
 * helpers that accept a text only as a whole. The DDV functions test the variable already read, so
 * each belongs after the DDX call of its field. A refused value shows a prompt and ends in
 * pDX->Fail(), which must not return, so the fields after it are not exchanged. AfxFormatString1
 * and AfxFormatString2 build the prompts from string resources.
 */
#include "dlg/DDX.h"

#include "app/MessageBox.h"
#include "app/ResourceChain.h"
#include "wnd/Wnd.h"
#include "NumberFormat.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

CString WindowText(HWND hWnd)
{
    CString text;
    // The length leaves out the terminator, hence the extra character in the buffer and in the
    // call.
    const int length = ::GetWindowTextLengthA(hWnd);
    ::GetWindowTextA(hWnd, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    return text;
}

// Lets blanks follow a number: "42 " passes, while "42x" and "4 2" stop at a character that is not
// the end.
BOOL OnlySpaceAfter(const char* p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p == '\0';
}

// Whole text as a signed number within [lo, hi].
BOOL ReadSigned(const CString& text, long long lo, long long hi, long long& value)
{
    const char* begin = text;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const long long v = std::strtoll(begin, &end, 10);
    // end == begin means that no digits were found, as with empty text. With the limits of a
    // short, "32768" parses well but is above hi and is refused.
    if (end == begin || errno == ERANGE || !OnlySpaceAfter(end) || v < lo || v > hi)
        return FALSE;
    // Written only on success, so the caller's variable is untouched by a bad text.
    value = v;
    return TRUE;
}

// Whole text as an unsigned number not above hi; a sign is refused.
BOOL ReadUnsigned(const CString& text, unsigned long long hi, unsigned long long& value)
{
    const char* begin = text;
    // strtoull accepts a minus sign and wraps the result, turning "-1" into the largest value. The
    // sign is therefore looked for first, behind any leading blanks.
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    if (*begin == '-' || *begin == '+')
        return FALSE;
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(begin, &end, 10);
    if (end == begin || errno == ERANGE || !OnlySpaceAfter(end) || v > hi)
        return FALSE;
    value = v;
    return TRUE;
}

BOOL ReadReal(const CString& text, double& value)
{
    const char* begin = text;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(begin, &end);
    // A number outside the range of a double, such as "1e999", sets ERANGE and is refused.
    if (end == begin || !OnlySpaceAfter(end) || errno == ERANGE)
        return FALSE;
    value = v;
    return TRUE;
}

// Callers go on to use the parsed value right after this call, so it relies on Fail() leaving by
// an exception.
[[noreturn]] void FailWith(CDataExchange* pDX, UINT nIDPrompt)
{
    AfxMessageBox(nIDPrompt);
    pDX->Fail();
}

// The variable is assigned only once the text has passed, so a refused entry keeps its old value.
// lo and hi must lie within T, or the cast would change the number.
template <typename T>
void TextSigned(CDataExchange* pDX, int nIDC, T& value, long long lo, long long hi)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        long long v = 0;
        if (!ReadSigned(WindowText(hWnd), lo, hi, v))
            FailWith(pDX, AFX_IDP_PARSE_INT);
        value = static_cast<T>(v);
    }
    else
    {
        CString text;
        // Widened to long long so that one format fits every T.
        text.Format("%lld", static_cast<long long>(value));
        ::SetWindowTextA(hWnd, text);
    }
}

// The counterpart for unsigned types. The prompt is a parameter because BYTE has its own, apart
// from UINT and DWORD.
template <typename T>
void TextUnsigned(CDataExchange* pDX, int nIDC, T& value, unsigned long long hi, UINT nIDPrompt)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        unsigned long long v = 0;
        if (!ReadUnsigned(WindowText(hWnd), hi, v))
            FailWith(pDX, nIDPrompt);
        value = static_cast<T>(v);
    }
    else
    {
        CString text;
        text.Format("%llu", static_cast<unsigned long long>(value));
        ::SetWindowTextA(hWnd, text);
    }
}

// Takes the limits as text, so integer and real checks share it; %1 becomes the minimum and %2 the
// maximum.
void RangeFailure(CDataExchange* pDX, UINT nIDPrompt, const CString& minText, const CString& maxText)
{
    CString prompt;
    AfxFormatString2(prompt, nIDPrompt, minText, maxText);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, nIDPrompt);
    pDX->Fail();
}

// The format must match T, since the limits pass through a variable argument list that does no
// conversion.
template <typename T>
void CheckIntRange(CDataExchange* pDX, T value, T minVal, T maxVal, const char* format)
{
    // Both limits are allowed values. Nothing is checked while the controls are being filled.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString minText, maxText;
    minText.Format(format, minVal);
    maxText.Format(format, maxVal);
    RangeFailure(pDX, AFX_IDP_PARSE_INT_RANGE, minText, maxText);
}

void CheckRealRange(CDataExchange* pDX, double value, double minVal, double maxVal, int digits)
{
    // A NaN fails both comparisons and so counts as out of range.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    RangeFailure(pDX, AFX_IDP_PARSE_REAL_RANGE, CNumberFormat::Format(minVal, 'g', digits),
                 CNumberFormat::Format(maxVal, 'g', digits));
}

// Asks the control what it is instead of decoding its style bits; controls that are not radio
// buttons do not report this code.
BOOL IsRadio(HWND hWnd)
{
    return (::SendMessageA(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

// Replaces the first marker only and does nothing if there is none. A null text just removes the
// marker.
void Replace(CString& text, const char* marker, LPCSTR with)
{
    const int at = text.Find(marker);
    if (at >= 0)
    {
        // The 2 is the marker's length, so markers must have two characters.
        text.Delete(at, 2);
        text.Insert(at, with ? with : "");
    }
}

} // namespace

void AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1)
{
    rString.LoadString(nIDS);
    // A prompt without %1 stays as loaded.
    Replace(rString, "%1", lpsz1);
}

void AfxFormatString2(CString& rString, UINT nIDS, LPCSTR lpsz1, LPCSTR lpsz2)
{
    rString.LoadString(nIDS);
    // Both markers are found in the prompt before either is replaced.
    const int at1 = rString.Find("%1");
    const int at2 = rString.Find("%2");
    // A null argument counts as empty text.
    CString first = lpsz1 ? lpsz1 : "";
    CString second = lpsz2 ? lpsz2 : "";
    // With %1 first, the result is built in one go, so a "%2" inside the first text is not taken
    // for a marker. In "Enter %1 to %2." the markers are at 6 and 12: the pieces are "Enter ", the
    // 12 - 6 - 2 = 4 characters " to ", and ".".
    if (at1 >= 0 && at2 > at1)
    {
        rString = rString.Left(at1) + first + rString.Mid(at1 + 2, at2 - at1 - 2) + second + rString.Mid(at2 + 2);
        return;
    }
    Replace(rString, "%2", second);
    Replace(rString, "%1", first);
}

void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    // The limit keeps the cast to BYTE exact: "256" is refused instead of becoming 0.
    TextUnsigned(pDX, nIDC, value, 255, AFX_IDP_PARSE_BYTE);
}

void DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    TextSigned(pDX, nIDC, value, SHRT_MIN, SHRT_MAX);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    TextSigned(pDX, nIDC, value, INT_MIN, INT_MAX);
}

// On Windows a long has the range of an int, but it is a type of its own and a reference to it
// needs its own overload.
void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    TextSigned(pDX, nIDC, value, LONG_MIN, LONG_MAX);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    TextUnsigned(pDX, nIDC, value, UINT_MAX, AFX_IDP_PARSE_UINT);
}

void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value)
{
    TextUnsigned(pDX, nIDC, value, 0xFFFFFFFFull, AFX_IDP_PARSE_UINT);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        double v = 0;
        // Checked as a double before narrowing: "1e39" is a valid double but too large for a
        // float. v is tested only after ReadReal has set it.
        if (!ReadReal(WindowText(hWnd), v) || v > FLT_MAX || v < -FLT_MAX)
            FailWith(pDX, AFX_IDP_PARSE_REAL);
        value = static_cast<float>(v);
    }
    else
    {
        ::SetWindowTextA(hWnd, CNumberFormat::Format(value, 'g', FLT_DIG));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        double v = 0;
        if (!ReadReal(WindowText(hWnd), v))
            FailWith(pDX, AFX_IDP_PARSE_REAL);
        value = v;
    }
    else
    {
        ::SetWindowTextA(hWnd, CNumberFormat::Format(value, 'g', DBL_DIG));
    }
}

// Any text is accepted; a limit on its length is the task of DDV_MaxChars.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(hWnd);
    else
        ::SetWindowTextA(hWnd, value);
}

// Carries the raw button state: 0 unchecked, 1 checked, and 2 for the undetermined state of a
// three-state box.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(hWnd, BM_GETCHECK, 0, 0));
    else
        ::SendMessageA(hWnd, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// nIDC must be the first button of the group. value is the zero-based place of the checked button,
// and -1 means none; when filling, -1 matches no index and so clears them all.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    // Stands if the loop finds no checked button.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    // The group runs from the first button up to the next control that starts a group.
    for (HWND button = hWnd; button; button = ::GetWindow(button, GW_HWNDNEXT))
    {
        // The first button usually carries WS_GROUP itself, so it is exempt; otherwise the loop
        // would end at once.
        if (button != hWnd && (::GetWindowLongPtr(button, GWL_STYLE) & WS_GROUP))
            break;
        // Other controls in between do not use up an index: with a button, a label and a second
        // button, the second button is 1.
        if (!IsRadio(button))
            continue;
        if (pDX->m_bSaveAndValidate)
        {
            if (::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        }
        else
        {
            ::SendMessageA(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

// No selection is -1 both ways: CB_GETCURSEL returns it, and CB_SETCURSEL with it clears the
// selection.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(hWnd, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(hWnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    // The low style bits hold the kind of combo box; only a drop-down list lacks an edit part.
    const BOOL editable = (::GetWindowLongPtr(hWnd, GWL_STYLE) & 0x3) != CBS_DROPDOWNLIST;
    if (pDX->m_bSaveAndValidate)
    {
        // The edit part may hold text that is in no item, so the window text is read and not the
        // selection.
        if (editable)
        {
            value = WindowText(hWnd);
            return;
        }
        const int sel = static_cast<int>(::SendMessageA(hWnd, CB_GETCURSEL, 0, 0));
        // A drop-down list with nothing selected gives an empty string.
        if (sel == CB_ERR)
        {
            value.Empty();
            return;
        }
        // The length excludes the terminator, so one more character is reserved.
        const int length = static_cast<int>(::SendMessageA(hWnd, CB_GETLBTEXTLEN, sel, 0));
        ::SendMessageA(hWnd, CB_GETLBTEXT, sel, reinterpret_cast<LPARAM>(value.GetBuffer(length + 1)));
        value.ReleaseBuffer();
    }
    else
    {
        // The first item starting with the text is selected; an editable box shows the text itself.
        if (::SendMessageA(hWnd, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value))) == CB_ERR || editable)
        {
            // CB_SELECTSTRING matches by prefix, so "Re" may select "Red" and put that in the edit
            // part. Writing the text again brings back "Re". A drop-down list without a match
            // keeps its selection.
            if (editable)
                ::SetWindowTextA(hWnd, value);
        }
    }
}

// Reads just as DDX_CBString does, but fills by matching the whole item, so "Re" does not select
// "Red". Without a match an editable box shows the text, and a drop-down list stays as it was.
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    if (pDX->m_bSaveAndValidate)
    {
        DDX_CBString(pDX, nIDC, value);
        return;
    }
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    // The search starts at the top of the list (-1) and ignores case.
    const int found = static_cast<int>(::SendMessageA(hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value))));
    if (found != CB_ERR)
        ::SendMessageA(hWnd, CB_SETCURSEL, found, 0);
    else if ((::GetWindowLongPtr(hWnd, GWL_STYLE) & 0x3) != CBS_DROPDOWNLIST)
        ::SetWindowTextA(hWnd, value);
}

// For a single-selection list box; -1 means no selection in both directions.
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(hWnd, LB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(hWnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// When filling, the first item that starts with the text is selected, ignoring case; without a
// match the selection does not change.
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        const int sel = static_cast<int>(::SendMessageA(hWnd, LB_GETCURSEL, 0, 0));
        // With nothing selected there is no item to read, so the string is emptied.
        if (sel == LB_ERR)
        {
            value.Empty();
            return;
        }
        const int length = static_cast<int>(::SendMessageA(hWnd, LB_GETTEXTLEN, sel, 0));
        ::SendMessageA(hWnd, LB_GETTEXT, sel, reinterpret_cast<LPARAM>(value.GetBuffer(length + 1)));
        value.ReleaseBuffer();
    }
    else
    {
        ::SendMessageA(hWnd, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value)));
    }
}

// Exchanges only the position; the bar's range has to be set separately.
void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ::GetScrollPos(hWnd, SB_CTL);
    else
        ::SetScrollPos(hWnd, SB_CTL, value, TRUE);
}

// The trackbar moves a position outside its range to the nearest limit, so its range should be set
// before this fills it.
void DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(hWnd, TBM_GETPOS, 0, 0));
    else
        ::SendMessageA(hWnd, TBM_SETPOS, TRUE, value);
}

// Ties a wrapper object to the dialog's control by subclassing, whatever the direction of the
// exchange.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // The exchange runs many times in a dialog's life, but the control is attached only the first
    // time.
    if (rControl.m_hWnd)
        return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (!hWnd || !rControl.SubclassWindow(hWnd))
    {
        // A missing control is the program's fault, not the user's.
        AfxThrowUserException();
    }
}

void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal)
{
    // Widened to unsigned so that the limits match "%u".
    CheckIntRange<unsigned>(pDX, value, minVal, maxVal, "%u");
}

void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal)
{
    CheckIntRange<int>(pDX, value, minVal, maxVal, "%d");
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckIntRange(pDX, value, minVal, maxVal, "%d");
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    CheckIntRange(pDX, value, minVal, maxVal, "%ld");
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckIntRange(pDX, value, minVal, maxVal, "%u");
}

void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal)
{
    // DWORD is an unsigned long, hence the l in the format.
    CheckIntRange(pDX, value, minVal, maxVal, "%lu");
}

void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal)
{
    // The limits are shown with FLT_DIG digits, as widening exposes digits a float does not hold:
    // 0.1f becomes 0.10000000149 and so on.
    CheckRealRange(pDX, value, minVal, maxVal, FLT_DIG);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal)
{
    CheckRealRange(pDX, value, minVal, maxVal, DBL_DIG);
}

// Checks the length when reading, and when filling makes the control itself stop typing at nChars.
void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars)
{
    // Works on the control last prepared, so the call must directly follow the DDX call for the
    // same field.
    HWND hWnd = pDX->m_hWndLastControl;
    if (pDX->m_bSaveAndValidate)
    {
        // Needed besides the typing limit, because text set by the program is not held to that
        // limit.
        if (value.GetLength() <= nChars)
            return;
        CString count;
        count.Format("%d", nChars);
        CString prompt;
        AfxFormatString1(prompt, AFX_IDP_PARSE_STRING_SIZE, count);
        AfxMessageBox(prompt, MB_ICONEXCLAMATION, AFX_IDP_PARSE_STRING_SIZE);
        pDX->Fail();
    }
    else if (hWnd)
    {
        char className[16] = {};
        ::GetClassNameA(hWnd, className, sizeof className);
        // A combo box has its own limit message, which it applies to its edit part; other controls
        // are treated as edit controls. The class name is compared without regard to case, as
        // window class names are.
        const UINT message = lstrcmpiA(className, "ComboBox") == 0 ? CB_LIMITTEXT : EM_LIMITTEXT;
        ::SendMessageA(hWnd, message, nChars, 0);
    }
}
