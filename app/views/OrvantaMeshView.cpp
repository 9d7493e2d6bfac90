#include "OrvantaMeshView.h"

#include "OrvantaDoc.h"
#include "ViewTransform.h"

#include "FEMElement.h"
#include "FEMNode.h"

IMPLEMENT_DYNCREATE(COrvantaMeshView, CBlankView)

COrvantaMeshView::COrvantaMeshView()
{
}

COrvantaMeshView::~COrvantaMeshView()
{
}

void COrvantaMeshView::OnDraw(CDC* pDC)
{
    CBlankView::OnDraw(pDC);
    CRect client;
    GetClientRect(&client);
    COrvantaDoc* doc = GetDocument();
    if (!doc || doc->m_mesh.m_Elements.empty())
        return;
    const CFEMMeshExportData& mesh = doc->m_mesh;
    const CViewTransform transform(client, mesh.m_MinX, mesh.m_MinY, mesh.m_MaxX, mesh.m_MaxY);
    CPen pen(PS_SOLID, 1, RGB(0, 120, 0));
    CPen* old = pDC->SelectObject(&pen);
    for (const CFEMElement* element : mesh.m_Elements)
    {
        if (!element || !element->Node1 || !element->Node2 || !element->Node3)
            continue;
        const CPoint a = transform.ToClient(element->Node1->X, element->Node1->Y);
        pDC->MoveTo(a);
        pDC->LineTo(transform.ToClient(element->Node2->X, element->Node2->Y));
        pDC->LineTo(transform.ToClient(element->Node3->X, element->Node3->Y));
        pDC->LineTo(a);
    }
    pDC->SelectObject(old);
}
