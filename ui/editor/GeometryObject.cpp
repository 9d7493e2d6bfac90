/*
 * Supplies the neutral behaviour of drawable objects: drawing, transforming, trimming and crossing
 * do nothing or return 0 until a derived class overrides them. What works here is the bounding
 * extent, set through SetExtent and used for overlap tests and overall bounds, and selection by
 * point, which relies on the virtual PtInObject.
 */
#include "GeometryObject.h"

#include "GeometryMath.h"

#include <algorithm>

IMPLEMENT_SERIAL(CGeometryObject, CObject, 1)

CGeometryObject::CGeometryObject()
    : m_nNumber(0), m_bSelected(0), m_dMinX(0.0), m_dMinY(0.0), m_dMaxX(0.0), m_dMaxY(0.0)
{
}

CGeometryObject::CGeometryObject(const CGeometryObject&) : CGeometryObject() {}

CGeometryObject::~CGeometryObject() {}

void CGeometryObject::Serialize(CArchive&) {}

// Gives a blank base object; a derived class that does not override this would lose its type and
// geometry in copies.
CGeometryObject* CGeometryObject::Clone()
{
    return new CGeometryObject();
}

void CGeometryObject::Draw(CGeometryRenderer*) {}
void CGeometryObject::DrawMove(CGeometryRenderer*, const CGeometryPoint&) {}
void CGeometryObject::DrawScale(CGeometryRenderer*, const CGeometryPoint&, const double&) {}
void CGeometryObject::DrawRotate(CGeometryRenderer*, const CGeometryPoint&, const double&) {}
void CGeometryObject::DrawMirror(CGeometryRenderer*, const CGeometryPoint&, const double&) {}

int CGeometryObject::IntersectObject(CGeometryObject* other)
{
    using GeometryMath::kTolerance;
    if (other == nullptr)
        return 0;
    // Compares bounding extents only, so 1 does not prove that the shapes touch. With one right
    // edge at 10 and the other left edge at 10.000000005, the gap is below 1e-8 and counts as
    // overlap.
    if (other->m_dMaxX + kTolerance < m_dMinX || other->m_dMinX - kTolerance > m_dMaxX ||
        other->m_dMaxY + kTolerance < m_dMinY || other->m_dMinY - kTolerance > m_dMaxY)
        return 0;
    return 1;
}

int CGeometryObject::PtInObject(const CGeometryPoint&, const double&)
{
    return 0;
}

int CGeometryObject::SelectObject(const CGeometryRect&, const double&)
{
    return 0;
}

int CGeometryObject::SelectObject(const CGeometryPoint& point, const double& tolerance)
{
    if (PtInObject(point, tolerance) == 0)
        return 0;
    // A hit toggles the selection, and 1 reports the hit even when the object has just been
    // deselected.
    m_bSelected = m_bSelected ? 0 : 1;
    return 1;
}

int CGeometryObject::SelectPoint(const CGeometryPoint&, const double&)
{
    return 0;
}

void CGeometryObject::Move(const CGeometryPoint&) {}
void CGeometryObject::Scale(const CGeometryPoint&, const double&) {}
void CGeometryObject::Rotate(const CGeometryPoint&, const double&) {}
void CGeometryObject::Mirror(const CGeometryPoint&, const double&) {}

int CGeometryObject::Trim(const CGeometryPoint&, CObList*, CObList*)
{
    return 0;
}

int CGeometryObject::Extend(const CGeometryPoint&, CObList*, CObList*)
{
    return 0;
}

void CGeometryObject::ShowProperty(CGeometryEditor*) {}
void CGeometryObject::GetSnapPoint(CGeometrySnap*) {}

CGeometryRect CGeometryObject::GetExtent()
{
    return CGeometryRect(m_dMinX, m_dMinY, m_dMaxX, m_dMaxY);
}

void CGeometryObject::GetMinMax(CGeometryRect& rect)
{
    // The rectangle can only grow: 2 to 8 joined with 5 to 12 gives 2 to 12. An object whose
    // extent was never set counts as the point (0,0) and pulls the origin in.
    rect.SetLeft(std::min(rect.GetLeft(), m_dMinX));
    rect.SetBottom(std::min(rect.GetBottom(), m_dMinY));
    rect.SetRight(std::max(rect.GetRight(), m_dMaxX));
    rect.SetTop(std::max(rect.GetTop(), m_dMaxY));
}

void CGeometryObject::GetCrossPoint(CGeometryArc*, std::vector<double>&, int) {}
void CGeometryObject::GetCrossPoint(CGeometryLine*, std::vector<double>&, int) {}

int CGeometryObject::IsNullLength()
{
    return 0;
}

CString CGeometryObject::GetPropertyString()
{
    return CString();
}

void CGeometryObject::SetExtent(double minX, double minY, double maxX, double maxY)
{
    // Stored as given, without sorting, so callers must pass minima that do not exceed the maxima.
    m_dMinX = minX;
    m_dMinY = minY;
    m_dMaxX = maxX;
    m_dMaxY = maxY;
}

void CGeometryObject::CopyExtent(const CGeometryObject& other)
{
    SetExtent(other.m_dMinX, other.m_dMinY, other.m_dMaxX, other.m_dMaxY);
}
