#pragma once
#include "gdi/DC.h"

// The whole window's device context (frame included) for the object's lifetime.
class ORVFRAME_API CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};
