/*
 * Drives an up-down control through UDM_ messages, with no state of its own. The older range and
 * position messages carry 16-bit values, hence the packing and short casts.
 */
#pragma once
#include "wnd/Wnd.h"

// Wrapper of an up-down control.
class ORVFRAME_API CSpinButtonCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CSpinButtonCtrl();
    ~CSpinButtonCtrl() override;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    UINT GetAccel(int nAccel, UDACCEL* pAccel) const { return (UINT)SendMessage(UDM_GETACCEL, nAccel, (LPARAM)pAccel); }
    BOOL SetAccel(int nAccel, UDACCEL* pAccel) { return (BOOL)SendMessage(UDM_SETACCEL, nAccel, (LPARAM)pAccel); }
    UINT GetBase() const { return (UINT)SendMessage(UDM_GETBASE); }
    int SetBase(int nBase) { return (int)SendMessage(UDM_SETBASE, nBase); }
    CWnd* GetBuddy() const { return CWnd::FromHandle((HWND)SendMessage(UDM_GETBUDDY)); }
    CWnd* SetBuddy(CWnd* pWndBuddy) { return CWnd::FromHandle((HWND)SendMessage(UDM_SETBUDDY, (WPARAM)AfxGetSafeHwnd(pWndBuddy))); }
    int GetPos() const { return (int)SendMessage(UDM_GETPOS); }
    // Returns the previous position; the short cast brings back the sign of a negative one.
    int SetPos(int nPos) { return (int)(short)SendMessage(UDM_SETPOS, 0, MAKELONG((short)nPos, 0)); }
    DWORD GetRange() const { return (DWORD)SendMessage(UDM_GETRANGE); }
    // The upper limit comes in the low word, the lower in the high word. The casts restore signs:
    // a high word of 0xFFF6 gives -10.
    void GetRange(int& lower, int& upper) const { DWORD r = GetRange(); lower = (short)HIWORD(r); upper = (short)LOWORD(r); }
    void SetRange(int nLower, int nUpper) { SendMessage(UDM_SETRANGE, 0, MAKELONG((short)nUpper, (short)nLower)); }
    void SetRange32(int nLower, int nUpper) { SendMessage(UDM_SETRANGE32, nLower, nUpper); }
};
