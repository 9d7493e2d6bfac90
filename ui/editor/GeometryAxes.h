#pragma once

#include "FrameString.h"
#include "Object.h"
#include "OrvTypes.h"
#include "PellwickExport.h"

#include <vector>

class CGeometryRenderer;

// Frame, ticks, labels and grid of the editor. Update recomputes the spacings, label formats,
// exponents and ticks for the renderer's visible area before every paint.
class PELLWICK_API CGeometryAxes : public CObject
{
public:
    CGeometryAxes();
    ~CGeometryAxes() override;

    // Upper bound of the ticks in one direction, so a tiny spacing cannot flood a paint.
    enum { MaxTicks = 1000 };

    void Draw(CGeometryRenderer* renderer);
    void Update(CGeometryRenderer* renderer);
    void GetTicks(std::vector<double>& ticksX, std::vector<double>& ticksY) const;
    CString GetFormatX() const { return m_strFormatX; }
    CString GetFormatY() const { return m_strFormatY; }
    double GetExponentX() const { return m_dExponentX; }
    double GetExponentY() const { return m_dExponentY; }

    void ShowAxes(int show) { m_bShowAxes = show; }
    void ShowGrid(int show) { m_bShowGrid = show; }
    void EnableAutoSpacing(int enable) { m_bAutoSpacing = enable; }
    int IsVisibleAxes() const { return m_bShowAxes; }
    int IsVisibleGrid() const { return m_bShowGrid; }
    int IsEnableAutoSpacing() const { return m_bAutoSpacing; }
    double GetGridSpacingX() const { return m_dSpacingX; }
    double GetGridSpacingY() const { return m_dSpacingY; }
    void SetGridSpacingX(double spacing) { m_dSpacingX = spacing; }
    void SetGridSpacingY(double spacing) { m_dSpacingY = spacing; }
    CString GetFormatGridX() const { return m_strFormatX; }
    CString GetFormatGridY() const { return m_strFormatY; }
    COLORREF GetAxesColor() const { return m_crAxes; }
    void SetAxesColor(COLORREF color) { m_crAxes = color; }
    COLORREF GetGridColor() const { return m_crGrid; }
    void SetGridColor(COLORREF color) { m_crGrid = color; }

    // The spacing 0.1, 0.2 or 0.5 times a power of ten nearest above v; exponent of its leading digit.
    static void NiceNumber(double& value, double& exponent);
    // 1 - the number of decimals of a fixed spacing.
    static double FixedSpacingExponent(double spacing);
    // The power of ten of a coordinate magnitude outside 1e-3 .. 1e4, else 0.
    static double LabelExponent(double magnitude);
    // Ticks of one direction between the frame edges lo and hi.
    static void ComputeTicks(double lo, double hi, double spacing, std::vector<double>& ticks);

private:
    int m_bShowAxes;
    int m_bShowGrid;
    int m_bAutoSpacing;
    double m_dSpacingX;
    double m_dSpacingY;
    COLORREF m_crAxes;
    COLORREF m_crGrid;
    std::vector<double> m_ticksX;
    std::vector<double> m_ticksY;
    CString m_strFormatX;
    CString m_strFormatY;
    double m_dExponentX;
    double m_dExponentY;
};
