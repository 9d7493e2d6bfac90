// The main frame's passage from the document to its views: the document asks, the
// frame finds the view of the kind and acts on it.
#include "MainFrm.h"

#include "OrvantaGeometryEditorView.h"
#include "OrvantaLinePlotView.h"
#include "OrvantaView.h"

namespace
{
// Gives null both when no view is active and when the active one is of another kind, so the
// methods that use it quietly do nothing in either case.
COrvantaGeometryEditorView* ActiveEditorView(const CMainFrame* frame)
{
    return dynamic_cast<COrvantaGeometryEditorView*>(frame->GetActiveView());
}
} // namespace

BOOL CMainFrame::IsGeometryEditorActive() const
{
    return ActiveEditorView(this) != nullptr;
}

void CMainFrame::GeometryEditorFromModel(CFEMInputData* pModel, BOOL bZoomToWindow)
{
    if (COrvantaGeometryEditorView* view = ActiveEditorView(this))
    {
        // The conversion comes first, so that a zoom asked for by the caller works on the view
        // after it has taken the new geometry.
        view->ConvertToGeometryData(pModel);
        if (bZoomToWindow)
            view->ZoomToWindow();
    }
}

void CMainFrame::GeometryEditorToModel(CFEMInputData* pModel)
{
    if (COrvantaGeometryEditorView* view = ActiveEditorView(this))
        view->ConvertToSoltraneData(pModel);
}

void CMainFrame::GetGeometryEditorSelection(std::vector<int>& positions) const
{
    // Without an active editor the vector is left exactly as the caller passed it; it is not
    // emptied here.
    if (COrvantaGeometryEditorView* view = ActiveEditorView(this))
        view->GetSelectedObjects(positions);
}

void CMainFrame::SetGeometryEditorSelection(const std::vector<int>& positions)
{
    if (COrvantaGeometryEditorView* view = ActiveEditorView(this))
        view->SetSelectedObjects(positions);
}

CGeometryEditor* CMainFrame::GetGeometryEditor() const
{
    // Looks the view up by its index instead of asking for the active one, so the editor can be
    // reached while another view is in front. Null means there is no such view or it is of another
    // kind.
    CGeometryEditorView* view = dynamic_cast<CGeometryEditorView*>(GetViewByIndex(viewGeometryEditor));
    return view ? view->GetEditor() : nullptr;
}

void CMainFrame::ZoomFieldViewToMarked(int bSubdomains)
{
    COrvantaView* view = dynamic_cast<COrvantaView*>(GetActiveView());
    if (!view)
        return;
    if (bSubdomains)
        view->ZoomToMarkedSubdomains();
    else
        view->ZoomToSelectedBoundaries();
}

void CMainFrame::UpdateLinePlotGraph()
{
    if (COrvantaLinePlotView* view = dynamic_cast<COrvantaLinePlotView*>(GetViewByIndex(viewLinePlot)))
        view->UpdateGraph();
}

void CMainFrame::RedrawActiveLinePlot()
{
    // Acts only if the line plot is the active view, while UpdateLinePlotGraph above finds it by
    // index. Invalidate(FALSE) asks for a repaint without erasing the background first.
    if (COrvantaLinePlotView* view = dynamic_cast<COrvantaLinePlotView*>(GetActiveView()))
    {
        view->UpdateGraph();
        view->Invalidate(FALSE);
    }
}
