/*
 * Fills a print dialog record held inside the object, with pages 1 to 0xFFFF as the starting
 * range, and on destruction deletes the printer DC unless hDC was taken out and nulled.
 */
#include "doc/PrintInfo.h"

CPrintInfo::CPrintInfo()
    : m_pPD(&m_pd), m_bDocObject(FALSE), m_dwFlags(0), m_nOffsetPage(0), m_nJobNumber(0), m_bDirect(FALSE),
      m_bPreview(FALSE), m_bContinuePrinting(TRUE), m_nCurPage(1), m_nNumPreviewPages(1), m_lpUserData(nullptr),
      m_rectDraw{0, 0, 0, 0}, m_pd{}
{
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION | PD_HIDEPRINTTOFILE;
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nFromPage = 1;
    m_pd.nToPage = 0xFFFF;
    m_pd.nCopies = 1;
}

CPrintInfo::~CPrintInfo()
{
    if (m_pd.hDC)
        ::DeleteDC(m_pd.hDC);
}
