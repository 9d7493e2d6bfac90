/*
 * Fits a model rectangle into a client rectangle at one common scale, centred within a margin.
 */
#include "ViewTransform.h"

#include <algorithm>

CViewTransform::CViewTransform(const CRect& client, double xMin, double yMin, double xMax, double yMax)
{
    // The lower bound avoids a division by zero for a flat model.
    const double width = std::max(xMax - xMin, 1e-12);
    const double height = std::max(yMax - yMin, 1e-12);
    const double margin = 10.0;
    const double w = std::max(client.Width() - 2 * margin, 1.0);
    const double h = std::max(client.Height() - 2 * margin, 1.0);
    m_scale = std::min(w / width, h / height);
    m_xOffset = client.left + margin + (w - width * m_scale) / 2 - xMin * m_scale;
    // Adding yMax puts the model's top edge uppermost, since ToClient subtracts y.
    m_yOffset = client.top + margin + (h - height * m_scale) / 2 + yMax * m_scale;
}

CPoint CViewTransform::ToClient(double x, double y) const
{
    return CPoint(static_cast<int>(m_xOffset + x * m_scale), static_cast<int>(m_yOffset - y * m_scale));
}
