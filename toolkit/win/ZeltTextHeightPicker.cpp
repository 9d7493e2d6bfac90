#include "ZeltTextHeightPicker.h"

BEGIN_MESSAGE_MAP(CZeltTextHeightPicker, CZeltComboBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CZeltTextHeightPicker::CZeltTextHeightPicker() : m_bFilled(0) {}

CZeltTextHeightPicker::~CZeltTextHeightPicker() = default;

int CZeltTextHeightPicker::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    InitializeData();
    return 0;
}

void CZeltTextHeightPicker::PreSubclassWindow()
{
    CZeltComboBox::PreSubclassWindow();
    ModifyStyle(0, CBS_DROPDOWN);
    InitializeData();
    CRect rect;
    GetWindowRect(&rect);
    SetWindowPos(nullptr, 0, 0, rect.Width(), 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZeltTextHeightPicker::InitializeData()
{
    if (m_bFilled)
        return;
    static const char* const items[] = {"7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24"};
    int index = 0;
    for (const char* item : items)
        InsertString(index++, item);
    m_bFilled = 1;
}
