#pragma once
#include "grid/GridDefines.h"

// One cell of the grid: text, format (DrawText flags), state, colours and data.
class ORVFRAME_API CGridCell : public CObject
{
    DECLARE_DYNCREATE(CGridCell)
public:
    CGridCell();
    ~CGridCell() override;

    // The cell's text; a cell may refuse a text (it keeps its own then) and say so by FALSE.
    virtual BOOL SetText(LPCSTR pszText);
    virtual LPCSTR GetText() const { return m_strText; }
    // A character typed into the cell's editor: FALSE drops it.
    virtual BOOL IsCharAllowed(UINT nChar) const;

    void SetFormat(UINT nFormat) { m_nFormat = nFormat; }
    UINT GetFormat() const { return m_nFormat; }
    void SetState(UINT nState) { m_nState = nState; }
    UINT GetState() const { return m_nState; }
    void SetBackClr(COLORREF cr) { m_crBkClr = cr; }
    COLORREF GetBackClr() const { return m_crBkClr; }
    void SetTextClr(COLORREF cr) { m_crFgClr = cr; }
    COLORREF GetTextClr() const { return m_crFgClr; }
    void SetData(LPARAM lParam) { m_lParam = lParam; }
    LPARAM GetData() const { return m_lParam; }
    BOOL IsReadOnly() const { return (m_nState & GVIS_READONLY) != 0; }

    // Everything but the text checks of the class: used when a cell changes its type.
    void CopyFrom(const CGridCell& other);

protected:
    CString m_strText;
    UINT m_nFormat;
    UINT m_nState;
    COLORREF m_crBkClr;
    COLORREF m_crFgClr;
    LPARAM m_lParam;
};
