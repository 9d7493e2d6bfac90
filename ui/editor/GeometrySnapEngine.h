/*
 * Holds the snap handlers by value together with the state of one snap run, which they read and
 * change through the accessors. The handlers keep a pointer back to the engine, so it must stay at
 * its address while in use. Each call of Snap starts the state afresh, so results do not carry
 * over between calls.
 */
#pragma once

#include "GeometryPoint.h"
#include "GeometrySnapCenterPoint.h"
#include "GeometrySnapCrossPoint.h"
#include "GeometrySnapGrid.h"
#include "GeometrySnapMiddlePoint.h"
#include "GeometrySnapNormalPoint.h"
#include "GeometrySnapOrtho.h"
#include "GeometrySnapPoint.h"
#include "GeometrySnapTangentPoint.h"
#include "PellwickExport.h"

// Declared only, because the header needs no more than a pointer to it.
class CGeometryEditor;

// Moves a cursor position onto a nearby object point, else onto the grid, then under ortho.
class PELLWICK_API CGeometrySnapEngine
{
public:
    // With no editor, Snap gives back the position it was passed until SetEditor supplies one.
    explicit CGeometrySnapEngine(CGeometryEditor* editor = nullptr);
    virtual ~CGeometrySnapEngine();

    // The argument stays unchanged. The returned reference is to m_ptResult, which the next call
    // overwrites, so copy it to keep it.
    CGeometryPoint& Snap(CGeometryPoint& point);
    // Also tries tangent and normal points seen from basePoint. That point goes to those two
    // handlers, not to m_ptBase.
    CGeometryPoint& Snap(CGeometryPoint& point, CGeometryPoint& basePoint);

    // A handler's candidate: taken when enabled, within the tolerance and strictly nearer than the best.
    int Offer(const CGeometrySnap* snap, const CGeometryPoint& candidate);

    CGeometryEditor* GetEditor() const { return m_pEditor; }
    void SetEditor(CGeometryEditor* editor) { m_pEditor = editor; }
    // The editor's tool base point, used by ortho. It is asked for only in runs that took no
    // object point, so it may be older than the result.
    const CGeometryPoint& GetBasePoint() const { return m_ptBase; }
    const CGeometryPoint& GetCursorPoint() const { return m_ptCursor; }
    // Writable because grid and ortho set its coordinates one at a time.
    CGeometryPoint& GetResultPoint() { return m_ptResult; }
    // -1 when no object point was taken, also after a fall back to the grid.
    double GetBestDistance() const { return m_dBestDistance; }
    double GetTolerance() const { return m_dTolerance; }

    // These switches count from the next Snap. Offer tests them for object points, while grid and
    // ortho test their own flag in Apply.
    void EnableSnapToGrid(int enable) { m_snapGrid.SetEnabled(enable); }
    void EnableSnapToPoint(int enable) { m_snapPoint.SetEnabled(enable); }
    void EnableSnapToMiddlePoint(int enable) { m_snapMiddlePoint.SetEnabled(enable); }
    void EnableSnapToCenterPoint(int enable) { m_snapCenterPoint.SetEnabled(enable); }
    void EnableSnapToTangentPoint(int enable) { m_snapTangentPoint.SetEnabled(enable); }
    void EnableSnapToNormalPoint(int enable) { m_snapNormalPoint.SetEnabled(enable); }
    void EnableSnapToCrossPoint(int enable) { m_snapCrossPoint.SetEnabled(enable); }
    void EnableOrthoMode(int enable) { m_snapOrtho.SetEnabled(enable); }
    int IsEnableSnapToGrid() const { return m_snapGrid.IsEnabled(); }
    int IsEnableSnapToPoint() const { return m_snapPoint.IsEnabled(); }
    int IsEnableSnapToMiddlePoint() const { return m_snapMiddlePoint.IsEnabled(); }
    int IsEnableSnapToCenterPoint() const { return m_snapCenterPoint.IsEnabled(); }
    int IsEnableSnapToTangentPoint() const { return m_snapTangentPoint.IsEnabled(); }
    int IsEnableSnapToNormalPoint() const { return m_snapNormalPoint.IsEnabled(); }
    int IsEnableSnapToCrossPoint() const { return m_snapCrossPoint.IsEnabled(); }
    int IsEnableOrthoMode() const { return m_snapOrtho.IsEnabled(); }

private:
    CGeometryPoint& Run(CGeometryPoint& point, int relative);

    // Not deleted by the destructor, so it must outlive its use here.
    CGeometryEditor* m_pEditor;
    CGeometryPoint m_ptBase;
    CGeometryPoint m_ptCursor;
    CGeometryPoint m_ptResult;
    double m_dBestDistance;
    // Set in each run to three times the renderer's pick size.
    double m_dTolerance;
    CGeometrySnapGrid m_snapGrid;
    CGeometrySnapPoint m_snapPoint;
    CGeometrySnapMiddlePoint m_snapMiddlePoint;
    CGeometrySnapCenterPoint m_snapCenterPoint;
    CGeometrySnapTangentPoint m_snapTangentPoint;
    CGeometrySnapNormalPoint m_snapNormalPoint;
    CGeometrySnapCrossPoint m_snapCrossPoint;
    CGeometrySnapOrtho m_snapOrtho;
};
