#pragma once
#include "gdi/DC.h"

// BeginPaint and EndPaint of a window for the object's lifetime.
class ORVFRAME_API CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};
