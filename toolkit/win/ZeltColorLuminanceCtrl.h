#pragma once

#include "ZeltColorHLSCtrl.h"

// The luminance bar of the colour dialog's Custom page.
class CZeltColorLuminanceCtrl : public CZeltColorHLSCtrl
{
public:
    CZeltColorLuminanceCtrl();
    ~CZeltColorLuminanceCtrl() override;

    // The luminance of a row of the bar.
    int LuminanceAt(int y) const;
    int MarkerY() const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void GetBarRange(int& top, int& bottom) const;
    BOOL ValuesFromPoint(CPoint point, BOOL bDrag) override;
};
