#pragma once
#include "gdi/DC.h"

// Records drawing into an enhanced metafile (a file, or memory with no name).
class ORVFRAME_API CMetaFileDC : public CDC
{
    DECLARE_DYNAMIC(CMetaFileDC)
public:
    CMetaFileDC();
    ~CMetaFileDC() override;

    // lpBounds in .01 mm; null: the picture's extent.
    BOOL CreateEnhanced(CDC* pDCRef, LPCSTR lpszFileName, LPCRECT lpBounds, LPCSTR lpszDescription);
    HENHMETAFILE CloseEnhanced();
    void SetAttribDC(HDC hDC) override { m_hAttribDC = hDC; }

};
