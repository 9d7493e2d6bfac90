#pragma once

#include "OrvWin.h"

class COrvantaDoc;

// Base of the program's views: a white page drawn without flicker, the
// document, and the model-changed notice that repaints.
class CBlankView : public CView
{
    DECLARE_DYNAMIC(CBlankView)

public:
    CBlankView();
    ~CBlankView() override;

    COrvantaDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;
    virtual void SetModelChanged();
    // The view's picture in a new bitmap of its client size (the caller deletes it).
    virtual HBITMAP RenderToBitmap();
    // The picture on the clipboard; written to a file, PNG for ".png", else BMP.
    virtual BOOL CopyFigure();
    virtual BOOL SaveFigure(LPCSTR lpszPathName);

protected:
    BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
