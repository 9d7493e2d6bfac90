#include "BlankView.h"

#include "OrvantaDoc.h"

IMPLEMENT_DYNAMIC(CBlankView, CView)

BEGIN_MESSAGE_MAP(CBlankView, CView)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CBlankView::CBlankView()
{
}

CBlankView::~CBlankView()
{
}

COrvantaDoc* CBlankView::GetDocument() const
{
    return dynamic_cast<COrvantaDoc*>(m_pDocument);
}

BOOL CBlankView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CBlankView::SetModelChanged()
{
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CBlankView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(255, 255, 255));
}
