#pragma once

// The zoom of an OpenGL view, kept by the main frame while the views are switched.
class COGLViewState
{
public:
    COGLViewState() : m_dScale(1.0), m_dOffsetX(0.0), m_dOffsetY(0.0), m_dMinX(-5.0), m_dMaxX(5.0), m_dMinY(-5.0), m_dMaxY(5.0) {}

    double m_dScale;
    double m_dOffsetX;
    double m_dOffsetY;
    double m_dMinX;
    double m_dMaxX;
    double m_dMinY;
    double m_dMaxY;
};
