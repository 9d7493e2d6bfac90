#pragma once
#include "app/AfxCore.h"
#include "app/AfxDefs.h"

class CWnd;

// One exchange between a dialog's controls and its members: the direction,
// the control the last exchange worked on, and the way out when a value is refused.
class ORVFRAME_API CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl;
    BOOL m_bEditLastControl;

    // The control's handle, remembered for a failure that follows.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Puts the focus back on the last control (selecting an edit's text) and
    // ends the exchange; the caller has told the user why.
    [[noreturn]] void Fail();
};
