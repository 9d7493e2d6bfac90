/*
 * Implements the plain grid cell, which accepts any text and any typed character; derived cells
 * override those checks.
 */
#include "grid/GridCell.h"

IMPLEMENT_DYNCREATE(CGridCell, CObject)

CGridCell::CGridCell()
    : m_nFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS), m_nState(0),
      m_crBkClr(GRID_DEFAULT_COLOUR), m_crFgClr(GRID_DEFAULT_COLOUR), m_lParam(0)
{
}

CGridCell::~CGridCell() {}

BOOL CGridCell::SetText(LPCSTR pszText)
{
    m_strText = pszText ? pszText : "";
    return TRUE;
}

BOOL CGridCell::IsCharAllowed(UINT) const { return TRUE; }

// Assigns the text directly, without the virtual SetText, so no check of a derived class runs
// here.
void CGridCell::CopyFrom(const CGridCell& other)
{
    m_strText = other.m_strText;
    m_nFormat = other.m_nFormat;
    m_nState = other.m_nState;
    m_crBkClr = other.m_crBkClr;
    m_crFgClr = other.m_crFgClr;
    m_lParam = other.m_lParam;
}
