#pragma once

#include "OrvWin.h"

// Maps model coordinates into a client rectangle, keeping the aspect ratio,
// with y upwards.
class CViewTransform
{
public:
    CViewTransform(const CRect& client, double xMin, double yMin, double xMax, double yMax);

    CPoint ToClient(double x, double y) const;

private:
    double m_scale;
    double m_xOffset;
    double m_yOffset;
};
