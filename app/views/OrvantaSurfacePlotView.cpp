/*
 * Draws the computed results over the geometry with OpenGL and reports the value under a click.
 * DrawScene settles the scale and extents, drops display lists that no longer fit, draws outlines,
 * markers and line numbers directly, and then calls the mesh list and the plot list. The plot list
 * holds the field lines, contours and colour map, compiled by BuildPlotList from the document's
 * plot data. A click in select mode goes through GetValueText to the main frame's output. The menu
 * commands open dialogs that work on the document's field-line comparison.
 */
#include "OrvantaSurfacePlotView.h"

#include "MainFrm.h"
#include "OrvantaLinePlotView.h"
#include "OrvantaDoc.h"
#include "MeshDrawing.h"
#include "OrvantaResource.h"
#include "SegmentDrawing.h"

#include "FEMElement.h"
#include "FEMInterfaceFieldLinesCompPlotDlg.h"
#include "FEMInterfaceFieldLinesCompShowDlg.h"
#include "FEMInterfaceFieldLinesParametersTotalDlg.h"
#include "FEMFieldLine.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"
#include "Soltrane.h"
#include "ZeltGlobalData.h"
#include "ZeltPaletteManager.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>

namespace {

// Returns the text by value, so it can stand inside an expression; an id that cannot be loaded
// gives an empty text.
CString Loaded(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

IMPLEMENT_DYNCREATE(COrvantaSurfacePlotView, COGLView)

BEGIN_MESSAGE_MAP(COrvantaSurfacePlotView, COGLView)
    ON_WM_LBUTTONDOWN()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_VIEWS_CLEAR_SELECTION, OnClearMode)
    ON_COMMAND(ID_VIEWS_EDIT_SELECTION, OnNothing)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_CLEAR_SELECTION, OnUpdateClearMode)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_EDIT_SELECTION, OnUpdateEnabled)
    ON_COMMAND(ID_VIEWS_FIELD_LINES_GRAPH, OnFieldLinesCompPlot)
    ON_COMMAND(ID_VIEWS_FIELD_LINES_SHOW, OnFieldLinesCompShow)
    ON_COMMAND(ID_VIEWS_FIELD_LINES_TABLE, OnFieldLinesTable)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_FIELD_LINES_TABLE, OnUpdateFieldLinesShown)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_FIELD_LINES_GRAPH, OnUpdateFieldLinesShown)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_FIELD_LINES_SHOW, OnUpdateFieldLinesShown)
END_MESSAGE_MAP()

COrvantaSurfacePlotView::COrvantaSurfacePlotView()
    : m_bPaletteReady(0), m_nPalette(0), m_nPaletteSize(10000), m_dLengthFactor(1.0), m_nMeshList(0), m_nPlotList(0)
{
}

COrvantaSurfacePlotView::~COrvantaSurfacePlotView()
{
    // The lists can be deleted only with their own context current, so it is switched in for the
    // two calls and released afterwards.
    if (m_hRC && (m_nMeshList || m_nPlotList))
    {
        const int made = MakeCurrent();
        DeleteMeshList();
        DeletePlotList();
        ReleaseCurrent(made);
    }
}

// Builds the colour array for one palette. An index out of range falls back to palette 0, for
// instance 9 when there are 5 palettes. If the array cannot be made, the ready flag stays 0 and
// DrawColourMap asks again at its next run.
void COrvantaSurfacePlotView::SetPalette(int index)
{
    CZeltPaletteManager* palettes = GetPaletteManager();
    if (!palettes)
        return;
    if (index < 0 || index >= palettes->GetPaletteCount())
        index = 0;
    m_nPalette = index;
    m_bPaletteReady = palettes->CreatePaletteArray(index, m_nPaletteSize) ? 1 : 0;
}

// Needs the context to be current. The zeroed id is what makes DrawScene build the list again.
void COrvantaSurfacePlotView::DeleteMeshList()
{
    if (m_nMeshList)
        glDeleteLists(m_nMeshList, 1);
    m_nMeshList = 0;
}

void COrvantaSurfacePlotView::DeletePlotList()
{
    if (m_nPlotList)
        glDeleteLists(m_nPlotList, 1);
    m_nPlotList = 0;
}

void COrvantaSurfacePlotView::DrawSegment(CFEMSegment* segment)
{
    CSegmentDrawing::DrawSegment(segment, 1.0, 1);
}

// Emits two line segments, so it must run between glBegin(GL_LINES) and glEnd. The sizes are half
// lengths: at (10, 5) with sx 2 and sy 1 the arms run from 8 to 12 and from 4 to 6.
void COrvantaSurfacePlotView::DrawCross(double x, double y, double sx, double sy)
{
    glVertex2d(x - sx, y);
    glVertex2d(x + sx, y);
    glVertex2d(x, y - sy);
    glVertex2d(x, y + sy);
}

// Overwrites the stored id without freeing it, so the old list must be deleted before the call.
void COrvantaSurfacePlotView::BuildMeshList()
{
    if (COrvantaDoc* doc = GetDocument())
        m_nMeshList = CMeshDrawing::BuildEdgeList(doc->Mesh(), m_dLengthFactor);
}

// Like BuildMeshList it replaces the id, so DeletePlotList has to come first. The list keeps
// copies of the vertices and colours, and later changes of plot data or settings show only after a
// rebuild.
void COrvantaSurfacePlotView::BuildPlotList()
{
    COrvantaDoc* doc = GetDocument();
    if (!doc)
        return;
    const CFEMInterfacePlotPropertyData& settings = doc->GetPlotSettings();
    m_nPlotList = glGenLists(1);
    // The id is then zero, and DrawScene tries again at the next draw.
    if (!m_nPlotList)
        return;
    glNewList(m_nPlotList, GL_COMPILE);
    glPushMatrix();
    // The plot data is in mesh units; this one scaling brings all three plots to current units, so
    // the helpers below pass raw coordinates.
    glScaled(m_dLengthFactor, m_dLengthFactor, 0.0);
    // Dots are added only if at least one line was drawn. Option bit 2 puts them on all points
    // instead of just the start.
    if (settings.m_FieldLinesData.m_nShow && DrawFieldLines(*doc))
        DrawFieldLineDots(*doc, (settings.m_FieldLinesData.m_nOptions & 2) != 0);
    if (settings.m_ContourPlotData.m_nShow && doc->ContourPlot().GetLevelCount() > 0)
        DrawContours(doc->ContourPlot(), settings.m_ContourPlotData);
    if (settings.m_SurfacePlotData.m_nShow)
        DrawColourMap(doc->SurfacePlot(), settings.m_SurfacePlotData.m_nPalette);
    glPopMatrix();
    glEndList();
}

// The compared field lines in blue; false when none has two points to draw.
bool COrvantaSurfacePlotView::DrawFieldLines(const COrvantaDoc& doc)
{
    glColor3d(0, 0, 1);
    bool drawn = false;
    for (const CFEMInterfaceFieldLinesCompTypeData& item : doc.FieldLinesComparison().m_Types)
    {
        // A zero m_nSecond hides the line; it is then treated like an entry without one.
        const CFEMFieldLine* line = item.m_nSecond ? item.m_pFieldLine : nullptr;
        if (!line || line->Points.size() < 2)
            continue;
        glBegin(GL_LINE_STRIP);
        for (const CFEMNodeHelper& p : line->Points)
            glVertex2d(p.X, p.Y);
        glEnd();
        drawn = true;
    }
    return drawn;
}

// A dot on each field line's start, or on every one of its points.
void COrvantaSurfacePlotView::DrawFieldLineDots(const COrvantaDoc& doc, bool allPoints)
{
    GLfloat size = 1.0f;
    // A glGet call is not compiled into a list but runs at once, so the size put back at the end
    // is the one in force when the list is built.
    glGetFloatv(GL_POINT_SIZE, &size);
    glPointSize(5.0f);
    glBegin(GL_POINTS);
    for (const CFEMInterfaceFieldLinesCompTypeData& item : doc.FieldLinesComparison().m_Types)
    {
        const CFEMFieldLine* line = item.m_nSecond ? item.m_pFieldLine : nullptr;
        if (!line || line->Points.empty())
            continue;
        // The list is known to hold at least one point here, so index 0 is valid in both cases.
        const size_t count = allPoints ? line->Points.size() : 1;
        for (size_t i = 0; i < count; ++i)
            glVertex2d(line->Points[i].X, line->Points[i].Y);
    }
    glEnd();
    glPointSize(size);
}

// The contour lines, then the bands, in the levels' styles; the line width is restored.
void COrvantaSurfacePlotView::DrawContours(CFEMContourPlotData& contours, const CFEMInterfaceContourPlotData& settings)
{
    GLfloat width = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    // The styles are copied from the linked list into a vector so that each level can reach its
    // own by index.
    std::vector<tagCONTOURPLOTDATA> styles;
    for (POSITION pos = settings.m_LevelStyles.GetHeadPosition(); pos;)
        styles.push_back(settings.m_LevelStyles.GetNext(pos));
    if (!contours.IsEmptyLines())
        DrawContourLines(contours, styles);
    if (!contours.IsEmptyFills())
        DrawContourBands(contours, styles);
    glLineWidth(width);
}

// The style of level i; levels without one are thin black lines and black bands.
tagCONTOURPLOTDATA COrvantaSurfacePlotView::LevelStyle(const std::vector<tagCONTOURPLOTDATA>& styles, int i)
{
    tagCONTOURPLOTDATA s = {0.0, 1, RGB(0, 0, 0), RGB(0, 0, 0), 0};
    // With three styles and four levels, levels 0 to 2 take their own style and level 3 keeps the
    // default.
    if (i >= 0 && i < static_cast<int>(styles.size()))
        s = styles[static_cast<size_t>(i)];
    return s;
}

void COrvantaSurfacePlotView::DrawContourLines(CFEMContourPlotData& contours,
                                               const std::vector<tagCONTOURPLOTDATA>& styles)
{
    for (int i = 0, levels = contours.GetLevelCount(); i < levels; ++i)
    {
        const tagCONTOURPLOTDATA s = LevelStyle(styles, i);
        // OpenGL rejects a width of zero or less, so such a style is drawn with width 1. The width
        // cannot change between glBegin and glEnd, which is why each level has its own pair.
        glLineWidth(static_cast<GLfloat>(s.nLineWidth > 0 ? s.nLineWidth : 1));
        SendColor(s.crLine);
        glBegin(GL_LINES);
        for (int k = 0, n = contours.GetLevelLineCount(i); k < n; ++k)
        {
            float x1, y1, x2, y2;
            // Both ends are sent or neither, since GL_LINES pairs up vertices in the order they
            // arrive.
            if (contours.GetLevelLinePoints(i, k, x1, y1, x2, y2))
                glVertex2f(x1, y1), glVertex2f(x2, y2);
        }
        glEnd();
    }
}

void COrvantaSurfacePlotView::DrawContourBands(CFEMContourPlotData& contours,
                                               const std::vector<tagCONTOURPLOTDATA>& styles)
{
    for (int i = 0, levels = contours.GetLevelCount(); i < levels; ++i)
    {
        // One fill colour holds for the whole level, so it is sent once before the triangles.
        SendColor(LevelStyle(styles, i).crFill);
        glBegin(GL_TRIANGLES);
        for (int k = 0, n = contours.GetLevelFillCount(i); k < n; ++k)
        {
            float x1, y1, x2, y2, x3, y3;
            // A triangle that cannot be read is left out whole, which keeps the following vertices
            // in groups of three.
            if (contours.GetLevelFillPoints(i, k, x1, y1, x2, y2, x3, y3))
                glVertex2f(x1, y1), glVertex2f(x2, y2), glVertex2f(x3, y3);
        }
        glEnd();
    }
}

// The colour map from the chosen palette, which is loaded again when it changed.
void COrvantaSurfacePlotView::DrawColourMap(CFEMSurfacePlotData& surface, int palette)
{
    CZeltPaletteManager* palettes = GetPaletteManager();
    // Reloads when no array is ready, when another palette was chosen, or when the manager's array
    // for it has a different size from the one this view uses.
    if (palettes && (!m_bPaletteReady || palette != m_nPalette || palettes->GetPaletteArrayCount(palette) != m_nPaletteSize))
        SetPalette(palette);
    if (!palettes || surface.IsEmpty())
        return;
    // The surface gets the array size before its colour indices are read, so that both work with
    // the same number of colours.
    surface.SetPaletteColorCount(m_nPaletteSize);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glBegin(GL_TRIANGLES);
    for (int e = 0, n = surface.GetElementCount(); e < n; ++e)
        for (int t = 0, m = surface.GetSubElementCount(e); t < m; ++t)
        {
            // The minimum has index -1: every triangle sends its first corner's colour.
            bool sent = false;
            int last = 0;
            for (int c = 0; c < 3; ++c)
            {
                float x = 0, y = 0;
                int colour = 0;
                if (!surface.GetSubElementNode(e, t, c, x, y, colour))
                    continue;
                // Sends a colour only when it differs from the previous corner's: for indices 5, 5
                // and 9 it is sent at the first and third corners. The flag covers the first
                // corner, whose index could equal the starting value of last.
                if (!sent || colour != last)
                    SendColor(palettes->GetColorFromPaletteArray(m_nPalette, colour));
                sent = true;
                last = colour;
                glVertex2f(x, y);
            }
        }
    glEnd();
}

// The order matters: scale and extents come first, as the lists are compiled with the factor, and
// the lists are called last, after any rebuild. Without curves nothing is drawn.
void COrvantaSurfacePlotView::DrawScene()
{
    COrvantaDoc* doc = GetDocument();
    if (!doc || doc->ProjectData().m_InputData.CurveList.empty())
        return;
    const CFEMInterfaceGlobalUnitsData& units = doc->ProjectData().m_GlobalUnitsData;
    const double current = units.GetLengthUnitsCoef(-1);
    double factor = doc->ProjectData().m_MeshUnitsData.GetLengthUnitsCoef() / current;
    const CFEMMeshExportData* extent = &doc->Mesh();
    // When the mesh is flat or empty, the preview mesh supplies the extents, and the factor must
    // then come from the preview's units too.
    if (std::fabs(extent->m_MaxX - extent->m_MinX) < 1e-8 || std::fabs(extent->m_MaxY - extent->m_MinY) < 1e-8)
    {
        extent = &doc->PreviewMesh();
        factor = doc->ProjectData().m_PreviewUnitsData.GetLengthUnitsCoef() / current;
    }
    m_dLengthFactor = factor;
    const double x0 = factor * extent->m_MinX, x1 = factor * extent->m_MaxX;
    const double y0 = factor * extent->m_MinY, y1 = factor * extent->m_MaxY;
    // Scaled bounds are compared, so a new length unit also gets here, and the lists with the old
    // factor compiled in are dropped.
    if (doc->GetSolveState().IsDisplayStale() || m_bModelChanged || x0 != m_dMinX || x1 != m_dMaxX || y0 != m_dMinY ||
        y1 != m_dMaxY)
    {
        doc->SolveState().DisplayRebuilt();
        m_bModelChanged = 0;
        m_dMinX = x0, m_dMaxX = x1, m_dMinY = y0, m_dMaxY = y1;
        DeleteMeshList();
        DeletePlotList();
        // The refit changes the projection of the frame being drawn: redo it after the fit.
        FitToExtents();
        glLoadIdentity();
        glScaled(m_dScale, m_dScale, 0.0);
        glTranslated(m_dOffsetX, m_dOffsetY, 0.0);
    }
    if (!m_nMeshList && !doc->Mesh().m_Nodes.empty() && !doc->Mesh().m_Elements.empty())
        BuildMeshList();

    const CFEMInterfacePlotPropertyData& settings = doc->GetPlotSettings();
    GLfloat width = 1.0f, size = 1.0f;
    // Bit 1 of these flags turns on the outline. It is drawn directly rather than from a list, so
    // it follows the segments without a rebuild.
    if (settings.m_dwFlags1 & 1)
    {
        glGetFloatv(GL_LINE_WIDTH, &width);
        glGetFloatv(GL_POINT_SIZE, &size);
        glLineWidth(2.0f);
        glPointSize(5.0f);
        glColor3d(0.5, 0.5, 0.5);
        for (CFEMSegment* segment : doc->ProjectData().m_InputData.SegmentList)
            DrawSegment(segment);
        glLineWidth(width);
        glPointSize(size);
    }
    // Gives the marker arms a fixed size of 14 pixels at any zoom. Dividing by the factor offsets
    // the scaling in the lambda: if 14 pixels are 0.7 current units and the factor is 0.1, sx is 7
    // and is drawn as 0.7 again.
    const CGeometryPoint arm = ScreenDeltaToModel(14, 14);
    const double sx = std::fabs(arm.GetX()) / factor, sy = std::fabs(arm.GetY()) / factor;
    // Marks the minimum in blue and the maximum in red, at points given in mesh units. With inner
    // set, black crosses of half the size are drawn first. The line width is changed outside
    // glBegin, where OpenGL allows it.
    auto markers = [&](double minX, double minY, double maxX, double maxY, bool inner) {
        glGetFloatv(GL_LINE_WIDTH, &width);
        glLineWidth(3.0f);
        glPushMatrix();
        glScaled(factor, factor, 0.0);
        glBegin(GL_LINES);
        if (inner)
        {
            glColor3d(0, 0, 0);
            DrawCross(minX, minY, sx / 2, sy / 2);
            DrawCross(maxX, maxY, sx / 2, sy / 2);
        }
        glColor3d(0, 0, 1);
        DrawCross(minX, minY, sx, sy);
        glColor3d(1, 0, 0);
        DrawCross(maxX, maxY, sx, sy);
        glEnd();
        glPopMatrix();
        glLineWidth(width);
    };
    // Markers only of a built plot: an empty one has no extremes.
    if (doc->GetSolveState().IsSolved() && settings.m_ContourPlotData.m_nShow && settings.m_ContourPlotData.m_nShow2 &&
        !(doc->ContourPlot().IsEmptyLines() && doc->ContourPlot().IsEmptyFills()))
        markers(doc->ContourPlot().m_MinPointX, doc->ContourPlot().m_MinPointY, doc->ContourPlot().m_MaxPointX,
                doc->ContourPlot().m_MaxPointY, false);
    // Has its own test because both plots can be shown together, each with its own extremes; this
    // one asks for the inner black crosses.
    if (doc->GetSolveState().IsSolved() && settings.m_SurfacePlotData.m_nShow && settings.m_SurfacePlotData.m_nShow2 &&
        !doc->SurfacePlot().IsEmpty())
        markers(doc->SurfacePlot().m_MinPointX, doc->SurfacePlot().m_MinPointY, doc->SurfacePlot().m_MaxPointX,
                doc->SurfacePlot().m_MaxPointY, true);
    if (doc->GetSolveState().IsSolved() && settings.m_FieldLinesData.m_nShow &&
        (settings.m_FieldLinesData.m_nOptions & 1))
    {
        // Estimates a character as half the font height wide, in model units, so the gap between
        // number and line stays the same on screen when zooming.
        const CGeometryPoint c = ScreenDeltaToModel(m_nFontHeight / 2, m_nFontHeight);
        const double cw = std::fabs(c.GetX()), d = cw / 2;
        glColor3d(0, 0, 1);
        for (const CFEMInterfaceFieldLinesCompTypeData& item : doc->FieldLinesComparison().m_Types)
        {
            const CFEMFieldLine* line = item.m_nSecond ? item.m_pFieldLine : nullptr;
            if (!line || line->Points.size() < 2)
                continue;
            // Points are scaled by hand here, since the text is placed outside any glScaled block.
            const double p0x = factor * line->Points[0].X, p0y = factor * line->Points[0].Y;
            const double dx = factor * line->Points[1].X - p0x;
            const double dy = factor * line->Points[1].Y - p0y;
            CString text;
            text.Format("%d", line->Number);
            // Puts the number behind the line's start, away from its direction. With cw 2, d 1,
            // start (10, 10) and second point (14, 11), x begins at 9 and y is 7.5; the number
            // "12" is two characters long, so x moves on to 5.
            double x = dx > 0 ? p0x - d : p0x + d;
            const double y = dy > 0 ? p0y - 2.5 * d : p0y + d;
            if (dx > 0 && std::fabs(dy) < 10 * std::fabs(dx))
                x -= text.GetLength() * cw;
            // A nearly vertical line gets its number moved sideways by d: dx 0.05 and dy 1 give
            // 0.5 < 1, so the shift applies.
            if (10 * std::fabs(dx) < std::fabs(dy))
                x += d;
            DrawText(text, x, y, 0.0);
        }
    }
    // A change of plots or a missing plot list renews both lists. Each delete stands before its
    // build, because the build overwrites the id.
    if (doc->GetSolveState().PlotsChanged() || !m_nPlotList)
    {
        doc->SolveState().PlotsRebuilt();
        DeleteMeshList();
        BuildMeshList();
        DeletePlotList();
        BuildPlotList();
    }
    if (m_nMeshList && (settings.m_dwFlags2 & 1))
    {
        glColor3d(0.55, 0.55, 0.55);
        glCallList(m_nMeshList);
    }
    // The list is built even without a solution, but its content is shown only once the document
    // is solved.
    if (doc->GetSolveState().IsSolved() && m_nPlotList)
        glCallList(m_nPlotList);
}

// Builds the text for the value at a pixel. An empty result means there is nothing to report: no
// solution, no plot shown, a shown plot without data, or a quantity outside the tables. A point
// the solver cannot evaluate gives a message of its own instead.
CString COrvantaSurfacePlotView::GetValueText(int px, int py)
{
    COrvantaDoc* doc = GetDocument();
    if (!doc || !doc->GetSolveState().IsSolved() || !doc->GetSoltrane())
        return CString();
    const CFEMInterfacePlotPropertyData& settings = doc->GetPlotSettings();
    int q = -1;
    // Passed on to the legend factor to tell contours from the colour map.
    int bContour = 0;
    if (settings.m_ContourPlotData.m_nShow)
    {
        if (doc->ContourPlot().IsEmptyLines())
            return CString();
        q = doc->ContourPlot().m_Quantity;
        bContour = 1;
    }
    // Runs after the contour test, so with both plots shown the colour map's quantity is the one
    // reported.
    if (settings.m_SurfacePlotData.m_nShow)
    {
        if (doc->SurfacePlot().IsEmpty())
            return CString();
        q = doc->SurfacePlot().m_Quantity;
        bContour = 0;
    }
    if (q < 0)
        return CString();
    const CFEMInterfaceGlobalUnitsData& units = doc->ProjectData().m_GlobalUnitsData;
    const CFEMGlobalUnitsData& solver = doc->ProjectData().m_MeshUnitsData;
    // These factors turn mesh units into current ones by multiplication; coordinates going back to
    // the solver are divided by fl.
    const double fl = solver.GetLengthUnitsCoef() / units.GetLengthUnitsCoef(-1);
    const double fv = solver.GetVoltageUnitsCoef() / units.GetVoltageUnitsCoef(-1);
    const double fl2 = solver.GetLengthUnitsCoef() * solver.GetLengthUnitsCoef();
    const CString length = units.GetLengthUnitsString(-1);
    const CString voltage = units.GetVoltageUnitsString(-1);
    const int kind = doc->ProjectData().m_TaskData.m_nTaskType;
    CString label, unit;
    double factor = 1.0;
    if (kind == 0 || kind == 1)
    {
        static const char* const plane[] = {" V", " Ex", " Ey", " Em"};
        static const char* const axial[] = {" V", " Er", " Ez", " Em"};
        // Both tables hold four names, so a larger quantity has no label and must stop before the
        // lookup.
        if (q > 3)
            return CString();
        label = Loaded(q == 0 ? IDS_VIEWS_VALUE_POTENTIAL : IDS_VIEWS_VALUE_FIELD) + (kind == 0 ? plane[q] : axial[q]);
        unit = q == 0 ? voltage : voltage + "/" + length;
        // A field is voltage per length, so the length factor divides. From V and mm to kV and cm,
        // fv is 0.001 and fl is 0.1, giving 0.01: a field of 10 V/mm reads 0.1 kV/cm.
        factor = q == 0 ? fv : fv / fl;
    }
    else if (kind == 2)
    {
        static const char* const names[] = {" A", " Bx", " By", " Bm", " Hx", " Hy", " Hm"};
        // Seven names: 0 is the potential, 1 to 3 the induction and 4 to 6 the field, as the
        // branches below divide them.
        if (q > 6)
            return CString();
        if (q == 0)
        {
            label = Loaded(IDS_VIEWS_VALUE_VECTOR_POTENTIAL) + names[q];
            unit = units.GetFluxUnitsString(-1) + "/" + length;
            factor = 1.0 / fl;
        }
        else if (q <= 3)
        {
            label = Loaded(IDS_VIEWS_VALUE_INDUCTION) + names[q];
            unit = units.GetInductionUnitsString(-1);
            factor = 1.0 / fl2;
        }
        else
        {
            label = Loaded(IDS_VIEWS_VALUE_FIELD_H) + names[q];
            unit = units.GetCurrentUnitsString(-1) + "/" + length;
            factor = 1.0 / fl;
        }
    }
    else
        return CString();
    // The value reads as the legend beside it does.
    if (kind == 2)
        factor = COrvantaDocData::PlotLegendFactor(kind, q, bContour, solver, units);
    const CGeometryPoint p = ScreenToModel(px, py);
    double value = 0.0;
    // The solver works in mesh units, so the clicked point is converted back before the query.
    if (!doc->GetSoltrane()->GetValue(q, p.GetX() / fl, p.GetY() / fl, value))
        return Loaded(IDS_VIEWS_VALUE_OUTSIDE);
    CString format = Loaded(kind == 1 ? IDS_VIEWS_VALUE_AT_RZ : IDS_VIEWS_VALUE_AT);
    char buffer[512];
    // The format comes from the resources and must take its arguments in this order: label, first
    // coordinate, length unit, second coordinate, length unit, value, value unit. The casts are
    // needed since a CString object must not go through variable arguments, and a text longer than
    // 511 characters is cut off.
    std::snprintf(buffer, sizeof(buffer), static_cast<LPCSTR>(format), static_cast<LPCSTR>(label), p.GetX(),
                  static_cast<LPCSTR>(length), p.GetY(), static_cast<LPCSTR>(length), value * factor,
                  static_cast<LPCSTR>(unit));
    return buffer;
}

void COrvantaSurfacePlotView::ShowValueAt(int x, int y)
{
    const CString text = GetValueText(x, y);
    if (text.IsEmpty())
        return;
    // The cast gives null if the main window is missing or of another class, and the value is then
    // dropped silently.
    if (CMainFrame* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        frame->AddOutputMessage(text, 0, 0);
}

void COrvantaSurfacePlotView::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_nMouseMode == modeSelect)
        ShowValueAt(point.x, point.y);
    // The base class gets the click in every mode, after the value has been reported.
    COGLView::OnLButtonDown(nFlags, point);
}

void COrvantaSurfacePlotView::OnContextMenu(CWnd*, CPoint point)
{
    ShowContextMenu(IDR_VIEWS_RESULT_MENU, point);
}

void COrvantaSurfacePlotView::OnClearMode()
{
    SetMouseMode(modeSelect);
}

void COrvantaSurfacePlotView::OnNothing()
{
}

void COrvantaSurfacePlotView::OnUpdateClearMode(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nMouseMode != modeSelect);
}

// Goes with OnNothing: the entry stays enabled although choosing it has no effect.
void COrvantaSurfacePlotView::OnUpdateEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void COrvantaSurfacePlotView::OnFieldLinesCompPlot()
{
    COrvantaDoc* doc = dynamic_cast<COrvantaDoc*>(GetDocument());
    if (!doc)
        return;
    CFEMInterfaceFieldLinesCompPlotDlg dialog;
    // The dialog works directly on the document's comparison, so its changes are already stored
    // there when DoModal returns.
    dialog.m_pPlotData = &doc->FieldLinesComparison();
    dialog.m_nTaskType = doc->ProjectData().m_TaskData.m_nTaskType;
    dialog.m_bExtraQuantity = 0;
    if (dialog.DoModal() != IDOK)
        return;
    // At least one line must be marked as shown; otherwise the confirmed dialog leads to no graph.
    bool graphed = false;
    for (const CFEMInterfaceFieldLinesCompTypeData& entry : doc->FieldLinesComparison().m_Types)
        graphed = graphed || entry.m_nShown != 0;
    if (!graphed)
        return;
    // The line-plot view shows the comparison graph of the marked lines.
    doc->ShowFieldLinesCompPlot();
}

void COrvantaSurfacePlotView::OnFieldLinesCompShow()
{
    COrvantaDoc* doc = dynamic_cast<COrvantaDoc*>(GetDocument());
    if (!doc)
        return;
    CFEMInterfaceFieldLinesCompShowDlg dialog;
    dialog.m_pPlotData = &doc->FieldLinesComparison();
    if (dialog.DoModal() != IDOK)
        return;
    // The plot list holds compiled copies of the lines, so a plain repaint would still show the
    // previous choice.
    SetModelChanged();
    Invalidate(FALSE);
}

void COrvantaSurfacePlotView::OnFieldLinesTable()
{
    COrvantaDoc* doc = dynamic_cast<COrvantaDoc*>(GetDocument());
    if (!doc)
        return;
    // Stored lengths and potentials are in the mesh's units; the table shows the current ones.
    const CFEMInterfaceGlobalUnitsData& units = doc->ProjectData().m_GlobalUnitsData;
    const CFEMGlobalUnitsData& solver = doc->ProjectData().m_MeshUnitsData;
    CFEMInterfaceFieldLinesParametersTotalDlg dialog;
    dialog.m_pPlotData = &doc->FieldLinesComparison();
    dialog.m_UnitsData = units;
    // With coefficients of 0.001 for the mesh and 1 for the current unit, a stored length of 250
    // appears in the table as 0.25.
    dialog.m_dLengthFactor = solver.GetLengthUnitsCoef() / units.GetLengthUnitsCoef(-1);
    dialog.m_dVoltageFactor = solver.GetVoltageUnitsCoef() / units.GetVoltageUnitsCoef(-1);
    dialog.DoModal();
}

// Shared by the three field-line commands: they are available only while field lines are switched
// on in the plot settings.
void COrvantaSurfacePlotView::OnUpdateFieldLinesShown(CCmdUI* pCmdUI)
{
    COrvantaDoc* doc = dynamic_cast<COrvantaDoc*>(GetDocument());
    pCmdUI->Enable(doc && doc->GetPlotSettings().m_FieldLinesData.m_nShow);
}
