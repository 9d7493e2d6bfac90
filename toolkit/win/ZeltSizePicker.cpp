/*
 * Fills a combo box once from the caller's array, on whichever of creation or subclassing comes
 * first.
 */
#include "ZeltSizePicker.h"

BEGIN_MESSAGE_MAP(CZeltSizePicker, CZeltComboBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CZeltSizePicker::CZeltSizePicker(const char* const* pItems, int nItems)
    : m_pItems(pItems), m_nItems(nItems), m_bFilled(0)
{
}

CZeltSizePicker::~CZeltSizePicker() = default;

int CZeltSizePicker::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    InitializeData();
    return 0;
}

void CZeltSizePicker::PreSubclassWindow()
{
    CZeltComboBox::PreSubclassWindow();
    ModifyStyle(0, CBS_DROPDOWN);
    InitializeData();
    CRect rect;
    GetWindowRect(&rect);
    // For a drop-down combo box this height includes the opened list.
    SetWindowPos(nullptr, 0, 0, rect.Width(), 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZeltSizePicker::InitializeData()
{
    // Both entry points call this; the flag keeps the items from being inserted twice.
    if (m_bFilled)
        return;
    for (int i = 0; i < m_nItems; ++i)
        InsertString(i, m_pItems[i]);
    m_bFilled = 1;
}
