/*
 * Records drawing calls into an enhanced metafile between CreateEnhanced and CloseEnhanced.
 */
#include "gdi/MetaFileDC.h"

IMPLEMENT_DYNAMIC(CMetaFileDC, CDC)

CMetaFileDC::CMetaFileDC() = default;

CMetaFileDC::~CMetaFileDC()
{
    // A recording still open is closed and its handle freed; a metafile on disk keeps its file.
    if (m_hDC)
        ::DeleteEnhMetaFile(CloseEnhanced());
}

BOOL CMetaFileDC::CreateEnhanced(CDC* pDCRef, LPCSTR lpszFileName, LPCRECT lpBounds, LPCSTR lpszDescription)
{
    // The reference device (the screen when none) gives the metafile its resolution.
    HDC hDC = ::CreateEnhMetaFileA(pDCRef ? pDCRef->m_hAttribDC : nullptr, lpszFileName, lpBounds, lpszDescription);
    if (!hDC)
        return FALSE;
    m_hDC = hDC;
    m_hAttribDC = hDC;
    return TRUE;
}

// Ends the recording and hands the metafile to the caller, who must delete it; null when none is
// open.
HENHMETAFILE CMetaFileDC::CloseEnhanced()
{
    if (!m_hDC)
        return nullptr;
    HENHMETAFILE metafile = ::CloseEnhMetaFile(m_hDC);
    m_hDC = nullptr;
    m_hAttribDC = nullptr;
    return metafile;
}
