#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"

// A dialog built from its template in the interface language.
class FENWRIGHT_API CZeltDialog : public CDialog
{
public:
    CZeltDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CZeltDialog() override;

    INT_PTR DoModal() override;

    UINT m_nIDTemplateZelt;

protected:
    DECLARE_MESSAGE_MAP()
};
