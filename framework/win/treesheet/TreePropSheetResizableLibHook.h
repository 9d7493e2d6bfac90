#pragma once
#include "wnd/Wnd.h"

#include <vector>

namespace TreePropSheet {

// Keeps a sheet's children in place while the sheet is resized: buttons stay at
// the bottom right, the separator line at the bottom, everything else grows;
// the pages follow the page frame. Also the sheet's minimum and maximum track size.
class ORVFRAME_API CTreePropSheetResizableLibHook
{
public:
    explicit CTreePropSheetResizableLibHook(CWnd* pSheet);
    virtual ~CTreePropSheetResizableLibHook();

    BOOL Hook(CWnd* pSheet);
    void Unhook();
    void SetMinTrackSize(const CSize& size) { m_MinTrack = size; }
    void SetMaxTrackSize(const CSize& size) { m_MaxTrack = size; }
    CSize GetMinTrackSize() const { return m_MinTrack; }
    CSize GetMaxTrackSize() const { return m_MaxTrack; }
    // Places the children for the sheet's current client size.
    void ArrangeLayout();

protected:
    enum Anchor
    {
        ANCHOR_MOVE,        // moves with the bottom-right corner
        ANCHOR_BOTTOM,      // moves down, grows in width
        ANCHOR_STRETCH,     // grows both ways
        ANCHOR_PAGE,        // follows the page frame
        ANCHOR_NONE,        // placed by someone else (the splitter's panes)
    };
    struct Layout
    {
        HWND hWnd;
        CRect rect;
        Anchor anchor;
    };
    static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR data);
    void Record();
    void PlacePages();
    Anchor AnchorOf(HWND hChild) const;

    HWND m_hSheet;
    CSize m_Original;
    CSize m_MinTrack;
    CSize m_MaxTrack;
    std::vector<Layout> m_Children;
    CRect m_PageMargins;
};

} // namespace TreePropSheet
