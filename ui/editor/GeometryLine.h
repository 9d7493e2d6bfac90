/*
 * Declares the straight-line object that the editor draws, picks, transforms and cuts, held as two
 * end points plus a stored length. Changes to the ends go through the setters, since the getters
 * hand out copies. Editing commands reach a line through the base interface: they clone it or
 * transform it without knowing its type. Places along a line are given as a parameter that runs
 * from 0 at the start to 1 at the end.
 */
#pragma once

#include "GeometryObject.h"
#include "GeometryPoint.h"
#include "PellwickExport.h"

struct tagLINEPOINTSTRUCT
{
    CGeometryPoint StartPoint;
    CGeometryPoint EndPoint;
};

// A straight line of the editor. Length and extent follow the two points.
class PELLWICK_API CGeometryLine : public CGeometryObject
{
    DECLARE_SERIAL(CGeometryLine)

public:
    CGeometryLine();
    CGeometryLine(double x1, double y1, double x2, double y2);
    CGeometryLine(const CGeometryPoint& start, const CGeometryPoint& end);
    // Explicit, so that a bare line pointer is not silently turned into a temporary line where a
    // line is expected.
    explicit CGeometryLine(const CGeometryLine* other);
    ~CGeometryLine() override;

    CGeometryPoint GetStartPoint() const { return m_ptStart; }
    CGeometryPoint GetEndPoint() const { return m_ptEnd; }
    // Returns the stored value without measuring, so the length has to be refreshed whenever an
    // end point changes.
    double GetLength() const { return m_dLength; }

    void SetStartPoint(const CGeometryPoint& point);
    void SetStartPoint(const double& x, const double& y);
    void SetEndPoint(const CGeometryPoint& point);
    void SetEndPoint(const double& x, const double& y);
    void SetPoints(const CGeometryPoint& start, const CGeometryPoint& end);
    void SetPoints(const double& x1, const double& y1, const double& x2, const double& y2);
    void SetPoints(const tagLINEPOINTSTRUCT& points);
    void GetPoints(tagLINEPOINTSTRUCT& points) const;

    CGeometryObject* Clone() override;
    void Draw(CGeometryRenderer* renderer) override;
    void DrawMove(CGeometryRenderer* renderer, const CGeometryPoint& offset) override;
    void DrawScale(CGeometryRenderer* renderer, const CGeometryPoint& center, const double& factor) override;
    void DrawRotate(CGeometryRenderer* renderer, const CGeometryPoint& center, const double& angle) override;
    void DrawMirror(CGeometryRenderer* renderer, const CGeometryPoint& point, const double& angle) override;
    int PtInObject(const CGeometryPoint& point, const double& tolerance) override;
    using CGeometryObject::SelectObject;
    // Overriding this overload alone would hide the inherited one that picks by point; the using
    // declaration keeps both callable on a line.
    int SelectObject(const CGeometryRect& rect, const double& tolerance) override;
    int SelectPoint(const CGeometryPoint& point, const double& tolerance) override;
    // The move command undoes itself by calling this again with the negated offset, so two such
    // calls have to cancel out.
    void Move(const CGeometryPoint& offset) override;
    void Scale(const CGeometryPoint& center, const double& factor) override;
    void Rotate(const CGeometryPoint& center, const double& angle) override;
    void Mirror(const CGeometryPoint& point, const double& angle) override;
    int Trim(const CGeometryPoint& pick, CObList* cutters, CObList* result) override;
    int Extend(const CGeometryPoint& pick, CObList* boundaries, CObList* result) override;
    void ShowProperty(CGeometryEditor* editor) override;
    void GetSnapPoint(CGeometrySnap* snap) override;
    void GetCrossPoint(CGeometryArc* arc, std::vector<double>& values, int extend) override;
    // The argument is the line being crossed: the appended values are positions along it, not
    // along this object.
    void GetCrossPoint(CGeometryLine* line, std::vector<double>& values, int extend) override;
    int IsNullLength() override;
    CString GetPropertyString() override;

    // The maps of the transformations, applied to one point.
    static CGeometryPoint MovedPoint(const CGeometryPoint& p, const CGeometryPoint& offset);
    static CGeometryPoint ScaledPoint(const CGeometryPoint& p, const CGeometryPoint& center, double factor);
    static CGeometryPoint RotatedPoint(const CGeometryPoint& p, const CGeometryPoint& center, double angle);
    static CGeometryPoint MirroredPoint(const CGeometryPoint& p, const CGeometryPoint& point, double angle);

protected:
    void UpdateData();
    // The point at parameter t (0 start, 1 end).
    CGeometryPoint PointAt(double t) const;
    CGeometryLine* NewPiece(const CGeometryPoint& start, const CGeometryPoint& end) const;

    CGeometryPoint m_ptStart;
    CGeometryPoint m_ptEnd;
    double m_dLength;
};
