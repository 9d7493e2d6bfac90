#include "OrvantaView.h"

#include "OrvantaDoc.h"
#include "OrvantaResource.h"
#include "SegmentDrawing.h"

#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMInterfaceFunction.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "GeometryRubberBand.h"
#include "ZeltGlobalData.h"
#include "ZeltPaletteManager.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

IMPLEMENT_DYNCREATE(COrvantaView, COGLView)

BEGIN_MESSAGE_MAP(COrvantaView, COGLView)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
    ON_WM_KEYDOWN()
    ON_COMMAND(ID_VIEWS_CLEAR_SELECTION, OnClearSelection)
    ON_COMMAND(ID_VIEWS_EDIT_SELECTION, OnEditSelection)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_CLEAR_SELECTION, OnUpdateClearSelection)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_EDIT_SELECTION, OnUpdateEditSelection)
END_MESSAGE_MAP()

COrvantaView::COrvantaView()
    : m_dLengthFactor(1.0), m_nSubdomainListBase(0), m_nSubdomainListCount(0), m_nPaletteTable(0), m_nPalette(0),
      m_nPaletteSize(100)
{
}

COrvantaView::~COrvantaView()
{
    if (m_hRC && m_nSubdomainListBase)
    {
        const int made = MakeCurrent();
        DeleteSubdomainLists();
        ReleaseCurrent(made);
    }
}

BOOL COrvantaView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    return COGLView::PreCreateWindow(cs);
}

void COrvantaView::SetPalette(int index)
{
    CZeltPaletteManager* palettes = GetPaletteManager();
    if (!palettes)
        return;
    if (index < 0 || index > palettes->GetPaletteCount())
        index = 0;
    m_nPalette = index;
    m_nPaletteTable = palettes->CreatePaletteArray(index, m_nPaletteSize) ? 1 : 0;
}

COLORREF COrvantaView::PaletteColor(int entry) const
{
    CZeltPaletteManager* palettes = GetPaletteManager();
    return palettes ? palettes->GetColorFromPaletteArray(m_nPalette, entry) : RGB(128, 128, 128);
}

void COrvantaView::DeleteSubdomainLists()
{
    if (m_nSubdomainListBase)
        glDeleteLists(m_nSubdomainListBase, m_nSubdomainListCount);
    m_nSubdomainListBase = 0;
    m_nSubdomainListCount = 0;
}

void COrvantaView::BuildSubdomainLists()
{
    DeleteSubdomainLists();
    COrvantaDoc* doc = GetDocument();
    int count = 0;
    for (const CFEMElement* e : doc->PreviewMesh().m_Elements)
        if (e && e->Region)
            count = std::max(count, e->Region->GetNumber());
    if (count <= 0)
        return;
    const GLuint base = glGenLists(count);
    if (!base)
        return;
    m_nSubdomainListBase = base;
    m_nSubdomainListCount = count;
    for (int i = 1; i <= count; ++i)
    {
        glNewList(base + static_cast<GLuint>(i - 1), GL_COMPILE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glPushMatrix();
        glScaled(m_dLengthFactor, m_dLengthFactor, 0.0);
        glBegin(GL_TRIANGLES);
        for (const CFEMElement* e : doc->PreviewMesh().m_Elements)
            if (e && e->Region && e->Region->GetNumber() == i && e->Node1 && e->Node2 && e->Node3)
            {
                glVertex2d(e->Node1->X, e->Node1->Y);
                glVertex2d(e->Node2->X, e->Node2->Y);
                glVertex2d(e->Node3->X, e->Node3->Y);
            }
        glEnd();
        glPopMatrix();
        glEndList();
    }
}

CFEMInterfaceBoundCondData* COrvantaView::BoundaryRecord(int number) const
{
    COrvantaDoc* doc = GetDocument();
    for (CFEMInterfaceBoundCondData* record : doc->ProjectData().m_BoundCondData)
        if (record && record->m_nNumber == number)
            return record;
    return nullptr;
}

CString COrvantaView::BoundaryLabel(int number) const
{
    COrvantaDoc* doc = GetDocument();
    if (doc->GetDisplaySwitches().ShowsBoundaryNames())
    {
        CFEMInterfaceBoundCondData* record = BoundaryRecord(number);
        return record ? record->m_strLabel : CString();
    }
    if (doc->GetDisplaySwitches().ShowsSegmentNumbers())
    {
        CString text;
        text.Format("%d", number);
        return text;
    }
    return CString();
}

void COrvantaView::DrawArrowAndLabel(CFEMSegment* segment, int arrow, int label, const CString& text, int arrowX,
                                     int arrowY)
{
    if (!arrow && !label)
        return;
    const CGeometryPoint d = ScreenDeltaToModel(arrowX, arrowY);
    double ax = 0, ay = 0, bx = 0, by = 0, tx = 0, ty = 0, lx = 0, ly = 0;
    segment->GetArrowPoints(d.GetX(), d.GetY(), ax, ay, bx, by, tx, ty, lx, ly);
    if (arrow)
    {
        glBegin(GL_TRIANGLES);
        glVertex2d(ax, ay), glVertex2d(bx, by), glVertex2d(tx, ty);
        glEnd();
    }
    if (label && !text.IsEmpty())
        DrawText(text, lx, ly, 0.0);
}

void COrvantaView::DrawBoundary(CFEMSegment* segment, int arrow, int label, const CString& text, int arrowX,
                                int arrowY)
{
    if (!segment)
        return;
    DrawArrowAndLabel(segment, arrow, label, text, arrowX, arrowY);
    CSegmentDrawing::DrawSegment(segment, 1.0, 1);
}

void COrvantaView::DrawBoundaryByPotential(double minimum, double maximum, int arrow, int label,
                                           const CString& text, CFEMSegment* segment,
                                           CFEMInterfaceBoundCondData* record)
{
    CFEMInterfaceFunction* f = record && record->m_nKind == 1 ? record->m_pValue1ord : nullptr;
    if (!f || !segment || !segment->StartPoint || !segment->EndPoint)
    {
        glLineWidth(1.0f);
        glPointSize(1.0f);
        glColor3ub(128, 128, 128);
        DrawBoundary(segment, 0, label, text, 8, 4);
        return;
    }
    const double s = maximum > minimum ? m_nPaletteSize / (maximum - minimum) : 1.0;
    auto colour = [&](double x, double y, double t) {
        SendColor(PaletteColor(static_cast<int>((f->GetValue(x, y, t) - minimum) * s)));
    };
    const CFEMNodeHelper& a = *segment->StartPoint;
    const CFEMNodeHelper& b = *segment->EndPoint;
    CFEMSegmentArc* arc = segment->GetType() == 2 ? dynamic_cast<CFEMSegmentArc*>(segment) : nullptr;
    double mx = (a.X + b.X) / 2, my = (a.Y + b.Y) / 2;
    if (arc && arc->MiddlePoint)
        mx = arc->MiddlePoint->X, my = arc->MiddlePoint->Y;
    if (arrow || label)
    {
        colour(mx, my, 0.5);
        DrawArrowAndLabel(segment, arrow, label, text, 10, 5);
    }
    glLineWidth(3.0f);
    glPointSize(3.0f);
    glBegin(GL_LINE_STRIP);
    if (!arc)
    {
        for (int i = 0; i <= 10; ++i)
        {
            const double t = i / 10.0;
            const double x = a.X + (b.X - a.X) * t, y = a.Y + (b.Y - a.Y) * t;
            colour(x, y, t);
            glVertex2d(x, y);
        }
    }
    else if (!(a.X == b.X && a.Y == b.Y))
    {
        const double sweep = CSegmentDrawing::SignedSweep(segment);
        int n = static_cast<int>(std::fabs(sweep) / (2 * 0.01745329252) + 0.5);
        n = std::max(n, 5);
        const double cx = arc->GetCenterPointX(), cy = arc->GetCenterPointY();
        const double step = sweep / n, c = std::cos(step), sn = std::sin(step);
        double x = a.X, y = a.Y;
        for (int i = 0; i <= n; ++i)
        {
            colour(x, y, static_cast<double>(i) / n);
            glVertex2d(x, y);
            const double nx = cx + c * (x - cx) - sn * (y - cy);
            const double ny = cy + c * (y - cy) + sn * (x - cx);
            x = nx, y = ny;
        }
    }
    glEnd();
    glBegin(GL_POINTS);
    colour(b.X, b.Y, 1.0);
    glVertex2d(b.X, b.Y);
    colour(a.X, a.Y, 0.0);
    glVertex2d(a.X, a.Y);
    glEnd();
}

void COrvantaView::DrawScene()
{
    COrvantaDoc* doc = GetDocument();
    if (!doc || !HasSceneToDraw(*doc))
        return;
    RefitWhenChanged(*doc);
    ResetColours(*doc);
    EnsureColourPalette(*doc);
    double potentialMin = 0.0, potentialMax = 0.0;
    if (doc->GetDisplaySwitches().ColoursByPotential())
        FindImposedPotentialRange(*doc, potentialMin, potentialMax);
    else
        ColourBoundariesByCondition(*doc);
    if (doc->GetDisplaySwitches().ColoursByMaterial())
        ColourSubdomainsByMaterial(*doc);
    else
        ColourAssignedSubdomains(*doc);

    GLfloat width = 1.0f, size = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    glGetFloatv(GL_POINT_SIZE, &size);
    DrawBoundaries(*doc, potentialMin, potentialMax);
    glLineWidth(width);
    glPointSize(size);
    if (!doc->GetDisplaySwitches().ColoursByMaterial() && doc->GetPlotSettings().m_LinePlotData.m_nShow)
    {
        DrawLinePlotPath(doc->GetPlotSettings().m_LinePlotData);
        glLineWidth(width);
        glPointSize(size);
    }
    FillSubdomains(*doc);
}

// Nothing is drawn before the model has nodes, curves, segments and a display mesh.
bool COrvantaView::HasSceneToDraw(const COrvantaDoc& doc) const
{
    const CFEMInputData& model = doc.ProjectData().m_InputData;
    return !(model.NodeList.empty() || doc.PreviewMesh().m_Elements.empty() || model.CurveList.empty() ||
             model.SegmentList.empty());
}

// A changed model or display mesh rebuilds the subdomain lists and fits the view to the mesh.
void COrvantaView::RefitWhenChanged(COrvantaDoc& doc)
{
    const CFEMInputData& model = doc.ProjectData().m_InputData;
    const size_t S = model.SegmentList.size(), C = model.CurveList.size();
    m_dLengthFactor = doc.ProjectData().m_PreviewUnitsData.GetLengthUnitsCoef() /
                      doc.ProjectData().m_GlobalUnitsData.GetLengthUnitsCoef(-1);
    const CFEMMeshExportData& preview = doc.PreviewMesh();
    const double x0 = m_dLengthFactor * preview.m_MinX, x1 = m_dLengthFactor * preview.m_MaxX;
    const double y0 = m_dLengthFactor * preview.m_MinY, y1 = m_dLengthFactor * preview.m_MaxY;
    if (doc.GetSolveState().IsDisplayStale() || m_bModelChanged || x0 != m_dMinX || x1 != m_dMaxX || y0 != m_dMinY ||
        y1 != m_dMaxY)
    {
        doc.SolveState().DisplayRebuilt();
        m_bModelChanged = 0;
        m_dMinX = x0, m_dMaxX = x1, m_dMinY = y0, m_dMaxY = y1;
        BuildSubdomainLists();
        m_SegmentColors.assign(S, RGB(128, 128, 128));
        m_CurveColors.assign(C, RGB(255, 255, 255));
        FitToExtents();
        glLoadIdentity();
        glScaled(m_dScale, m_dScale, 0.0);
        glTranslated(m_dOffsetX, m_dOffsetY, 0.0);
    }
    else if (!m_nSubdomainListBase)
        BuildSubdomainLists();
}

// Every pass starts from grey segments and white curves.
void COrvantaView::ResetColours(const COrvantaDoc& doc)
{
    const CFEMInputData& model = doc.ProjectData().m_InputData;
    m_SegmentColors.assign(model.SegmentList.size(), RGB(179, 179, 179));
    m_CurveColors.assign(model.CurveList.size(), RGB(255, 255, 255));
}

// Colouring by material or potential needs the 100-entry palette.
void COrvantaView::EnsureColourPalette(const COrvantaDoc& doc)
{
    if (doc.GetDisplaySwitches().IsColoured() &&
        (!m_nPaletteTable || !GetPaletteManager() || GetPaletteManager()->GetPaletteArrayCount(m_nPalette) != 100))
        SetPalette(0);
}

// The lowest and highest potential the named Dirichlet conditions impose at either end.
void COrvantaView::FindImposedPotentialRange(const COrvantaDoc& doc, double& potentialMin, double& potentialMax) const
{
    bool first = true;
    for (CFEMInterfaceBoundCondData* named : doc.ProjectData().m_NamedBoundCondData)
    {
        if (!named || named->m_nKind != 1 || !named->m_pValue1ord)
            continue;
        for (double t = 0.0; t <= 1.0; t += 1.0)
        {
            const double v = named->m_pValue1ord->GetValue(0.0, 0.0, t);
            if (first)
                potentialMin = v, first = false;
            potentialMin = std::min(potentialMin, v);
            potentialMax = std::max(potentialMax, v);
        }
    }
}

// Each boundary's colour from its condition: kind, constant or varying, zero or not.
void COrvantaView::ColourBoundariesByCondition(const COrvantaDoc& doc)
{
    const size_t S = doc.ProjectData().m_InputData.SegmentList.size();
    for (CFEMInterfaceBoundCondData* record : doc.ProjectData().m_BoundCondData)
    {
        if (!record || record->m_nNumber < 1 || record->m_nNumber > static_cast<int>(S))
            continue;
        COLORREF& c = m_SegmentColors[static_cast<size_t>(record->m_nNumber - 1)];
        if (record->m_nKind == 0)
        {
            if (!record->m_strLabel.IsEmpty())
                c = RGB(128, 128, 128);
        }
        else if (record->m_nKind == 1)
        {
            const CFEMInterfaceFunction* f = record->m_pValue1ord;
            if (f && f->GetType() == 1)
                c = f->GetValue() == 0.0 ? RGB(0, 0, 0) : RGB(0, 0, 255);
            else
                c = RGB(204, 128, 255);
        }
        else
        {
            const CFEMInterfaceFunction* f = record->m_pValue2ord;
            if (f && f->GetType() == 1)
                c = f->GetValue() == 0.0 ? RGB(0, 0, 128) : RGB(0, 255, 0);
            else
                c = RGB(0, 255, 255);
            if (record->m_nKind == 4)
                c = RGB(0, 179, 255);
        }
    }
}

// Subdomains with a material take the palette colour of its first value over the named range.
void COrvantaView::ColourSubdomainsByMaterial(const COrvantaDoc& doc)
{
    const size_t C = doc.ProjectData().m_InputData.CurveList.size();
    double lo = -1.0, hi = -1.0;
    bool set = false;
    for (CFEMInterfaceSubdomainData* named : doc.ProjectData().m_NamedSubdomainData)
        if (named && named->m_nKind == 1)
        {
            const double v = named->m_dValues[0];
            lo = set ? std::min(lo, v) : v;
            hi = set ? std::max(hi, v) : v;
            set = true;
        }
    const double scale = hi > lo ? m_nPaletteSize / (hi - lo) : 1.0;
    for (CFEMInterfaceSubdomainData* record : doc.ProjectData().m_SubdomainData)
        if (record && record->m_nKind == 1 && record->m_nNumber >= 1 && record->m_nNumber <= static_cast<int>(C))
            m_CurveColors[static_cast<size_t>(record->m_nNumber - 1)] =
                PaletteColor(static_cast<int>((record->m_dValues[0] - lo) * scale));
}

// Without material colouring every subdomain with a material is light grey.
void COrvantaView::ColourAssignedSubdomains(const COrvantaDoc& doc)
{
    const size_t C = doc.ProjectData().m_InputData.CurveList.size();
    for (CFEMInterfaceSubdomainData* record : doc.ProjectData().m_SubdomainData)
        if (record && record->m_nKind == 1 && record->m_nNumber >= 1 && record->m_nNumber <= static_cast<int>(C))
            m_CurveColors[static_cast<size_t>(record->m_nNumber - 1)] = RGB(230, 230, 230);
}

// The marked boundaries in red first, then the others by potential or by their colour;
// material colouring draws them black without arrows or labels.
void COrvantaView::DrawBoundaries(const COrvantaDoc& doc, double potentialMin, double potentialMax)
{
    const CFEMInputData& model = doc.ProjectData().m_InputData;
    const size_t S = model.SegmentList.size();
    const COrvantaDisplaySwitches& switches = doc.GetDisplaySwitches();
    const int material = switches.ColoursByMaterial();
    const int arrows = material ? 0 : switches.DrawsBoundaryOption();
    const int labels = material ? 0 : (switches.ShowsBoundaryNames() || switches.ShowsSegmentNumbers());
    glLineWidth(2.0f);
    glPointSize(5.0f);
    for (int n : doc.MarkedBoundaries())
    {
        if (n < 1 || n > static_cast<int>(S))
            continue;
        m_SegmentColors[static_cast<size_t>(n - 1)] = RGB(255, 0, 0);
        glColor3ub(255, 0, 0);
        DrawBoundary(model.SegmentList[static_cast<size_t>(n - 1)], arrows, labels, BoundaryLabel(n), 8, 4);
    }
    for (size_t i = 0; i < S; ++i)
    {
        const int n = static_cast<int>(i) + 1;
        if (Contains(doc.MarkedBoundaries(), n))
            continue;
        if (switches.ColoursByPotential())
        {
            glLineWidth(2.0f);
            glPointSize(5.0f);
            DrawBoundaryByPotential(potentialMin, potentialMax, arrows, labels, BoundaryLabel(n), model.SegmentList[i],
                                    BoundaryRecord(n));
        }
        else
        {
            SendColor(material ? RGB(0, 0, 0) : m_SegmentColors[i]);
            DrawBoundary(model.SegmentList[i], arrows, labels, BoundaryLabel(n), 8, 4);
        }
    }
}

// The line-plot path as stippled blue arrows along its straight and arc pieces.
void COrvantaView::DrawLinePlotPath(const CFEMInterfaceLinePlotData& path)
{
    glLineWidth(2.0f);
    glPointSize(5.0f);
    glColor3ub(0, 128, 255);
    glEnable(GL_LINE_STIPPLE);
    for (const CFEMInterfaceLinePlotSegment& piece : path.m_Segments)
    {
        const auto& p = piece.m_Nodes;
        if (piece.m_nKind == 1 && p.size() >= 2)
            DrawLineArrow(p[0].GetX(), p[0].GetY(), p[1].GetX(), p[1].GetY());
        else if (piece.m_nKind == 2 && p.size() >= 3)
            DrawArcArrow(p[0].GetX(), p[0].GetY(), p[1].GetX(), p[1].GetY(), p[2].GetX(), p[2].GetY());
    }
    glDisable(GL_LINE_STIPPLE);
}

// The subdomains from their display lists: unassigned ones pink, those without a material
// hatched grey, the rest in their colours.
void COrvantaView::FillSubdomains(const COrvantaDoc& doc)
{
    const int C = static_cast<int>(doc.ProjectData().m_InputData.CurveList.size());
    auto callCurve = [&](int v) {
        if (m_nSubdomainListBase && v >= 1 && v <= m_nSubdomainListCount)
            glCallList(m_nSubdomainListBase + static_cast<GLuint>(v - 1));
    };
    glColor3ub(255, 128, 128);
    for (int v : doc.UnassignedSubdomains())
        if (v >= 1 && v <= C)
            callCurve(v);
    auto record = [&](int v) -> CFEMInterfaceSubdomainData* {
        for (CFEMInterfaceSubdomainData* r : doc.ProjectData().m_SubdomainData)
            if (r && r->m_nNumber == v)
                return r;
        return nullptr;
    };
    SetHatch(0);
    glColor3ub(230, 230, 230);
    for (int v = 1; v <= C; ++v)
    {
        CFEMInterfaceSubdomainData* r = record(v);
        if (!Contains(doc.UnassignedSubdomains(), v) && (!r || r->m_strLabel.IsEmpty()))
            callCurve(v);
    }
    ClearHatch();
    for (int v = 1; v <= C; ++v)
    {
        CFEMInterfaceSubdomainData* r = record(v);
        if (!Contains(doc.UnassignedSubdomains(), v) && r && !r->m_strLabel.IsEmpty())
        {
            SendColor(m_CurveColors[static_cast<size_t>(v - 1)]);
            callCurve(v);
        }
    }
}

void COrvantaView::Toggle(std::vector<int>& list, int number, int modifier)
{
    auto it = std::find(list.begin(), list.end(), number);
    if (it == list.end())
        list.push_back(number);
    else if (modifier == 1)
        list.erase(it);
}

void COrvantaView::PickAt(int x, int y, int modifier)
{
    COrvantaDoc* doc = GetDocument();
    if (!doc)
        return;
    const CGeometryPoint p = ScreenToModel(x, y);
    if (modifier == 0)
    {
        doc->MarkedBoundaries().clear();
        doc->UnassignedSubdomains().clear();
    }
    if (OutsidePlotArea(p))
    {
        Invalidate(FALSE);
        return;
    }
    const double tolerance = std::fabs(ScreenDeltaToModel(5, 0).GetX());
    const std::vector<CFEMSegment*>& segments = doc->ProjectData().m_InputData.SegmentList;
    const double mx = p.GetX() / m_dLengthFactor, my = p.GetY() / m_dLengthFactor;
    bool hit = false;
    for (size_t i = 0; i < segments.size() && !hit; ++i)
    {
        if (!segments[i] || !segments[i]->PtInSegment(mx, my, tolerance / m_dLengthFactor))
            continue;
        hit = true;
        const int n = static_cast<int>(i) + 1;
        Toggle(doc->MarkedBoundaries(), n, modifier);
        CFEMInterfaceBoundCondData* picked = BoundaryRecord(n);
        if (picked && doc->GetDisplaySwitches().PicksBoundaryGroup() && picked->m_nCurveNumber > 0)
        {
            doc->MarkedBoundaries().clear();
            for (CFEMInterfaceBoundCondData* r : doc->ProjectData().m_BoundCondData)
                if (r && r->m_nCurveNumber == picked->m_nCurveNumber)
                    doc->MarkedBoundaries().push_back(r->m_nNumber);
        }
        if (picked && doc->GetDisplaySwitches().PicksBoundaryName() && !picked->m_strLabel.IsEmpty())
        {
            const CString name = picked->m_strLabel;
            doc->MarkedBoundaries().clear();
            for (CFEMInterfaceBoundCondData* r : doc->ProjectData().m_BoundCondData)
                if (r && r->m_strLabel == name)
                    doc->MarkedBoundaries().push_back(r->m_nNumber);
        }
    }
    if (!hit && !doc->GetEditState().IsPickingLinePlotPath())
    {
        for (const CFEMElement* e : doc->PreviewMesh().m_Elements)
        {
            if (!e || !e->Node1 || !e->Node2 || !e->Node3 || !e->PtInElement(mx, my, 1e-6))
                continue;
            const int v = e->Region ? e->Region->GetNumber() : 0;
            if (v < 1)
                continue;
            Toggle(doc->UnassignedSubdomains(), v, modifier);
            CFEMInterfaceSubdomainData* picked = nullptr;
            for (CFEMInterfaceSubdomainData* r : doc->ProjectData().m_SubdomainData)
                if (r && r->m_nNumber == v)
                    picked = r;
            if (picked && doc->GetDisplaySwitches().PicksSubdomainName() && !picked->m_strLabel.IsEmpty())
            {
                const CString name = picked->m_strLabel;
                doc->UnassignedSubdomains().clear();
                for (CFEMInterfaceSubdomainData* r : doc->ProjectData().m_SubdomainData)
                    if (r && r->m_strLabel == name)
                        doc->UnassignedSubdomains().push_back(r->m_nNumber);
            }
            break;
        }
    }
    Invalidate(FALSE);
}

void COrvantaView::PickInRect(CRect rect, int modifier)
{
    COrvantaDoc* doc = GetDocument();
    if (!doc)
        return;
    CGeometryRect r = ScreenRectToModel(rect.left, rect.top, rect.right, rect.bottom);
    if (modifier == 0)
    {
        doc->MarkedBoundaries().clear();
        doc->UnassignedSubdomains().clear();
    }
    if (!ClipToPlotArea(r))
    {
        Invalidate(FALSE);
        return;
    }
    const std::vector<CFEMSegment*>& segments = doc->ProjectData().m_InputData.SegmentList;
    const double f = m_dLengthFactor;
    for (size_t i = 0; i < segments.size(); ++i)
    {
        if (!segments[i])
            continue;
        double a = 0, b = 0, c = 0, d = 0;
        segments[i]->GetMinMax(a, b, c, d);
        if (f * a >= r.GetLeft() && f * c <= r.GetRight() && f * b >= r.GetBottom() && f * d <= r.GetTop())
            Toggle(doc->MarkedBoundaries(), static_cast<int>(i) + 1, modifier);
    }
    Invalidate(FALSE);
}

void COrvantaView::ClearSelection()
{
    if (m_nMouseMode != modeSelect)
    {
        SetMouseMode(modeSelect);
        return;
    }
    if (COrvantaDoc* doc = GetDocument())
    {
        doc->MarkedBoundaries().clear();
        doc->UnassignedSubdomains().clear();
    }
    Invalidate(FALSE);
}

void COrvantaView::EditSelection()
{
    // The property sheets of boundaries and subdomains are the document's commands.
    COrvantaDoc* doc = GetDocument();
    if (!doc)
        return;
    const bool boundaries = !doc->MarkedBoundaries().empty(), subdomains = !doc->UnassignedSubdomains().empty();
    if (!doc->GetEditState().IsPickingLinePlotPath() && subdomains && !boundaries)
        doc->EditSubdomainProperties();
    else if (!doc->GetEditState().IsPickingLinePlotPath() && boundaries && !subdomains)
    {
        if (::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_SHIFT) < 0)
            doc->EditBoundaryGroup();
        else
            doc->EditBoundaryProperties();
    }
    else if (doc->GetEditState().IsPickingLinePlotPath())
        doc->EndLinePlotBoundarySelection();
    Invalidate(FALSE);
}

void COrvantaView::ZoomToSelectedBoundaries()
{
    COrvantaDoc* doc = GetDocument();
    if (!doc)
        return;
    const std::vector<CFEMSegment*>& segments = doc->ProjectData().m_InputData.SegmentList;
    if (segments.empty() || doc->MarkedBoundaries().empty() || doc->PreviewMesh().m_Elements.empty())
        return;
    bool any = false;
    double a0 = 0, b0 = 0, c0 = 0, d0 = 0;
    for (int n : doc->MarkedBoundaries())
    {
        if (n < 1 || n > static_cast<int>(segments.size()) || !segments[static_cast<size_t>(n - 1)])
            continue;
        double a = 0, b = 0, c = 0, d = 0;
        segments[static_cast<size_t>(n - 1)]->GetMinMax(a, b, c, d);
        a0 = any ? std::min(a0, a) : a, b0 = any ? std::min(b0, b) : b;
        c0 = any ? std::max(c0, c) : c, d0 = any ? std::max(d0, d) : d;
        any = true;
    }
    if (!any)
        return;
    const double f = m_dLengthFactor, w = (c0 - a0) * f / 4, h = (d0 - b0) * f / 4;
    ZoomToWindow(a0 * f - w, b0 * f - h, c0 * f + w, d0 * f + h, 0);
}

void COrvantaView::ZoomToMarkedSubdomains()
{
    COrvantaDoc* doc = GetDocument();
    if (!doc || doc->ProjectData().m_InputData.CurveList.empty() || doc->UnassignedSubdomains().empty() ||
        doc->PreviewMesh().m_Elements.empty())
        return;
    bool any = false;
    double a0 = 0, b0 = 0, c0 = 0, d0 = 0;
    for (const CFEMElement* e : doc->PreviewMesh().m_Elements)
    {
        if (!e || !e->Region || !e->Node1 || !e->Node2 || !e->Node3 ||
            !Contains(doc->UnassignedSubdomains(), e->Region->GetNumber()))
            continue;
        for (const CFEMNode* n : {e->Node1, e->Node2, e->Node3})
        {
            a0 = any ? std::min(a0, n->X) : n->X, c0 = any ? std::max(c0, n->X) : n->X;
            b0 = any ? std::min(b0, n->Y) : n->Y, d0 = any ? std::max(d0, n->Y) : n->Y;
            any = true;
        }
    }
    if (!any)
        return;
    const double f = m_dLengthFactor, w = (c0 - a0) * f / 4, h = (d0 - b0) * f / 4;
    ZoomToWindow(a0 * f - w, b0 * f - h, c0 * f + w, d0 * f + h, 0);
}

void COrvantaView::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_nMouseMode == modeSelect && GetDocument())
    {
        const int modifier = (nFlags & MK_SHIFT) ? 2 : ((nFlags & MK_CONTROL) ? 1 : 0);
        CGeometryRubberBand band;
        const int result = band.TrackRubberBand(this, point.x, point.y, 1);
        if (result == 2)
            PickAt(point.x, point.y, modifier);
        else if (result == 1)
            PickInRect(band.GetRect(), modifier);
    }
    COGLView::OnLButtonDown(nFlags, point);
}

void COrvantaView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::Default();
    EditSelection();
    (void)nFlags, (void)point;
}

void COrvantaView::OnContextMenu(CWnd*, CPoint point)
{
    ShowContextMenu(IDR_VIEWS_FIELD_MENU, point);
}

void COrvantaView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE)
    {
        ClearSelection();
        return;
    }
    COGLView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void COrvantaView::OnClearSelection()
{
    ClearSelection();
}

void COrvantaView::OnEditSelection()
{
    EditSelection();
}

void COrvantaView::OnUpdateClearSelection(CCmdUI* pCmdUI)
{
    COrvantaDoc* doc = GetDocument();
    const bool selected = doc && (!doc->MarkedBoundaries().empty() || !doc->UnassignedSubdomains().empty());
    pCmdUI->Enable(m_nMouseMode != modeSelect || selected);
    CString text;
    text.LoadString(m_nMouseMode == modeSelect && selected ? IDS_VIEWS_CLEAR_SELECTION : IDS_VIEWS_LEAVE_MODE);
    pCmdUI->SetText(text);
}

void COrvantaView::OnUpdateEditSelection(CCmdUI* pCmdUI)
{
    COrvantaDoc* doc = GetDocument();
    if (!doc)
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    const bool boundaries = !doc->MarkedBoundaries().empty(), subdomains = !doc->UnassignedSubdomains().empty();
    pCmdUI->Enable((boundaries != subdomains) || doc->GetEditState().IsPickingLinePlotPath());
    CString text;
    text.LoadString(doc->GetEditState().IsPickingLinePlotPath() ? IDS_VIEWS_END_PATH : IDS_VIEWS_EDIT_SELECTION);
    pCmdUI->SetText(text);
}
