#pragma once

#include "GeometryObject.h"
#include "GeometryPoint.h"
#include "PellwickExport.h"

struct tagARCPOINTSTRUCT
{
    CGeometryPoint StartPoint;
    CGeometryPoint MiddlePoint;
    CGeometryPoint EndPoint;
};

// A circular arc of the editor, always counter-clockwise from start through middle to end. It keeps
// three points and centre, radius and angles at once; every setter derives one form from the other.
// Points that give no circle (a middle point on the chord's midpoint, values that are not finite)
// make a null arc: radius, angles and sweep 0, centre halfway along the chord.
class PELLWICK_API CGeometryArc : public CGeometryObject
{
    DECLARE_SERIAL(CGeometryArc)

public:
    CGeometryArc();
    CGeometryArc(double x1, double y1, double x2, double y2, double x3, double y3);
    CGeometryArc(const CGeometryPoint& first, const CGeometryPoint& middle, const CGeometryPoint& last);
    explicit CGeometryArc(const CGeometryArc* other);
    ~CGeometryArc() override;

    CGeometryPoint GetStartPoint() const { return m_ptStart; }
    CGeometryPoint GetMiddlePoint() const { return m_ptMiddle; }
    CGeometryPoint GetEndPoint() const { return m_ptEnd; }
    CGeometryPoint GetCenterPoint() const { return m_ptCenter; }
    // The sweep, radians.
    double GetLength() const { return m_dSweep; }
    double GetStartAngle() const { return m_dStartAngle; }
    double GetMiddleAngle() const { return m_dMiddleAngle; }
    double GetEndAngle() const { return m_dEndAngle; }
    double GetRadius() const { return m_dRadius; }
    double GetStartAngleDeg() const;
    double GetMiddleAngleDeg() const;
    double GetEndAngleDeg() const;

    // Through three points: first, one on the arc, last.
    void SetPoints(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
                   const double& y3);
    void SetPoints(const CGeometryPoint& first, const CGeometryPoint& middle, const CGeometryPoint& last);
    void SetPoints(const tagARCPOINTSTRUCT& points);
    void GetPoints(tagARCPOINTSTRUCT& points) const;
    // From centre, radius and angles in radians, taken as given.
    void SetPoints(double centerX, double centerY, double radius, double startAngle, double endAngle);
    void SetPointsDeg(double centerX, double centerY, double radius, double startAngle, double endAngle);
    // From start, centre and end: the radius is the start's distance; the end stays where it is.
    void SetMiddlePoint(const CGeometryPoint& start, const CGeometryPoint& center, const CGeometryPoint& end);
    void SetMiddlePoint(double startX, double startY, double centerX, double centerY, double endX, double endY);

    CGeometryObject* Clone() override;
    void Draw(CGeometryRenderer* renderer) override;
    void DrawMove(CGeometryRenderer* renderer, const CGeometryPoint& offset) override;
    void DrawScale(CGeometryRenderer* renderer, const CGeometryPoint& center, const double& factor) override;
    void DrawRotate(CGeometryRenderer* renderer, const CGeometryPoint& center, const double& angle) override;
    void DrawMirror(CGeometryRenderer* renderer, const CGeometryPoint& point, const double& angle) override;
    int PtInObject(const CGeometryPoint& point, const double& tolerance) override;
    using CGeometryObject::SelectObject;
    int SelectObject(const CGeometryRect& rect, const double& tolerance) override;
    int SelectPoint(const CGeometryPoint& point, const double& tolerance) override;
    void Move(const CGeometryPoint& offset) override;
    void Scale(const CGeometryPoint& center, const double& factor) override;
    void Rotate(const CGeometryPoint& center, const double& angle) override;
    void Mirror(const CGeometryPoint& point, const double& angle) override;
    int Trim(const CGeometryPoint& pick, CObList* cutters, CObList* result) override;
    int Extend(const CGeometryPoint& pick, CObList* boundaries, CObList* result) override;
    void ShowProperty(CGeometryEditor* editor) override;
    void GetSnapPoint(CGeometrySnap* snap) override;
    void GetCrossPoint(CGeometryArc* arc, std::vector<double>& values, int extend) override;
    void GetCrossPoint(CGeometryLine* line, std::vector<double>& values, int extend) override;
    int IsNullLength() override;
    CString GetPropertyString() override;

protected:
    // Middle angle and sweep from the start and end angle.
    void CompleteAngles();
    // Radius, angles and middle point from start, centre and end.
    void CompleteFromCenter();
    void MakeNull(double x1, double y1, double x2, double y2, double x3, double y3);
    void UpdateExtent();
    CGeometryPoint PointAtAngle(double angle) const;
    // An angle of the circle, raised by one turn when the arc passes angle 0 and it lies below the start.
    double WrappedAngle(double angle) const;
    CGeometryArc* NewPiece(const CGeometryPoint& start, const CGeometryPoint& end) const;

    CGeometryPoint m_ptStart;
    CGeometryPoint m_ptMiddle;
    CGeometryPoint m_ptEnd;
    CGeometryPoint m_ptCenter;
    double m_dSweep;
    double m_dStartAngle;
    double m_dMiddleAngle;
    double m_dEndAngle;
    double m_dRadius;
};
