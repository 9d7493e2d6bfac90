#pragma once

#include "ScreenSnapshot.h"

// Printing of a view that renders through OpenGL: a copy of its window is taken
// before a print (a preview takes it at its own command) and stretched across the
// page by OnDraw; it is dropped at the end. The copy comes from the view's own
// rendering: a GDI read of an OpenGL window's DC is not reliable (Wine answers with black).
template <class TBase>
class CSnapshotPrintView : public TBase
{
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        if (!pInfo->m_bPreview)
            SnapshotWindow();
        return this->DoPreparePrinting(pInfo);
    }

    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override
    {
        m_Snapshot.Free();
        TBase::OnEndPrinting(pDC, pInfo);
    }

    // Redraws the window and keeps its copy for printing.
    void SnapshotWindow()
    {
        this->Invalidate(FALSE);
        this->UpdateWindow();
        m_Snapshot.Free();
        HBITMAP picture = RenderSnapshot();
        if (!picture)
            return;
        m_Snapshot.CaptureBitmap(this, picture);
        ::DeleteObject(picture);
    }

    CScreenSnapshot m_Snapshot;

protected:
    // A new bitmap of the window's picture, rendered for the copy (deleted by the
    // caller); null when none could be made.
    virtual HBITMAP RenderSnapshot() = 0;
};
