/*
 * Turns the cell editor's key, paste and focus messages into calls on the grid, which filters
 * characters and ends the edit. Until SetGrid supplies a grid, messages go straight to CEdit.
 */
#include "grid/GridInPlaceEdit.h"

#include "grid/GridCtrl.h"

IMPLEMENT_DYNAMIC(CGridInPlaceEdit, CEdit)

CGridInPlaceEdit::CGridInPlaceEdit() : m_pGrid(nullptr) {}

CGridInPlaceEdit::~CGridInPlaceEdit() {}

LRESULT CGridInPlaceEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pGrid != nullptr)
    {
        switch (message)
        {
        case WM_GETDLGCODE:
            // Claims the keys that a dialog would otherwise use for navigation, so Enter, Tab and
            // Escape arrive here as WM_KEYDOWN.
            return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_HASSETSEL;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_TAB)
            {
                m_pGrid->EndEditing(FALSE);
                return 0;
            }
            if (wParam == VK_ESCAPE)
            {
                m_pGrid->EndEditing(TRUE);
                return 0;
            }
            break;
        case WM_CHAR:
            // These keys act in WM_KEYDOWN; the WM_CHAR that follows is swallowed so that CEdit
            // doesn't handle it as input.
            if (wParam == VK_RETURN || wParam == VK_TAB || wParam == VK_ESCAPE)
                return 0;
            if (!m_pGrid->IsCharAllowedInEdit((UINT)wParam))
                return 0;
            break;
        case WM_PASTE:
        {
            // Pasted text passes the same filter as typed text.
            LRESULT result = CEdit::WindowProc(message, wParam, lParam);
            m_pGrid->FilterEditText();
            return result;
        }
        case WM_KILLFOCUS:
        {
            LRESULT result = CEdit::WindowProc(message, wParam, lParam);
            m_pGrid->EndEditing(FALSE);
            return result;
        }
        default:
            break;
        }
    }
    return CEdit::WindowProc(message, wParam, lParam);
}
