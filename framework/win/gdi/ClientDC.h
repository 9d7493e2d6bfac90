#pragma once
#include "gdi/DC.h"

// The client area's device context for the object's lifetime (null: the screen).
class ORVFRAME_API CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};
