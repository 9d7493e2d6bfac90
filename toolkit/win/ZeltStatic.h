#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"

// A static text (or etched line or frame) painted flat in the flat look.
class FENWRIGHT_API CZeltStatic : public CStatic
{
public:
    CZeltStatic();
    ~CZeltStatic() override;

    void SetXPStyle(BOOL bXPStyle);
    void InvalidateEx(BOOL bErase);
    // The flat painting into a device context over the client rectangle.
    void Paint(CDC* pDC, const CRect& client);

    int m_bXPStyle;

protected:
    void OnPaint();
    void OnEnable(BOOL bEnable);
    void OnShowWindow(BOOL bShow, UINT nStatus);

    DECLARE_MESSAGE_MAP()
};
