/*
 * Borrows a window's DC with GetDC and gives it back with ReleaseDC, detaching first so that the
 * CDC destructor finds no handle to delete.
 */
#include "gdi/ClientDC.h"

#include "wnd/Wnd.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(AfxGetSafeHwnd(pWnd))
{
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
