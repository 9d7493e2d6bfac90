#include "gdi/MetaFileDC.h"

IMPLEMENT_DYNAMIC(CMetaFileDC, CDC)

CMetaFileDC::CMetaFileDC() : m_hRefDC(nullptr), m_bOwnRef(FALSE)
{
}

CMetaFileDC::~CMetaFileDC()
{
    if (m_hDC)
        ::DeleteEnhMetaFile(CloseEnhanced());
}

BOOL CMetaFileDC::CreateEnhanced(CDC* pDCRef, LPCSTR lpszFileName, LPCRECT lpBounds, LPCSTR lpszDescription)
{
    m_hRefDC = pDCRef ? pDCRef->m_hAttribDC : nullptr;
    HDC hDC = ::CreateEnhMetaFileA(m_hRefDC, lpszFileName, lpBounds, lpszDescription);
    if (!hDC)
        return FALSE;
    m_hDC = hDC;
    if (!m_hRefDC)
    {
        m_hRefDC = ::CreateICA("DISPLAY", nullptr, nullptr, nullptr);
        m_bOwnRef = TRUE;
    }
    // Drawing goes into the metafile; queries ask the reference device.
    m_hAttribDC = hDC;
    return TRUE;
}

HENHMETAFILE CMetaFileDC::CloseEnhanced()
{
    if (!m_hDC)
        return nullptr;
    HENHMETAFILE metafile = ::CloseEnhMetaFile(m_hDC);
    m_hDC = nullptr;
    m_hAttribDC = nullptr;
    if (m_bOwnRef && m_hRefDC)
        ::DeleteDC(m_hRefDC);
    m_hRefDC = nullptr;
    m_bOwnRef = FALSE;
    return metafile;
}
