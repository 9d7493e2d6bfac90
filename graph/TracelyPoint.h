#pragma once

#include "OrvCore.h"
#include "PlumeriaExport.h"

// One point of a curve: X and Y, two companion values of X and the point mode.
class PLUMERIA_API CTracelyPoint
{
public:
    CTracelyPoint();
    CTracelyPoint(double x, double y);
    CTracelyPoint(double x, double x1, double x2, double y);
    CTracelyPoint(const CTracelyPoint& other);
    CTracelyPoint& operator=(const CTracelyPoint& other);
    virtual ~CTracelyPoint();
    virtual void Serialize(CArchive& ar);

    double GetX() const { return m_x; }
    double GetX1() const { return m_x1; }
    double GetX2() const { return m_x2; }
    double GetY() const { return m_y; }
    int GetPointMode() const { return m_nPointMode; }
    void SetX(double x) { m_x = x; }
    void SetX1(double x1) { m_x1 = x1; }
    void SetX2(double x2) { m_x2 = x2; }
    void SetY(double y) { m_y = y; }

private:
    double m_x;
    double m_x1;
    double m_x2;
    double m_y;
    int m_nPointMode;
};
