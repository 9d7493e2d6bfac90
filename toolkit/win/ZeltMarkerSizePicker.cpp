#include "ZeltMarkerSizePicker.h"

BEGIN_MESSAGE_MAP(CZeltMarkerSizePicker, CZeltComboBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CZeltMarkerSizePicker::CZeltMarkerSizePicker() : m_bFilled(0) {}

CZeltMarkerSizePicker::~CZeltMarkerSizePicker() = default;

int CZeltMarkerSizePicker::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    InitializeData();
    return 0;
}

void CZeltMarkerSizePicker::PreSubclassWindow()
{
    CZeltComboBox::PreSubclassWindow();
    ModifyStyle(0, CBS_DROPDOWN);
    InitializeData();
    CRect rect;
    GetWindowRect(&rect);
    SetWindowPos(nullptr, 0, 0, rect.Width(), 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZeltMarkerSizePicker::InitializeData()
{
    if (m_bFilled)
        return;
    static const char* const items[] = {"3", "4", "5", "6", "7", "8", "9", "10", "12", "14", "16", "18", "20", "22", "24"};
    int index = 0;
    for (const char* item : items)
        InsertString(index++, item);
    m_bFilled = 1;
}
