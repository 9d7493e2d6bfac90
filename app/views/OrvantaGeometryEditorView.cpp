#include "OrvantaGeometryEditorView.h"

IMPLEMENT_DYNCREATE(COrvantaGeometryEditorView, CBlankView)

COrvantaGeometryEditorView::COrvantaGeometryEditorView()
{
}

COrvantaGeometryEditorView::~COrvantaGeometryEditorView()
{
}
