/*
 * Builds curve points and carries them through an archive as four doubles followed by the mode
 * widened to LONG.
 */
#include "TracelyPoint.h"

#include "TracelyObject.h"

CTracelyPoint::CTracelyPoint() : m_x(0.0), m_x1(0.0), m_x2(0.0), m_y(0.0), m_nPointMode(0) {}

CTracelyPoint::CTracelyPoint(double x, double y) : m_x(x), m_x1(0.0), m_x2(0.0), m_y(y), m_nPointMode(0) {}

// The only constructor that sets mode 1; WriteDataFile takes that mode as the sign to print all
// four values.
CTracelyPoint::CTracelyPoint(double x, double x1, double x2, double y)
    : m_x(x), m_x1(x1), m_x2(x2), m_y(y), m_nPointMode(1)
{
}

CTracelyPoint::CTracelyPoint(const CTracelyPoint& other) = default;

CTracelyPoint& CTracelyPoint::operator=(const CTracelyPoint& other) = default;

CTracelyPoint::~CTracelyPoint() = default;

void CTracelyPoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_x << m_x1 << m_x2 << m_y << (LONG)m_nPointMode;
    } else {
        LONG mode = 0;
        ar >> m_x >> m_x1 >> m_x2 >> m_y >> mode;
        const double values[4] = {m_x, m_x1, m_x2, m_y};
        // Checked before the mode is taken over, with all four values passed together.
        CTracelyObject::CheckFinite(ar, values, 4);
        m_nPointMode = (int)mode;
    }
}
