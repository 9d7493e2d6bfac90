#pragma once
#include "ctrl/Edit.h"

class CGridCtrl;

// The edit the grid shows over a cell while it is edited. Characters pass the
// cell's filter; Enter, Tab and the loss of focus end the edit and keep the
// text, Escape ends it and drops the text.
class ORVFRAME_API CGridInPlaceEdit : public CEdit
{
    DECLARE_DYNAMIC(CGridInPlaceEdit)
public:
    CGridInPlaceEdit();
    ~CGridInPlaceEdit() override;

    void SetGrid(CGridCtrl* pGrid) { m_pGrid = pGrid; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CGridCtrl* m_pGrid;
};
