/*
 * Turns a cursor position into a snapped one. Run resets the shared state, then lets each object
 * call the handlers, whose candidates come back through Offer, where the nearest one wins. Only if
 * none was taken do the grid and then ortho write to the result.
 */
#include "GeometrySnapEngine.h"

#include "GeometryEditor.h"
#include "GeometryObject.h"
#include "GeometryRenderer.h"

CGeometrySnapEngine::CGeometrySnapEngine(CGeometryEditor* editor)
    : m_pEditor(editor), m_dBestDistance(-1.0), m_dTolerance(0.0)
{
    // Handlers do nothing without an engine pointer. They start enabled, except ortho, which is
    // switched off below.
    CGeometrySnap* handlers[] = {&m_snapGrid,        &m_snapPoint,        &m_snapMiddlePoint, &m_snapCenterPoint,
                                 &m_snapTangentPoint, &m_snapNormalPoint, &m_snapCrossPoint,  &m_snapOrtho};
    for (CGeometrySnap* handler : handlers)
        handler->SetEngine(this);
    m_snapOrtho.SetEnabled(0);
}

CGeometrySnapEngine::~CGeometrySnapEngine() {}

int CGeometrySnapEngine::Offer(const CGeometrySnap* snap, const CGeometryPoint& candidate)
{
    if (snap == nullptr || !snap->IsEnabled())
        return 0;
    const double d = m_ptCursor.GetDistance(candidate);
    // -1 means nothing taken yet. With tolerance 6, offers at 5, 3 and 3 take the first two; the
    // last is refused, so the earlier object wins a tie. The negated tests also refuse a NaN
    // distance.
    if (!(d < m_dTolerance) || (m_dBestDistance != -1.0 && !(d < m_dBestDistance)))
        return 0;
    m_dBestDistance = d;
    m_ptResult = candidate;
    return 1;
}

CGeometryPoint& CGeometrySnapEngine::Snap(CGeometryPoint& point)
{
    return Run(point, 0);
}

CGeometryPoint& CGeometrySnapEngine::Snap(CGeometryPoint& point, CGeometryPoint& basePoint)
{
    // Both handlers read the base point while Run visits the objects, so it must be set first.
    m_snapTangentPoint.SetBasePoint(basePoint);
    m_snapNormalPoint.SetBasePoint(basePoint);
    return Run(point, 1);
}

CGeometryPoint& CGeometrySnapEngine::Run(CGeometryPoint& point, int relative)
{
    if (m_pEditor == nullptr)
    {
        m_ptResult = point;
        return m_ptResult;
    }
    m_ptCursor = point;
    m_ptResult = point;
    m_dBestDistance = -1.0;
    CGeometryRenderer* renderer = m_pEditor->GetRenderer();
    // Without a renderer the tolerance is 0 and Offer refuses everything, which leaves grid and
    // ortho.
    m_dTolerance = renderer != nullptr ? 3.0 * renderer->GetPickSize() : 0.0;

    CObList* objects = m_pEditor->GetObjects();
    for (POSITION pos = objects->GetHeadPosition(); pos != nullptr;)
    {
        CGeometryObject* object = static_cast<CGeometryObject*>(objects->GetNext(pos));
        object->GetSnapPoint(&m_snapPoint);
        object->GetSnapPoint(&m_snapMiddlePoint);
        object->GetSnapPoint(&m_snapCenterPoint);
        if (relative)
        {
            object->GetSnapPoint(&m_snapTangentPoint);
            object->GetSnapPoint(&m_snapNormalPoint);
        }
    }

    if (m_dBestDistance == -1.0)
    {
        std::vector<double> ticksX, ticksY;
        m_pEditor->GetAxes()->GetTicks(ticksX, ticksY);
        m_snapGrid.SetGrid(ticksX, ticksY);
        m_snapGrid.Apply();
        // Ortho follows the grid because it replaces one coordinate of the grid's result; it reads
        // m_ptBase, filled by this call.
        if (m_pEditor->GetToolBasePoint(m_ptBase))
            m_snapOrtho.Apply();
    }
    return m_ptResult;
}
