/*
 * Turns contour levels, material values or boundary values into a colour scale with three captions
 * and draws it in the pane, a bitmap or a metafile. The setters fill the shared range, exponent,
 * format, captions and entries; DrawLegend reads them and goes on to DrawSteps or DrawRamp by
 * m_nMode. Entry positions are per cent of the range, so labels are worked out from m_dMin and
 * m_dMax at drawing time. SetContourLegend and SetCaptions use the range as it stands, so it has
 * to be set before them. Of the setters only Clear asks for a repaint.
 */
#include "LegendBar.h"

#include "OrvantaResource.h"

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceContourPlotData.h"
#include "FEMInterfaceFunction.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceSubdomainData.h"
#include "FileDialogEx.h"
#include "SaveFile.h"
#include "ZeltGlobalData.h"
#include "ZeltImageUtils.h"
#include "ZeltPaletteManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Entry i stands for the power of ten 3 * (i - 4): entry 0 is 10^-12, entry 8 is 10^12. The 0 at
// entry 4 means no prefix, and its string stays empty.
const UINT kPrefixIds[9] = {IDS_SOLVE_PREFIX_PICO, IDS_SOLVE_PREFIX_NANO, IDS_SOLVE_PREFIX_MICRO,
                            IDS_SOLVE_PREFIX_MILLI, 0, IDS_SOLVE_PREFIX_KILO,
                            IDS_SOLVE_PREFIX_MEGA, IDS_SOLVE_PREFIX_GIGA, IDS_SOLVE_PREFIX_TERA};
// The context-menu manager and the resource fallback in ShowContextMenu are both asked for this
// number.
const int kLegendMenu = 144;

CString Loaded(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

} // namespace

// The paint handler here replaces the frame drawing of CFramedPane: this pane has no content
// control and draws its whole client area itself.
BEGIN_MESSAGE_MAP(CLegendBar, CFramedPane)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_SOLVE_LEGEND_COPY, OnCopyLegend)
    ON_COMMAND(ID_SOLVE_LEGEND_SAVE, OnSaveAsMetafile)
    ON_UPDATE_COMMAND_UI(ID_SOLVE_LEGEND_COPY, OnUpdateAlways)
    ON_UPDATE_COMMAND_UI(ID_SOLVE_LEGEND_SAVE, OnUpdateAlways)
END_MESSAGE_MAP()

CLegendBar::CLegendBar()
    : m_nMode(0), m_nPalette(0), m_dMin(0.0), m_dMax(1.0), m_dExponent(0.0), m_nPrefix(4), m_strFormat("%.6f")
{
    for (int i = 0; i < 9; ++i)
        if (kPrefixIds[i])
            m_strPrefixes[i] = Loaded(kPrefixIds[i]);
    Clear();
}

CLegendBar::~CLegendBar()
{
}

void CLegendBar::Clear()
{
    m_nMode = 0;
    m_nPalette = 0;
    m_dMin = 0.0;
    m_dMax = 1.0;
    m_dExponent = 0.0;
    m_Entries.clear();
    for (CString& caption : m_strCaptions)
        caption = " ";
    // The constructor calls Clear before there is a window to invalidate.
    if (GetSafeHwnd())
        Invalidate();
}

BOOL CLegendBar::CreatePane(CWnd* pParent, UINT nID, const CRect& rect)
{
    return CFramedPane::CreatePane(pParent, nID, IDS_LEGEND_CAPTION, rect, CBRS_RIGHT);
}

COLORREF CLegendBar::PaletteColor(int nPalette, double position) const
{
    CZeltGlobalData* global = CZeltGlobalData::GetInstance();
    CZeltPaletteManager* palettes = global ? global->GetPaletteManager() : nullptr;
    // Black stands in when the global data or its palette manager is missing; position is in per
    // cent.
    return palettes ? palettes->GetPaletteColor(nPalette, position) : RGB(0, 0, 0);
}

int CLegendBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFramedPane::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Ten bands at 0, 10 ... 90 per cent give the new pane a scale to show. Clear, by contrast,
    // leaves no entries, and DrawSteps then draws an empty box.
    m_Entries.clear();
    for (int i = 0; i < 10; ++i)
        m_Entries.push_back({i * 10.0, PaletteColor(m_nPalette, i * 10.0)});
    return 0;
}

// Picks the power of ten, its prefix and the number format from the range, then builds the
// captions from the quantity. A null pUnits changes nothing; a quantity outside the listed cases
// leaves the captions as they were.
void CLegendBar::SetCaptions(int nTaskKind, int nQuantity, const CFEMInterfaceGlobalUnitsData* pUnits)
{
    if (!pUnits)
        return;
    // The loops below need a nonzero magnitude to end. For a range this small the exponent, prefix
    // and format stay as they are.
    if (std::fabs(m_dMax - m_dMin) > 1e-16)
    {
        double l = std::max(std::fabs(m_dMin), std::fabs(m_dMax));
        int n = 0;
        // n counts the digits before the decimal point: 2500 becomes 0.25 with n = 4, and 0.02
        // becomes 0.2 with n = -1.
        while (l >= 1.0)
        {
            l /= 10.0;
            ++n;
        }
        while (l < 0.1)
        {
            l *= 10.0;
            --n;
        }
        // The first row whose upTo is not below n wins, so the rows must stay in ascending order.
        // n = 4 takes {6, 3, 5}: values are divided by 10^3 and get prefix 5. Above 12 the
        // defaults, exponent 12 and prefix 8, remain.
        static const struct
        {
            int upTo;
            double exponent;
            int prefix;
        } steps[] = {{-9, -12, 0}, {-6, -9, 1}, {-3, -6, 2}, {-1, -3, 3}, {3, 0, 4}, {6, 3, 5}, {9, 6, 6}, {12, 9, 7}};
        m_dExponent = 12;
        m_nPrefix = 8;
        for (const auto& step : steps)
            if (n <= step.upTo)
            {
                m_dExponent = step.exponent;
                m_nPrefix = step.prefix;
                break;
            }
        // Potentials and fields are shown in the project's voltage unit, whatever
        // their range, as the output pane and the graphs show them.
        if ((nTaskKind == 0 || nTaskKind == 1) && nQuantity >= 0 && nQuantity <= 3)
        {
            // A coefficient of 1000 gives exponent 3 and index 5. An exponent that is no multiple
            // of three, or lies outside the prefix table, has no prefix string, so the choice by
            // range stays.
            const double exponent = std::round(std::log10(pUnits->GetVoltageUnitsCoef(-1)));
            const int index = static_cast<int>(exponent) / 3 + 4;
            if (static_cast<int>(exponent) % 3 == 0 && index >= 0 && index <= 8)
            {
                m_dExponent = exponent;
                m_nPrefix = index;
            }
        }
        double r = std::fabs(m_dMax - m_dMin);
        int m = 0;
        while (r > 1.0)
        {
            r /= 10.0;
            ++m;
        }
        while (r <= 0.1)
        {
            r *= 10.0;
            --m;
        }
        // The number of decimals follows the width of the range. For 0 to 2500, m is 4; with
        // exponent 3, d is -3 and the format "%.3f", so the top label reads 2.500. When d is not
        // negative no decimals are shown.
        const int d = m - static_cast<int>(m_dExponent) - 4;
        m_strFormat = "%.0f";
        if (d < 0)
            m_strFormat.Format("%%.%df", -d);
    }

    const CString prefix = m_strPrefixes[m_nPrefix];
    const CString length = pUnits->GetLengthUnitsString(-1);
    static const char* const electric[2][3] = {{"Ex, ", "Ey, ", "Em, "}, {"Er, ", "Ez, ", "Em, "}};
    static const char* const induction[3] = {"Bx, ", "By, ", "Bm, "};
    static const char* const strength[3] = {"Hx, ", "Hy, ", "Hm, "};
    UINT first = 0;
    UINT second = 0;
    CString third;
    if ((nTaskKind == 0 || nTaskKind == 1) && nQuantity == 0)
    {
        first = IDS_SOLVE_LEGEND_POTENTIAL1;
        second = IDS_SOLVE_LEGEND_POTENTIAL2;
        third = "V, " + prefix + pUnits->GetVoltageUnitsString(2);
    }
    else if ((nTaskKind == 0 || nTaskKind == 1) && nQuantity >= 1 && nQuantity <= 3)
    {
        first = IDS_SOLVE_LEGEND_FIELD1;
        second = IDS_SOLVE_LEGEND_FIELD2;
        third = electric[nTaskKind][nQuantity - 1] + prefix + pUnits->GetVoltageUnitsString(2) + "/" + length;
    }
    else if (nTaskKind == 2 && nQuantity == 0)
    {
        first = IDS_SOLVE_LEGEND_VECTOR1;
        second = IDS_SOLVE_LEGEND_VECTOR2;
        third = "A, " + prefix + pUnits->GetFluxUnitsString(1) + "/" + length;
    }
    else if (nTaskKind == 2 && nQuantity >= 1 && nQuantity <= 3)
    {
        first = IDS_SOLVE_LEGEND_INDUCTION1;
        second = IDS_SOLVE_LEGEND_INDUCTION2;
        third = induction[nQuantity - 1] + prefix + pUnits->GetInductionUnitsString(1);
    }
    else if (nTaskKind == 2 && nQuantity >= 4 && nQuantity <= 6)
    {
        first = IDS_SOLVE_LEGEND_STRENGTH1;
        second = IDS_SOLVE_LEGEND_STRENGTH2;
        third = strength[nQuantity - 4] + prefix + pUnits->GetCurrentUnitsString(2) + "/" + length;
    }
    else
    {
        return;
    }
    m_strCaptions[0] = Loaded(first);
    m_strCaptions[1] = Loaded(second);
    m_strCaptions[2] = third;
}

void CLegendBar::SetContourLegend(const CFEMInterfaceContourPlotData* pContour,
                                  const CFEMInterfaceGlobalUnitsData* pUnits)
{
    if (!pContour)
        return;
    m_nMode = 0;
    m_nPalette = pContour->m_nPalette;
    SetCaptions(pContour->m_nTaskType, pContour->m_nQuantity, pUnits);
    m_Entries.clear();
    POSITION pos = pContour->m_LevelStyles.GetHeadPosition();
    while (pos)
    {
        const tagCONTOURPLOTDATA& style = pContour->m_LevelStyles.GetNext(pos);
        m_Entries.push_back({style.dLevel, style.crFill});
    }
    // Each band starts at its own entry, so without an entry at 0 the bottom label would not be
    // the minimum. Levels 10 and 20 become 0, 10 and 20, with the palette's colour for 0 in the
    // lowest band.
    if (!m_Entries.empty() && m_Entries.front().position > 0.0)
        m_Entries.insert(m_Entries.begin(), tagLEGENDENTRY{0.0, PaletteColor(m_nPalette, 0.0)});
}

// Adds to m_Entries without emptying it, so both callers clear it first. Without values the range
// is set but mode and palette stay.
void CLegendBar::SetValueEntries(std::vector<double> values, double minimum, double maximum)
{
    m_dMin = minimum;
    m_dMax = maximum > 0.0 ? maximum : 1.0;
    if (values.empty())
        return;
    m_nPalette = 0;
    if (values.size() >= 20)
    {
        // Ramp mode needs no entries: DrawRamp works from the palette and the range.
        m_nMode = 1;
        return;
    }
    m_nMode = 0;
    // DrawSteps stacks the entries from the bottom up, so they have to be in ascending order.
    std::sort(values.begin(), values.end());
    for (double v : values)
    {
        // For a range of 2 to 10 the value 4 lies at 25 per cent. One positive value alone makes
        // both ends equal; it gets position 0 instead of a division by zero.
        const double position = m_dMax > m_dMin ? (v - m_dMin) * 100.0 / (m_dMax - m_dMin) : 0.0;
        m_Entries.push_back({position, PaletteColor(0, position)});
    }
}

void CLegendBar::SetSubdomainLegend(const std::vector<CFEMInterfaceSubdomainData*>& records)
{
    m_strCaptions[0] = Loaded(IDS_SOLVE_LEGEND_MATERIAL1);
    m_strCaptions[1] = Loaded(IDS_SOLVE_LEGEND_MATERIAL2);
    m_strCaptions[2] = Loaded(IDS_SOLVE_LEGEND_MATERIAL3);
    m_strFormat = "%g";
    m_dExponent = 0.0;
    m_Entries.clear();
    std::vector<double> values;
    double minimum = 0.0;
    double maximum = 0.0;
    for (const CFEMInterfaceSubdomainData* record : records)
    {
        if (!record || record->m_nKind != 1)
            continue;
        const double v = record->m_dValues[0];
        if (std::find(values.begin(), values.end(), v) == values.end())
            values.push_back(v);
        // While one distinct value is known, v is that value, so it starts the minimum. Comparing
        // with the initial 0 instead would put the minimum at 0 for positive values.
        minimum = values.size() == 1 ? v : std::min(minimum, v);
        maximum = std::max(maximum, v);
    }
    SetValueEntries(values, minimum, maximum);
}

void CLegendBar::SetBoundaryLegend(const std::vector<CFEMInterfaceBoundCondData*>& records,
                                   const CFEMInterfaceGlobalUnitsData* pUnits)
{
    // These captions stay when there are no values or no units; otherwise SetCaptions replaces
    // them at the end.
    m_strCaptions[0] = "\xDD\xEB\xE5\xEA\xF2\xF0\xE8\xF7\xE5\xF1\xEA\xE8\xE9";
    m_strCaptions[1] = "\xEF\xEE\xF2\xE5\xED\xF6\xE8\xE0\xEB";
    m_strCaptions[2] = "V, \xEA\xC2";
    m_strFormat = "%g";
    m_dExponent = 0.0;
    m_Entries.clear();
    std::vector<double> values;
    bool haveMinimum = false;
    double minimum = 0.0;
    double maximum = 0.0;
    const auto add = [&](double v) {
        minimum = haveMinimum ? std::min(minimum, v) : v;
        haveMinimum = true;
        maximum = std::max(maximum, v);
    };
    for (const CFEMInterfaceBoundCondData* record : records)
    {
        if (!record || record->m_nKind != 1 || !record->m_pValue1ord)
            continue;
        // The function is sampled at 0 and 1 of its last argument. If the two results differ, both
        // go into the range and the list of values; a constant adds one value.
        const double start = record->m_pValue1ord->GetValue(0.0, 0.0, 0.0);
        const double end = record->m_pValue1ord->GetValue(0.0, 0.0, 1.0);
        add(start);
        add(end);
        if (std::find(values.begin(), values.end(), start) == values.end())
            values.push_back(start);
        if (end != start && std::find(values.begin(), values.end(), end) == values.end())
            values.push_back(end);
    }
    SetValueEntries(values, minimum, maximum);
    if (!values.empty() && pUnits)
    {
        // The entry positions are already percentages, which scaling both ends leaves unchanged.
        // The range must be scaled before SetCaptions chooses exponent and format from it.
        const double coef = pUnits->GetVoltageUnitsCoef(-1);
        m_dMin *= coef;
        m_dMax *= coef;
        SetCaptions(0, 0, pUnits);
    }
}

void CLegendBar::DrawLabel(CDC* pDC, double value, int x, int y, int right, int h)
{
    CString text;
    text.Format(m_strFormat, value);
    // The box reaches half the text height above and below y, so the text is centred on its tick
    // line.
    CRect box(x, y - h / 2 - 1, right, y + h / 2 + 1);
    pDC->DrawText(text, &box, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}

void CLegendBar::DrawLegend(CDC* pDC, const CRect& rect)
{
    if (!pDC || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    pDC->FillSolidRect(&rect, RGB(255, 255, 255));
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    pDC->Draw3dRect(&rect, shadow, shadow);
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->SetBkMode(TRANSPARENT);
    HGDIOBJ oldFont = pDC->SelectObject(::GetStockObject(DEFAULT_GUI_FONT));
    const int h = pDC->GetTextExtent(CString(" ")).cy;

    int top = rect.top + 10;
    int captionBottom = top;
    for (const CString& caption : m_strCaptions)
    {
        CRect box(rect.left + 10, top, rect.right, top + h);
        pDC->DrawText(caption, &box, DT_SINGLELINE | DT_BOTTOM | DT_LEFT | DT_NOPREFIX);
        captionBottom = box.bottom;
        top += h + 2;
    }

    CRect box;
    box.left = rect.left + 10;
    box.right = box.left + (rect.Width() * 4) / 10;
    box.bottom = rect.bottom - 10;
    // Rounding down to a multiple of ten lets DrawRamp place its ten steps exactly. With a
    // rectangle from 0 to 200 and text 13 high, the captions end at 53, 127 pixels remain and the
    // scale gets 120.
    box.top = box.bottom - ((rect.bottom - captionBottom - 20) / 10) * 10;

    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = pDC->SelectObject(&pen);
    if (box.Height() > 0 && box.Width() > 0)
    {
        if (m_nMode == 1)
            DrawRamp(pDC, box, rect.right);
        else
            DrawSteps(pDC, box, rect.right);
    }
    // The pen must leave the device context before its destructor deletes it at the end of the
    // function.
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldFont);
}

void CLegendBar::DrawSteps(CDC* pDC, const CRect& box, int labelRight)
{
    const int w = box.Width();
    if (m_Entries.empty())
    {
        pDC->FillSolidRect(&box, RGB(255, 255, 255));
        pDC->MoveTo(box.left, box.top);
        pDC->LineTo(box.right, box.top);
        pDC->LineTo(box.right, box.bottom);
        pDC->LineTo(box.left, box.bottom);
        pDC->LineTo(box.left, box.top);
        return;
    }
    const int h = pDC->GetTextExtent(CString(" ")).cy;
    // Labels show the values divided by ten to the power m_dExponent: with exponent 3 a maximum of
    // 2500 becomes 2.5.
    const double s = std::pow(10.0, -m_dExponent);
    const double low = s * m_dMin;
    const double high = s * m_dMax;
    const int n = static_cast<int>(m_Entries.size());
    const int b = box.Height() / n;
    const int r = box.Height() % n;
    const int tickRight = box.left + static_cast<int>(1.1 * w);
    const int labelLeft = box.left + static_cast<int>(1.2 * w);
    int edge = box.bottom;
    for (int k = 0; k < n; ++k)
    {
        // Bands are b high, and r - 1 of the r left-over pixels go one by one between the lowest
        // bands. Height 130 with 7 entries gives b = 18 and r = 4: the edges lie 0, 19, 38, 57, 75
        // ... above the bottom. The tick line at the edge covers the extra row.
        edge = box.bottom - k * b - (r > 0 ? std::min(k + 1, r) - 1 : 0);
        CRect band(box.left, edge - b, box.left + w, edge);
        pDC->FillSolidRect(&band, m_Entries[static_cast<size_t>(k)].colour);
        pDC->MoveTo(box.left, edge);
        pDC->LineTo(tickRight, edge);
        // The label gives the value at the lower edge of the band; the top edge gets the maximum
        // after the loop.
        DrawLabel(pDC, (high - low) * m_Entries[static_cast<size_t>(k)].position * 0.01 + low, labelLeft, edge,
                  labelRight, h);
    }
    const int topTick = edge - b;
    pDC->MoveTo(box.left, topTick);
    pDC->LineTo(tickRight, topTick);
    DrawLabel(pDC, high, labelLeft, topTick, labelRight, h);
    pDC->MoveTo(box.left, box.bottom);
    pDC->LineTo(box.left, topTick);
    pDC->MoveTo(box.left + w, box.bottom);
    pDC->LineTo(box.left + w, topTick);
}

void CLegendBar::DrawRamp(CDC* pDC, const CRect& box, int labelRight)
{
    CZeltGlobalData* global = CZeltGlobalData::GetInstance();
    // Without a palette manager the ramp stays unpainted, but ticks and labels are still drawn.
    if (CZeltPaletteManager* palettes = global ? global->GetPaletteManager() : nullptr)
        palettes->DrawPalette(pDC, m_nPalette, box, FALSE);
    const int w = box.Width();
    const int h = pDC->GetTextExtent(CString(" ")).cy;
    const double s = std::pow(10.0, -m_dExponent);
    const double low = s * m_dMin;
    const double high = s * m_dMax;
    // DrawLegend passes a height that divides by ten, so the eleventh tick falls on the top of the
    // box.
    const int step = box.Height() / 10;
    const int tickRight = box.left + static_cast<int>(1.1 * w);
    const int labelLeft = box.left + static_cast<int>(1.2 * w);
    for (int i = 0; i <= 10; ++i)
    {
        const int y = box.bottom - i * step;
        pDC->MoveTo(box.left, y);
        pDC->LineTo(tickRight, y);
        DrawLabel(pDC, i * (high - low) * 0.1 + low, labelLeft, y, labelRight, h);
    }
    const int topTick = box.bottom - 10 * step;
    pDC->MoveTo(box.left, box.bottom);
    pDC->LineTo(box.left, topTick);
    pDC->MoveTo(box.left + w, box.bottom);
    pDC->LineTo(box.left + w, topTick);
}

// Draws the legend into an enhanced metafile, on disk for a path and in memory for a null one. The
// caller owns the returned handle; null means failure. Without pRect the client area is used.
HENHMETAFILE CLegendBar::RecordMetafile(LPCSTR lpszPathName, const CRect* pRect)
{
    CWaitCursor wait;
    HWND window = GetSafeHwnd();
    HDC reference = ::GetDC(window);
    if (!reference)
        return nullptr;
    CRect rect;
    if (pRect)
        rect = *pRect;
    else if (window)
        GetClientRect(&rect);
    // referenceDC only borrows the handle. It must be detached before it goes out of scope, since
    // CDC would delete a context that has to go back through ReleaseDC.
    CDC referenceDC;
    referenceDC.Attach(reference);
    CMetaFileDC metafile;
    HENHMETAFILE result = nullptr;
    // The description ends in two nulls.
    if (metafile.CreateEnhanced(&referenceDC, lpszPathName, nullptr, "LegendBar\0"))
    {
        // Text is measured through the attribute context, so DrawLegend needs one here to get the
        // text height.
        metafile.SetAttribDC(reference);
        DrawLegend(&metafile, rect);
        if (window)
            Invalidate();
        result = metafile.CloseEnhanced();
    }
    referenceDC.Detach();
    ::ReleaseDC(window, reference);
    return result;
}

void CLegendBar::CopyToClipboard(const CRect* pRect)
{
    HENHMETAFILE metafile = RecordMetafile(nullptr, pRect);
    if (!metafile)
        return;
    // If the clipboard cannot be opened or refuses the data, metafile stays set and is deleted
    // below.
    if (::OpenClipboard(GetSafeHwnd()))
    {
        ::EmptyClipboard();
        if (::SetClipboardData(CF_ENHMETAFILE, metafile))
            metafile = nullptr; // the clipboard owns it
        ::CloseClipboard();
    }
    if (metafile)
        ::DeleteEnhMetaFile(metafile);
}

int CLegendBar::SaveAsMetafile(LPCSTR lpszPathName, const CRect* pRect)
{
    if (!lpszPathName || !*lpszPathName)
        return 0;
    // Recorded beside the target under a name of its own; an earlier file stays until the new one is complete.
    CSaveFile file;
    if (!file.Create(lpszPathName))
        return 0;
    // Closed so that the metafile can be written under the same temporary path.
    file.Close();
    HENHMETAFILE metafile = RecordMetafile(file.GetTemporaryPath(), pRect);
    if (!metafile)
        return 0;
    ::DeleteEnhMetaFile(metafile);
    // Deleting the handle of a metafile on disk leaves its file in place, so it is still there to
    // commit.
    return file.CommitNoThrow() ? 1 : 0;
}

int CLegendBar::SaveAsPicture(LPCSTR lpszPathName, const CRect* pRect)
{
    if (!lpszPathName || !*lpszPathName || !pRect || pRect->Width() <= 0 || pRect->Height() <= 0)
        return 0;
    const CRect area(0, 0, pRect->Width(), pRect->Height());
    CClientDC screen(this);
    CDC memory;
    CBitmap bitmap;
    // The bitmap is made from the screen context, because a new memory context is monochrome and
    // would give a black-and-white picture.
    if (!memory.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, area.Width(), area.Height()))
        return 0;
    CBitmap* old = memory.SelectObject(&bitmap);
    DrawLegend(&memory, area);
    // The bitmap has to be out of the device context before its bits are read for the file.
    memory.SelectObject(old);
    CZeltImageUtils image;
    return image.WriteToFile(static_cast<HBITMAP>(bitmap.GetSafeHandle()), lpszPathName, IMAGE_FORMAT_PNG) ? 1 : 0;
}

void CLegendBar::OnPaint()
{
    // Constructed before the size check, since it validates the update region; without it Windows
    // would keep sending WM_PAINT.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (client.Width() <= 0 || client.Height() <= 0)
        return;
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height()))
    {
        DrawLegend(&dc, client);
        return;
    }
    CBitmap* old = memory.SelectObject(&bitmap);
    DrawLegend(&memory, client);
    dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

BOOL CLegendBar::OnEraseBkgnd(CDC*)
{
    // OnPaint covers the whole client area, so erasing first would only cause flicker.
    return TRUE;
}

void CLegendBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CFramedPane::OnWindowPosChanged(lpwndpos);
    // The layout depends on the size of the whole pane, so all of it has to be redrawn, not just a
    // newly exposed strip.
    Invalidate(FALSE);
}

void CLegendBar::OnContextMenu(CWnd*, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    if (!client.PtInRect(point))
        return;
    // The legend's own commands join the menu once when the library's menu lacks them.
    CBCGPContextMenuManager* manager = BCGPGetContextMenuManager();
    HMENU menu = manager ? manager->GetMenuById(kLegendMenu) : nullptr;
    HMENU popup = menu ? ::GetSubMenu(menu, 0) : nullptr;
    const struct
    {
        UINT command;
        UINT text;
    } items[] = {{ID_SOLVE_LEGEND_COPY, IDS_SOLVE_LEGEND_COPY}, {ID_SOLVE_LEGEND_SAVE, IDS_SOLVE_LEGEND_SAVE}};
    // GetMenuState gives -1 for an unknown command. With no manager menu popup is null, nothing is
    // appended, and ShowContextMenu falls back to the menu resource.
    for (const auto& item : items)
        if (popup && ::GetMenuState(popup, item.command, MF_BYCOMMAND) == static_cast<UINT>(-1))
            ::AppendMenuA(popup, MF_STRING, item.command, Loaded(item.text));
    ShowContextMenu(kLegendMenu, point);
}

void CLegendBar::OnCopyLegend()
{
    CopyToClipboard(nullptr);
}

void CLegendBar::OnSaveAsMetafile()
{
    const CString name = Loaded(IDS_SOLVE_LEGEND_FILE_NAME);
    const CString filter = Loaded(IDS_SOLVE_LEGEND_FILE_FILTER);
    const CString title = Loaded(IDS_SOLVE_LEGEND_SAVE_TITLE);
    CFileDialogEx dialog(FALSE, "emf", name, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter, this);
    // The structure keeps only the pointer, so title must live until DoModal has returned.
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return;
    SaveAsMetafile(dialog.GetPathName(), nullptr);
}

void CLegendBar::OnUpdateAlways(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
