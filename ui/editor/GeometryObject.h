#pragma once

#include "GeometryPoint.h"
#include "GeometryRect.h"
#include "PellwickExport.h"
#include "FrameString.h"
#include "ObList.h"
#include "Object.h"

#include <vector>

class CGeometryArc;
class CGeometryEditor;
class CGeometryLine;
class CGeometryRenderer;
class CGeometrySnap;

// Base of everything drawn in the editor. Angles are radians; transformation arguments are not changed.
// Objects made by Clone, Trim and Extend are new objects that the caller owns.
class PELLWICK_API CGeometryObject : public CObject
{
    DECLARE_SERIAL(CGeometryObject)

public:
    CGeometryObject();
    // Copies nothing: a copy starts unnumbered, unselected and without extent.
    CGeometryObject(const CGeometryObject& other);
    ~CGeometryObject() override;

    // Objects are never stored: nothing is written or read.
    void Serialize(CArchive& ar) override;

    int GetNumber() const { return m_nNumber; }
    void SetNumber(int number) { m_nNumber = number; }
    int IsSelected() const { return m_bSelected; }
    void SetSelected(int selected) { m_bSelected = selected; }

    virtual CGeometryObject* Clone();
    virtual void Draw(CGeometryRenderer* renderer);
    virtual void DrawMove(CGeometryRenderer* renderer, const CGeometryPoint& offset);
    virtual void DrawScale(CGeometryRenderer* renderer, const CGeometryPoint& center, const double& factor);
    virtual void DrawRotate(CGeometryRenderer* renderer, const CGeometryPoint& center, const double& angle);
    virtual void DrawMirror(CGeometryRenderer* renderer, const CGeometryPoint& point, const double& angle);
    // 1 when the extents overlap within 1e-8.
    virtual int IntersectObject(CGeometryObject* other);
    virtual int PtInObject(const CGeometryPoint& point, const double& tolerance);
    virtual int SelectObject(const CGeometryRect& rect, const double& tolerance);
    virtual int SelectObject(const CGeometryPoint& point, const double& tolerance);
    virtual int SelectPoint(const CGeometryPoint& point, const double& tolerance);
    virtual void Move(const CGeometryPoint& offset);
    virtual void Scale(const CGeometryPoint& center, const double& factor);
    virtual void Rotate(const CGeometryPoint& center, const double& angle);
    virtual void Mirror(const CGeometryPoint& point, const double& angle);
    // Pieces of this object go to the result list (1); 0 when nothing was made.
    virtual int Trim(const CGeometryPoint& pick, CObList* cutters, CObList* result);
    virtual int Extend(const CGeometryPoint& pick, CObList* boundaries, CObList* result);
    virtual void ShowProperty(CGeometryEditor* editor);
    virtual void GetSnapPoint(CGeometrySnap* snap);
    virtual CGeometryRect GetExtent();
    virtual void GetMinMax(CGeometryRect& rect);
    // Appends the target's own parameter of every place where this object crosses it.
    virtual void GetCrossPoint(CGeometryArc* arc, std::vector<double>& values, int extend);
    virtual void GetCrossPoint(CGeometryLine* line, std::vector<double>& values, int extend);
    virtual int IsNullLength();
    virtual CString GetPropertyString();

protected:
    void SetExtent(double minX, double minY, double maxX, double maxY);
    // Crossings of every object of the list with the target, as the target's parameters.
    template <class Target>
    static std::vector<double> CollectCrossings(CObList* objects, Target* target, int extend)
    {
        std::vector<double> values;
        if (objects == nullptr)
            return values;
        POSITION pos = objects->GetHeadPosition();
        while (pos != nullptr)
        {
            CGeometryObject* object = static_cast<CGeometryObject*>(objects->GetNext(pos));
            if (object != nullptr)
                object->GetCrossPoint(target, values, extend);
        }
        return values;
    }
    // The extent, as the derived copy constructors take it over.
    void CopyExtent(const CGeometryObject& other);

    int m_nNumber;
    int m_bSelected;
    double m_dMinX;
    double m_dMinY;
    double m_dMaxX;
    double m_dMaxY;
};
