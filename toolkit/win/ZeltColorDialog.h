#pragma once

#include "ZeltButton.h"
#include "ZeltColorSample.h"
#include "ZeltDialog.h"

class CZeltPropertySheetCtrl;
class CZeltColorPage1;
class CZeltColorPage2;

// The "Colors" dialog: a sheet with the honeycomb and the spectrum page and a
// sample of the new colour above the current one.
class CZeltColorDialog : public CZeltDialog
{
public:
    CZeltColorDialog(COLORREF crColor, int nUnused, CWnd* pParentWnd);
    ~CZeltColorDialog() override;

    COLORREF GetColor() const { return m_crNewColor; }
    void SetNewColor(COLORREF crColor);
    void ShowNewColorOnStandardPage();
    void GiveNewColorToCustomPage(BOOL bRefresh);

    CZeltPropertySheetCtrl* GetSheet() const { return m_pSheet; }
    CZeltColorPage1* GetStandardPage() const { return m_pPage1; }
    CZeltColorPage2* GetCustomPage() const { return m_pPage2; }
    CZeltColorSample& GetSample() { return m_Sample; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    CZeltButton m_btnCancel;
    CZeltButton m_btnOK;
    CZeltColorSample m_Sample;
    CZeltPropertySheetCtrl* m_pSheet;
    CZeltColorPage1* m_pPage1;
    CZeltColorPage2* m_pPage2;
    COLORREF m_crCurrentColor;
    COLORREF m_crNewColor;

    DECLARE_MESSAGE_MAP()
};
