/*
 * Keeps the stops of a colour ramp in a list sorted by position and derives colours from
 * neighbouring stops. GetColor works from the list on each call, while CreatePaletteArray samples
 * the ramp once into m_PaletteArray for lookup by index. Lookups and sampling rely on the sorted
 * order, so stops enter the list only through AddPaletteData.
 */
#include "ZeltPalette.h"

namespace {

// Blends each channel linearly and cuts off the fraction: halfway from 0 to 255 is 127.5, which
// becomes 127.
COLORREF Interpolate(const tagZeltPALETTEDATA& a, const tagZeltPALETTEDATA& b, double x)
{
    // Two stops at the same position would otherwise divide by zero.
    const double width = b.position - a.position;
    if (width <= 0.0)
        return b.colour;
    const double t = (x - a.position) / width;
    const auto channel = [t](int from, int to) { return static_cast<int>(from + t * (to - from)); };
    return RGB(channel(GetRValue(a.colour), GetRValue(b.colour)),
               channel(GetGValue(a.colour), GetGValue(b.colour)),
               channel(GetBValue(a.colour), GetBValue(b.colour)));
}

} // namespace

CZeltPalette::CZeltPalette(LPCTSTR lpszName) : m_strName(lpszName), m_Data(10) {}

CZeltPalette::~CZeltPalette()
{
    m_Data.RemoveAll();
    m_PaletteArray.RemoveAll();
}

CString CZeltPalette::GetName() const { return m_strName; }

int CZeltPalette::GetColorCount() const { return m_Data.GetCount(); }

int CZeltPalette::GetPaletteArrayCount() const { return m_PaletteArray.GetSize(); }

BOOL CZeltPalette::AddPaletteData(double position, COLORREF colour)
{
    tagZeltPALETTEDATA data;
    data.position = position;
    data.colour = colour;
    return AddPaletteData(data);
}

BOOL CZeltPalette::AddPaletteData(const tagZeltPALETTEDATA& data)
{
    for (POSITION pos = m_Data.GetHeadPosition(); pos;) {
        // GetNext moves pos on, so the position of the examined stop is kept for InsertBefore.
        const POSITION current = pos;
        // Strictly greater puts a new stop behind those with an equal position: adding 50 to 0,
        // 50, 100 places it third.
        if (m_Data.GetNext(pos).position > data.position) {
            m_Data.InsertBefore(current, data);
            return TRUE;
        }
    }
    m_Data.AddTail(data);
    return TRUE;
}

POSITION CZeltPalette::FindIndex(int nIndex) const { return m_Data.FindIndex(nIndex); }

BOOL CZeltPalette::RemovePaletteDataAt(int nIndex)
{
    const POSITION pos = FindIndex(nIndex);
    if (!pos)
        return FALSE;
    m_Data.RemoveAt(pos);
    return TRUE;
}

BOOL CZeltPalette::GetPaletteData(int nIndex, tagZeltPALETTEDATA& data) const
{
    const POSITION pos = FindIndex(nIndex);
    if (!pos)
        return FALSE;
    data = m_Data.GetAt(pos);
    return TRUE;
}

// Removes and adds again to keep the order, so a stop with a changed position may end up at
// another index.
BOOL CZeltPalette::SetPaletteData(int nIndex, const tagZeltPALETTEDATA& data)
{
    if (!RemovePaletteDataAt(nIndex))
        return FALSE;
    return AddPaletteData(data);
}

COLORREF CZeltPalette::GetColor(double position) const
{
    if (m_Data.IsEmpty())
        return 0;
    if (position <= m_Data.GetHead().position)
        return m_Data.GetHead().colour;
    if (position >= m_Data.GetTail().position)
        return m_Data.GetTail().colour;
    POSITION pos = m_Data.GetHeadPosition();
    tagZeltPALETTEDATA a = m_Data.GetNext(pos);
    while (pos) {
        const tagZeltPALETTEDATA b = m_Data.GetNext(pos);
        // Both ends count, so where two stops share a position the earlier one decides at that
        // exact point and the later one just beyond it.
        if (a.position <= position && position <= b.position)
            return Interpolate(a, b, position);
        a = b;
    }
    // Reached when no interval matches, as with a NaN position.
    return m_Data.GetTail().colour;
}

// The old table is dropped first, even when the call then returns FALSE. Later changes to the
// stops do not update the table; it has to be built again.
BOOL CZeltPalette::CreatePaletteArray(int n)
{
    DeletePaletteArray();
    if (n <= 0 || m_Data.IsEmpty())
        return FALSE;
    // With n = 4 the samples lie at 0, 25, 50 and 75; a ramp from black at 0 to white at 100 gives
    // the grey levels 0, 63, 127 and 191.
    const double step = 100.0 / n;
    double x = 0.0;
    const tagZeltPALETTEDATA first = m_Data.GetHead();
    const tagZeltPALETTEDATA last = m_Data.GetTail();
    if (first.position > 0.0) {
        // Samples up to a first stop that lies above 0 take its colour. With n = 10 and a first
        // stop at 30, these are 0, 10, 20 and 30.
        for (; m_PaletteArray.GetSize() < n && x <= first.position; x += step)
            m_PaletteArray.Add(first.colour);
    }
    POSITION pos = m_Data.GetHeadPosition();
    tagZeltPALETTEDATA a = m_Data.GetNext(pos);
    while (pos) {
        const tagZeltPALETTEDATA b = m_Data.GetNext(pos);
        // x runs on from one interval to the next, so a sample on a shared stop is added only
        // once. The size check keeps rounding in the summed x from adding an extra entry.
        for (; m_PaletteArray.GetSize() < n && x <= b.position; x += step)
            m_PaletteArray.Add(Interpolate(a, b, x));
        a = b;
    }
    // Whatever lies past the last stop (or was not reached) takes the last colour.
    while (m_PaletteArray.GetSize() < n)
        m_PaletteArray.Add(last.colour);
    return TRUE;
}

void CZeltPalette::DeletePaletteArray() { m_PaletteArray.RemoveAll(); }

COLORREF CZeltPalette::GetColorFromPaletteArray(int nIndex) const
{
    const int count = m_PaletteArray.GetSize();
    if (count == 0)
        return m_Data.IsEmpty() ? 0 : m_Data.GetHead().colour;
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex >= count)
        nIndex = count - 1;
    return m_PaletteArray.GetAt(nIndex);
}
