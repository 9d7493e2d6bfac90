#pragma once

#include "TracelyObject.h"

#include <vector>

class CTracelySubplot;

// An X or a Y axis of a subplot: data and visible range, ticks, grid and labels.
class PLUMERIA_API CTracelyAxis : public CTracelyObject
{
    DECLARE_SERIAL(CTracelyAxis)

public:
    enum
    {
        KIND_X = 0x00,
        KIND_Y = 0x01,
        SCALE_NORMAL = 0x00,
        SCALE_LOG = 0x10,
        // Most major ticks an axis lists; a step that would give more is replaced
        // by the automatic one. The minor ticks are held to ten times as many.
        MAX_MAJOR_TICKS = 1000,
        MAX_MINOR_TICKS = 10000
    };

    CTracelyAxis();
    ~CTracelyAxis() override;
    void Serialize(CArchive& ar) override;
    BOOL HitTest(CPoint point) override;
    BOOL Select(CPoint point) override;
    CSize GetNeededSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    CString GetPropertyLabel() override;
    BOOL ShowProperty(CWnd* pParent) override;

    void Init(int nKind, CTracelySubplot* pSubplot, CTracelyAxis* pPartner);
    BOOL IsVertical() const { return (m_nKindScale & 0x0F) == KIND_Y; }
    BOOL IsLog() const { return (m_nKindScale & 0xF0) == SCALE_LOG; }
    UINT GetScaleType() const { return m_nKindScale & 0xF0; }
    void SetScaleType(UINT nType);
    void SetName(CString strName) { m_strName = strName; }
    CString GetName() const { return m_strName; }

    void SetRange(double a, double b);
    void Recalc();
    void CalcTicks();
    double ToDisplay(double v) const;
    double FromDisplay(double v) const;

    // Text of a major tick label.
    CString GetTickLabel(double v) const;
    // Decimals that show a value to the precision of a tick interval: one more
    // than the powers of ten that bring |step| to at least 1. A zero or
    // unusable step gives one decimal; at most 17.
    static int GetDecimals(double step);
    // A value as the data label and the data cursor show it: moved away from zero
    // by half a unit of the last decimal when bShift is set, then with that many decimals.
    static CString FormatValue(double v, int nDecimals, BOOL bShift);

    double GetDataMin() const { return m_dataMin; }
    double GetDataMax() const { return m_dataMax; }
    double GetMin() const { return m_visMin; }
    double GetMax() const { return m_visMax; }
    void SetVisibleRange(double lo, double hi);
    double GetFirstTick() const { return m_firstTick; }
    double GetLastTick() const { return m_lastTick; }
    double GetMajorStep() const { return m_majorStep; }
    double GetMinorStep() const { return m_minorStep; }
    void SetSteps(double major, double minor);
    int GetExponent() const { return m_nExponent; }
    double GetDivisor() const { return m_divisor; }
    const std::vector<double>& GetMajorTicks() const { return m_majorTicks; }
    const std::vector<double>& GetMinorTicks() const { return m_minorTicks; }

    BOOL GetAutoLimits() const { return m_bAutoLimits; }
    void SetAutoLimits(BOOL b) { m_bAutoLimits = b; }
    BOOL GetAutoTicks() const { return m_bAutoTicks; }
    void SetAutoTicks(BOOL b) { m_bAutoTicks = b; }
    void ShowMajorTicks(BOOL b) { m_bShowMajorTicks = b; }
    void ShowMinorTicks(BOOL b) { m_bShowMinorTicks = b; }
    CTracelySubplot* GetSubplot() const { return m_pSubplot; }

private:
    void CalcNormalTicks();
    void CalcLogTicks();

    UINT m_nKindScale;
    BOOL m_bAutoLimits;
    BOOL m_bAutoTicks;
    BOOL m_bShowMajorTicks;
    BOOL m_bShowMinorTicks;
    int m_nMajorTickLength;
    int m_nMinorTickLength;
    BOOL m_bShowMajorGrid;
    int m_nMajorGridType;
    int m_nMajorGridWidth;
    COLORREF m_majorGridColor;
    BOOL m_bShowMinorGrid;
    int m_nMinorGridType;
    int m_nMinorGridWidth;
    COLORREF m_minorGridColor;
    double m_dataMin;
    double m_dataMax;
    double m_visMin;
    double m_visMax;
    double m_firstTick;
    double m_lastTick;
    double m_majorStep;
    double m_minorStep;
    int m_nExponent;
    double m_divisor;
    CTracelySubplot* m_pSubplot;
    CTracelyAxis* m_pPartner;
    CString m_strName;
    std::vector<double> m_majorTicks;
    std::vector<double> m_minorTicks;
};
