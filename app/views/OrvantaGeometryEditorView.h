#pragma once

#include "BlankView.h"

// Stand-in for the geometry-editor view (view 5): an empty page until the view itself exists.
class COrvantaGeometryEditorView : public CBlankView
{
    DECLARE_DYNCREATE(COrvantaGeometryEditorView)

public:
    COrvantaGeometryEditorView();
    ~COrvantaGeometryEditorView() override;
};
