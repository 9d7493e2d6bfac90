#pragma once

#include "ZeltButtonBase.h"

#define ZBS_TEXT 0x01
#define ZBS_IMAGE 0x02
#define ZBS_IMAGE_CENTER 0x04
#define ZBS_IMAGE_RIGHT 0x08
#define ZBS_FOCUS_TEXT 0x10

// A push button with an optional bitmap (and its greyed copy), drawn by itself
// in the classic and in the flat look.
class FENWRIGHT_API CZeltButton : public CZeltButtonBase
{
    DECLARE_DYNCREATE(CZeltButton)
public:
    CZeltButton();
    ~CZeltButton() override;

    BOOL SetImage(UINT nBitmapID, COLORREF clrMask);
    BOOL SetHotImage(UINT nBitmapID, COLORREF clrMask);
    void SetAlignStyle(DWORD dwFlags);
    DWORD GetAlignStyle() const { return m_dwAlign; }
    CImageList* GetImageList() { return &m_ImageList; }
    CImageList* GetHotImageList() { return &m_HotImageList; }

    void SetXPStyle(BOOL bXPStyle) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The image list (image, greyed copy) built from a bitmap resource.
    static BOOL BuildImageList(CImageList& list, UINT nBitmapID, COLORREF clrMask, int* pWidth, int* pHeight);

protected:
    BOOL OnEraseBkgnd(CDC* pDC);

    DWORD m_dwAlign;
    int m_nImageWidth;
    int m_nImageHeight;
    CImageList m_ImageList;
    CImageList m_HotImageList;

    DECLARE_MESSAGE_MAP()
};
