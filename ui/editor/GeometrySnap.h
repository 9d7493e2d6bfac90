#pragma once

#include "PellwickExport.h"
#include "Object.h"

class CGeometryArc;
class CGeometryLine;
class CGeometrySnapEngine;

// A kind of snap. Objects offer themselves through their GetSnapPoint, which calls the visit for their kind.
class PELLWICK_API CGeometrySnap : public CObject
{
public:
    CGeometrySnap() : m_bEnabled(1), m_pEngine(nullptr) {}

    virtual void GetSnapPoint(CGeometryArc* arc) = 0;
    virtual void GetSnapPoint(CGeometryLine* line) = 0;
    virtual void Apply() = 0;

    int IsEnabled() const { return m_bEnabled; }
    void SetEnabled(int enabled) { m_bEnabled = enabled; }
    CGeometrySnapEngine* GetEngine() const { return m_pEngine; }
    void SetEngine(CGeometrySnapEngine* engine) { m_pEngine = engine; }

protected:
    int m_bEnabled;
    CGeometrySnapEngine* m_pEngine;
};
