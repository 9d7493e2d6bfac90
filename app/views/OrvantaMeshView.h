#pragma once

#include "BlankView.h"

// The mesh view (view 2): the triangles of the current mesh.
class COrvantaMeshView : public CBlankView
{
    DECLARE_DYNCREATE(COrvantaMeshView)

public:
    COrvantaMeshView();
    ~COrvantaMeshView() override;

    void OnDraw(CDC* pDC) override;
};
