#pragma once
#include "grid/GridCell.h"

// A cell that holds a number as text. Typing takes only digits, ".", ",", "-",
// "+", "e" and "E"; a new text that is not empty and does not read completely as
// a finite number (a "," reads as ".") is refused and the old text stays; an
// accepted text is kept with "." for ","; a number set as such is held as "%.*g"
// with 15 significant digits.
class ORVFRAME_API CGridCellNumeric : public CGridCell
{
    DECLARE_DYNCREATE(CGridCellNumeric)
public:
    enum { Digits = 15 };
    CGridCellNumeric();
    ~CGridCellNumeric() override;

    BOOL SetText(LPCSTR pszText) override;
    BOOL IsCharAllowed(UINT nChar) const override;
    void SetNumber(double value);
    // The number of the text; 0 for an empty cell.
    double GetNumber() const;

    // Reads the whole text (blanks around allowed) as a finite number.
    static BOOL ParseNumber(LPCSTR pszText, double& value);
    static CString FormatNumber(double value);
};
