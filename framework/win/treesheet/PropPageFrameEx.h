#pragma once
#include "treesheet/PropPageFrame.h"

namespace TreePropSheet {

// The page frame as a child window of its own.
class ORVFRAME_API CPropPageFrameEx : public CWnd, public CPropPageFrame
{
public:
    CPropPageFrameEx();
    ~CPropPageFrameEx() override;

    BOOL Create(DWORD dwWindowStyle, const RECT& rect, CWnd* pwndParent, UINT nID) override;
    CWnd* GetWnd() override { return this; }

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()
};

} // namespace TreePropSheet
