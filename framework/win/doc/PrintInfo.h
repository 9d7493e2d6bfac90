#pragma once
#include "app/AfxCore.h"
#include "doc/AfxDocDefs.h"

#include <commdlg.h>

// The state of one print job or preview: the printer choice, the page range,
// the page being printed and the area of the page to print on.
class ORVFRAME_API CPrintInfo
{
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage) { m_pPD->nMinPage = static_cast<WORD>(nMinPage); }
    void SetMaxPage(UINT nMaxPage) { m_pPD->nMaxPage = static_cast<WORD>(nMaxPage); }
    UINT GetMinPage() const { return m_pPD->nMinPage; }
    UINT GetMaxPage() const { return m_pPD->nMaxPage; }
    UINT GetFromPage() const { return m_pPD->nFromPage; }
    UINT GetToPage() const { return m_pPD->nToPage; }
    UINT GetOffsetPage() const { return m_nOffsetPage; }

    // The print dialog's record; hDC holds the printer's DC after the dialog.
    PRINTDLGA* m_pPD;
    BOOL m_bDocObject;
    DWORD m_dwFlags;
    UINT m_nOffsetPage;
    UINT m_nJobNumber;
    BOOL m_bDirect;
    BOOL m_bPreview;
    BOOL m_bContinuePrinting;
    UINT m_nCurPage;
    UINT m_nNumPreviewPages;
    CString m_strPageDesc;
    LPVOID m_lpUserData;
    RECT m_rectDraw;

private:
    PRINTDLGA m_pd;
};
