#include "OrvantaView.h"

#include "OrvantaDoc.h"
#include "ViewTransform.h"

#include "FEMNodeHelper.h"
#include "FEMSegment.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(COrvantaView, CBlankView)

COrvantaView::COrvantaView()
{
}

COrvantaView::~COrvantaView()
{
}

BOOL COrvantaView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    return CBlankView::PreCreateWindow(cs);
}

void COrvantaView::OnDraw(CDC* pDC)
{
    CBlankView::OnDraw(pDC);
    CRect client;
    GetClientRect(&client);
    COrvantaDoc* doc = GetDocument();
    if (!doc)
        return;
    const CFEMInputData& model = doc->m_projectData.m_InputData;
    if (model.NodeList.empty())
        return;
    double xMin = 1e300, yMin = 1e300, xMax = -1e300, yMax = -1e300;
    for (const CFEMNodeHelper* node : model.NodeList)
    {
        if (!node)
            continue;
        xMin = std::min(xMin, node->X);
        xMax = std::max(xMax, node->X);
        yMin = std::min(yMin, node->Y);
        yMax = std::max(yMax, node->Y);
    }
    const CViewTransform transform(client, xMin, yMin, xMax, yMax);
    CPen pen(PS_SOLID, 2, RGB(0, 0, 160));
    CPen* old = pDC->SelectObject(&pen);
    for (CFEMSegment* segment : model.SegmentList)
    {
        if (!segment)
            continue;
        std::vector<CFEMNodeHelper*> nodes;
        segment->GetNodes(&nodes);
        bool first = true;
        for (const CFEMNodeHelper* node : nodes)
        {
            if (!node)
                continue;
            const CPoint p = transform.ToClient(node->X, node->Y);
            if (first)
                pDC->MoveTo(p);
            else
                pDC->LineTo(p);
            first = false;
        }
    }
    pDC->SelectObject(old);
}
