#pragma once

// Small helpers of the dialogs and pages over their controls. Internal to the library.

#include "OrvWinDlg.h"

#include <initializer_list>

namespace GeometryDialogControls
{
inline void Enable(CWnd* dialog, std::initializer_list<int> ids, BOOL enable)
{
    for (int id : ids)
        ::EnableWindow(::GetDlgItem(AfxGetSafeHwnd(dialog), id), enable);
}

inline void Show(CWnd* dialog, std::initializer_list<int> ids, BOOL show)
{
    for (int id : ids)
        ::ShowWindow(::GetDlgItem(AfxGetSafeHwnd(dialog), id), show ? SW_SHOW : SW_HIDE);
}

// A string of the resource chain; empty for 0.
inline CString LoadText(UINT id)
{
    CString text;
    if (id != 0)
        text.LoadString(id);
    return text;
}

inline void SetText(CWnd* dialog, int id, const char* text) { ::SetDlgItemTextA(AfxGetSafeHwnd(dialog), id, text); }

// A value refused with its message: the focus goes to its edit and the page stays (FALSE).
inline BOOL RefuseEdit(CWnd* dialog, UINT message, int edit)
{
    AfxMessageBox(message, MB_OK);
    ::SetFocus(::GetDlgItem(AfxGetSafeHwnd(dialog), edit));
    return FALSE;
}

// Labels by coordinate mode: 0 (and 2) plane, 1 (and 3) axisymmetric; other modes keep the template's.
inline void SetLabels(CWnd* dialog, int coordinateMode, std::initializer_list<int> ids,
                      std::initializer_list<const char*> plane, std::initializer_list<const char*> axisymmetric)
{
    if (coordinateMode < 0 || coordinateMode > 3)
        return;
    const char* const* texts = (coordinateMode == 1 || coordinateMode == 3) ? axisymmetric.begin() : plane.begin();
    for (int id : ids)
        SetText(dialog, id, *texts++);
}

// Replaces every "," by "." in the edits, so both separators read as the decimal point.
inline void CommasToPoints(CWnd* dialog, std::initializer_list<int> ids)
{
    for (int id : ids)
    {
        char text[256] = {};
        ::GetDlgItemTextA(AfxGetSafeHwnd(dialog), id, text, sizeof(text));
        bool changed = false;
        for (char* c = text; *c; ++c)
            if (*c == ',')
                *c = '.', changed = true;
        if (changed)
            SetText(dialog, id, text);
    }
}
} // namespace GeometryDialogControls
