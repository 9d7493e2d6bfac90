/*
 * Draws the mesh, the curves and the selected triangles with OpenGL, and lets the user pick
 * triangles to refine. DrawScene compares the document's state and extents with those of the last
 * draw, recompiles the display lists that no longer fit and then calls them. Mouse picks run the
 * other way: a screen point becomes a model point, is matched against the mesh, and changes the
 * element numbers kept in the document. Both directions share m_dLengthFactor, which DrawScene
 * sets, so a pick relies on the last draw. The refine commands hand the stored selection to the
 * document.
 */
#include "OrvantaMeshView.h"

#include "OrvantaDoc.h"
#include "MeshDrawing.h"
#include "OrvantaResource.h"
#include "SegmentDrawing.h"

#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMNode.h"
#include "GeometryRubberBand.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(COrvantaMeshView, COGLView)

BEGIN_MESSAGE_MAP(COrvantaMeshView, COGLView)
    ON_WM_LBUTTONDOWN()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_VIEWS_CLEAR_SELECTION, OnClearSelection)
    ON_COMMAND(ID_VIEWS_EDIT_SELECTION, OnNothing)
    ON_COMMAND(ID_VIEWS_REFINE_ELEMENTS, OnRefineElements)
    ON_COMMAND(ID_VIEWS_REFINE_REGIONS, OnRefineRegions)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_CLEAR_SELECTION, OnUpdateClearSelection)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_REFINE_ELEMENTS, OnUpdateRefine)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_REFINE_REGIONS, OnUpdateRefine)
END_MESSAGE_MAP()

COrvantaMeshView::COrvantaMeshView()
    : m_nCurveListBase(0), m_nCurveListCount(0), m_nMeshList(0), m_nMeshElementCount(0), m_dLengthFactor(1.0)
{
}

COrvantaMeshView::~COrvantaMeshView()
{
    // Display lists belong to a rendering context, so they can be deleted only while it is
    // current; without lists the switch is skipped.
    if (m_hRC && (m_nCurveListBase || m_nMeshList))
    {
        const int made = MakeCurrent();
        DeleteLists();
        ReleaseCurrent(made);
    }
}

// Needs the view's context to be current. The ids are zeroed because zero means "no list" in
// DrawScene, and so a second call does nothing.
void COrvantaMeshView::DeleteLists()
{
    if (m_nCurveListBase)
        glDeleteLists(m_nCurveListBase, m_nCurveListCount);
    if (m_nMeshList)
        glDeleteLists(m_nMeshList, 1);
    m_nCurveListBase = 0;
    m_nCurveListCount = 0;
    m_nMeshList = 0;
}

// Compiles one list per curve under consecutive ids: three curves with base 5 get lists 5, 6 and
// 7. It deletes the old lists itself, so it can be called again at will while the context is
// current.
void COrvantaMeshView::BuildCurveLists()
{
    COrvantaDoc* doc = GetDocument();
    if (m_nCurveListBase)
        glDeleteLists(m_nCurveListBase, m_nCurveListCount);
    m_nCurveListBase = 0;
    m_nCurveListCount = 0;
    const std::vector<CFEMCurve*>& curves = doc->ProjectData().m_InputData.CurveList;
    if (curves.empty())
        return;
    const GLuint base = glGenLists(static_cast<GLsizei>(curves.size()));
    // On failure the base stays zero, which DrawScene takes as a reason to try again.
    if (!base)
        return;
    m_nCurveListBase = base;
    m_nCurveListCount = static_cast<int>(curves.size());
    for (size_t i = 0; i < curves.size(); ++i)
    {
        glNewList(base + static_cast<GLuint>(i), GL_COMPILE);
        glPushMatrix();
        // The factor is compiled into the list, so a change of units needs new lists, not just a
        // redraw.
        glScaled(m_dLengthFactor, m_dLengthFactor, 0.0);
        // A null curve still gets its own empty list, which keeps the ids in step with the curve
        // index.
        if (curves[i])
            for (CFEMSegment* segment : curves[i]->SegmentList)
                CSegmentDrawing::DrawSegment(segment, 1.0, 1);
        glPopMatrix();
        glEndList();
    }
}

void COrvantaMeshView::BuildMeshList()
{
    if (m_nMeshList)
        glDeleteLists(m_nMeshList, 1);
    m_nMeshList = CMeshDrawing::BuildEdgeList(GetDocument()->Mesh(), m_dLengthFactor);
}

void COrvantaMeshView::DrawScene()
{
    COrvantaDoc* doc = GetDocument();
    if (!doc || doc->ProjectData().m_InputData.CurveList.empty())
        return;
    const double current = doc->ProjectData().m_GlobalUnitsData.GetLengthUnitsCoef(-1);
    const CFEMMeshExportData* extent = &doc->Mesh();
    // Turns mesh coordinates into current units: with coefficients 0.001 for the mesh and 0.01 for
    // the current unit the factor is 0.1, and a coordinate of 50 is drawn at 5.
    double factor = doc->ProjectData().m_MeshUnitsData.GetLengthUnitsCoef() / current;
    // A mesh without width or height cannot set the view, so the preview mesh gives the extents,
    // together with its own units.
    if (extent->m_MaxX - extent->m_MinX < 1e-8 || extent->m_MaxY - extent->m_MinY < 1e-8)
    {
        extent = &doc->PreviewMesh();
        factor = doc->ProjectData().m_PreviewUnitsData.GetLengthUnitsCoef() / current;
    }
    const double x0 = factor * extent->m_MinX, x1 = factor * extent->m_MaxX;
    const double y0 = factor * extent->m_MinY, y1 = factor * extent->m_MaxY;
    bool rebuilt = false;
    // The bounds are already scaled, so a change of length unit is noticed here as well as a
    // change of geometry.
    if (doc->GetSolveState().IsDisplayStale() || m_bModelChanged || x0 != m_dMinX || x1 != m_dMaxX || y0 != m_dMinY ||
        y1 != m_dMaxY)
    {
        doc->SolveState().DisplayRebuilt();
        m_bModelChanged = 0;
        m_dMinX = x0, m_dMaxX = x1, m_dMinY = y0, m_dMaxY = y1;
        m_nMeshElementCount = 0;
        m_dLengthFactor = factor;
        BuildCurveLists();
        FitToExtents();
        glLoadIdentity();
        // The calls apply to a vertex in reverse order, offset first: with scale 2 and offset 3, x
        // = 1 lands at 8.
        glScaled(m_dScale, m_dScale, 0.0);
        glTranslated(m_dOffsetX, m_dOffsetY, 0.0);
        rebuilt = true;
    }
    const bool hasMesh = !doc->Mesh().m_Nodes.empty() && !doc->Mesh().m_Elements.empty();
    if (!m_nCurveListBase || (!m_nMeshList && hasMesh))
    {
        m_nMeshElementCount = 0;
        if (doc->GetDisplaySwitches().ShowsMeshBoundaries())
        {
            m_dLengthFactor = factor;
            BuildCurveLists();
        }
        rebuilt = true;
    }
    if (doc->GetDisplaySwitches().ShowsMeshBoundaries() && m_nCurveListBase)
    {
        // The caller's line width and point size are read first and put back after the curves.
        GLfloat width = 1.0f, size = 1.0f;
        glGetFloatv(GL_LINE_WIDTH, &width);
        glGetFloatv(GL_POINT_SIZE, &size);
        glLineWidth(2.0f);
        glPointSize(5.0f);
        glColor3d(0.2, 0.2, 0.2);
        for (int i = 0; i < m_nCurveListCount; ++i)
            glCallList(m_nCurveListBase + static_cast<GLuint>(i));
        glLineWidth(width);
        glPointSize(size);
    }
    // The element count of the last build is the cheap sign of a new mesh; one with an equal count
    // is recompiled only through the other two conditions.
    if (hasMesh && (static_cast<int>(doc->Mesh().m_Elements.size()) != m_nMeshElementCount || rebuilt || !m_nMeshList))
    {
        // The factor is taken afresh from the mesh's units, because the one above may belong to
        // the preview mesh. Picking divides by this value.
        m_dLengthFactor = doc->ProjectData().m_MeshUnitsData.GetLengthUnitsCoef() / current;
        m_nMeshElementCount = static_cast<int>(doc->Mesh().m_Elements.size());
        BuildMeshList();
    }
    if (doc->GetSolveState().GetMeshState() == 1 && m_nMeshList)
    {
        glColor3d(0.55, 0.55, 0.55);
        glCallList(m_nMeshList);
        if (!doc->RefinedElements().empty())
        {
            const std::vector<CFEMElement*>& elements = doc->Mesh().m_Elements;
            const double f = m_dLengthFactor;
            glColor3d(1.0, 0.5, 0.5);
            glPolygonMode(GL_FRONT, GL_FILL);
            glBegin(GL_TRIANGLES);
            for (int number : doc->RefinedElements())
            {
                // Element numbers from outside are checked against the mesh.
                if (number < 1 || number > static_cast<int>(elements.size()))
                    continue;
                // Element numbers start at 1, so number 1 is the vector's first entry.
                const CFEMElement* e = elements[static_cast<size_t>(number - 1)];
                if (!e || !e->Node1 || !e->Node2 || !e->Node3)
                    continue;
                glVertex2d(f * e->Node1->X, f * e->Node1->Y);
                glVertex2d(f * e->Node2->X, f * e->Node2->Y);
                glVertex2d(f * e->Node3->X, f * e->Node3->Y);
            }
            glEnd();
        }
    }
}

// A missing number is added whatever the modifier; a present one is removed only with modifier 1.
// From {4, 7}, picking 7 leaves {4} with modifier 1 and {4, 7} with modifier 2.
void COrvantaMeshView::ToggleElement(int number, int modifier)
{
    std::vector<int>& selection = GetDocument()->RefinedElements();
    auto it = std::find(selection.begin(), selection.end(), number);
    if (it == selection.end())
        selection.push_back(number);
    else if (modifier == 1)
        selection.erase(it);
}

void COrvantaMeshView::PickElementAt(int x, int y, int modifier)
{
    COrvantaDoc* doc = GetDocument();
    if (!doc)
        return;
    const CGeometryPoint p = ScreenToModel(x, y);
    // Clearing comes before the area test, so a plain click outside the plot empties the
    // selection.
    if (modifier == 0)
        doc->RefinedElements().clear();
    if (!OutsidePlotArea(p))
    {
        // Nodes are stored in mesh units, so the point is converted once instead of scaling each
        // node.
        const double mx = p.GetX() / m_dLengthFactor, my = p.GetY() / m_dLengthFactor;
        for (const CFEMElement* element : doc->Mesh().m_Elements)
            if (element && element->Node1 && element->Node2 && element->Node3 && element->PtInElement(mx, my, 1e-6))
            {
                ToggleElement(element->GetNumber(), modifier);
                // Stops at the first hit, so a click on an edge shared by two triangles changes
                // just one of them.
                break;
            }
    }
    Invalidate(FALSE);
}

void COrvantaMeshView::PickElementsInRect(CRect rect, int modifier)
{
    COrvantaDoc* doc = GetDocument();
    if (!doc)
        return;
    CGeometryRect r = ScreenRectToModel(rect.left, rect.top, rect.right, rect.bottom);
    if (modifier == 0)
        doc->RefinedElements().clear();
    // Nothing of the rectangle lies in the plot area, but the selection may have been cleared
    // above, so a redraw is still due.
    if (!ClipToPlotArea(r))
    {
        Invalidate(FALSE);
        return;
    }
    const double f = m_dLengthFactor;
    // Tests a node in current units, borders included. A triangle counts only if all three corners
    // pass, so one that merely crosses the frame is left out.
    auto inside = [&](const CFEMNode* n) {
        return f * n->X >= r.GetLeft() && f * n->X <= r.GetRight() && f * n->Y >= r.GetBottom() && f * n->Y <= r.GetTop();
    };
    for (const CFEMElement* e : doc->Mesh().m_Elements)
        if (e && e->Node1 && e->Node2 && e->Node3 && inside(e->Node1) && inside(e->Node2) && inside(e->Node3))
            ToggleElement(e->GetNumber(), modifier);
    Invalidate(FALSE);
}

void COrvantaMeshView::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_nMouseMode == modeSelect && GetDocument())
    {
        // Shift is tested first and wins when both keys are held: 2 only adds, 1 toggles, 0 starts
        // a new selection.
        const int modifier = (nFlags & MK_SHIFT) ? 2 : ((nFlags & MK_CONTROL) ? 1 : 0);
        CGeometryRubberBand band;
        const int result = band.TrackRubberBand(this, point.x, point.y, 1);
        // Result 2 is handled as a click at the starting point and 1 as a dragged rectangle; other
        // results leave the selection alone.
        if (result == 2)
            PickElementAt(point.x, point.y, modifier);
        else if (result == 1)
            PickElementsInRect(band.GetRect(), modifier);
    }
    COGLView::OnLButtonDown(nFlags, point);
}

void COrvantaMeshView::OnContextMenu(CWnd*, CPoint point)
{
    ShowContextMenu(IDR_VIEWS_MESH_MENU, point);
}

// Works in two stages: in another mouse mode it only returns to select mode and keeps the
// selection, and a second call then clears it.
void COrvantaMeshView::OnClearSelection()
{
    if (m_nMouseMode != modeSelect)
    {
        SetMouseMode(modeSelect);
        return;
    }
    if (COrvantaDoc* doc = GetDocument())
        doc->RefinedElements().clear();
    Invalidate(FALSE);
}

// The empty handler matters: MFC greys out a command that has no handler.
void COrvantaMeshView::OnNothing()
{
}

void COrvantaMeshView::OnRefineElements()
{
    COrvantaDoc* doc = GetDocument();
    if (!doc || doc->RefinedElements().empty())
        return;
    CWaitCursor wait;
    doc->RefineSelectedElements();
}

void COrvantaMeshView::OnRefineRegions()
{
    COrvantaDoc* doc = GetDocument();
    if (!doc || doc->RefinedElements().empty())
        return;
    CWaitCursor wait;
    doc->RefineSelectedRegions();
}

// Matches the two stages of OnClearSelection: the entry reads as clearing only in select mode with
// something selected, and otherwise as leaving the mode.
void COrvantaMeshView::OnUpdateClearSelection(CCmdUI* pCmdUI)
{
    COrvantaDoc* doc = GetDocument();
    const bool selected = doc && !doc->RefinedElements().empty();
    pCmdUI->Enable(m_nMouseMode != modeSelect || selected);
    CString text;
    text.LoadString(m_nMouseMode == modeSelect && selected ? IDS_VIEWS_CLEAR_SELECTION : IDS_VIEWS_LEAVE_MODE);
    pCmdUI->SetText(text);
}

void COrvantaMeshView::OnUpdateRefine(CCmdUI* pCmdUI)
{
    COrvantaDoc* doc = GetDocument();
    pCmdUI->Enable(doc && !doc->RefinedElements().empty());
}
