#pragma once

// The function dialog run for a condition page's value. Internal to the library.

#include "FEMInterfaceBoundFunctionDlg.h"
#include "SetupBoundValues.h"

namespace SetupBoundValues
{
// On OK the function's kind and parameters become the page's and the value mode 1;
// on Cancel the mode and kind stay as they were. True for OK.
inline bool RunFunctionDialog(CWnd* pParent, Values& v, int previousMode, int previousFunction,
                              const CString& potentialUnit, const CString& densityUnit)
{
    CFEMInterfaceBoundFunctionDlg dialog(pParent);
    dialog.m_strPotentialUnit = potentialUnit;
    dialog.m_strDensityUnit = densityUnit;
    dialog.m_bDensity = v.nBoundCondType == 4;
    dialog.m_nFunctionType = v.nFunctionType > 0 ? v.nFunctionType - 1 : 0;
    dialog.m_fStartValue = v.fStartValue;
    dialog.m_fEndValue = v.fEndValue;
    dialog.m_fC0 = v.fC0;
    dialog.m_fCX = v.fCX;
    dialog.m_fCY = v.fCY;
    v.nVariableValue = 0;
    if (dialog.DoModal() != IDOK)
    {
        v.nVariableValue = previousMode;
        v.nFunctionType = previousFunction;
        return false;
    }
    v.nVariableValue = 1;
    v.fStartValue = dialog.m_fStartValue;
    v.fEndValue = dialog.m_fEndValue;
    v.fC0 = dialog.m_fC0;
    v.fCX = dialog.m_fCX;
    v.fCY = dialog.m_fCY;
    v.nFunctionType = dialog.m_nFunctionType + 1;
    return true;
}

// The value edit, its unit and the two value-mode radios of a condition page.
struct ValueControls
{
    int nValue;
    int nUnit;
    int nConstant;
    int nFunction;
};

// Enabled exactly for radios 3 and 4, the edit not for a function; the unit by the radio.
inline void UpdateValueControls(CWnd* pPage, const Values& v, const ValueControls& ids, const CString& potentialUnit,
                                const CString& densityUnit, BOOL bFunctionAllowed)
{
    HWND hPage = AfxGetSafeHwnd(pPage);
    const BOOL hasValue = v.nBoundCondType == 3 || v.nBoundCondType == 4;
    for (int id : {ids.nValue, ids.nUnit, ids.nConstant, ids.nFunction})
        ::EnableWindow(::GetDlgItem(hPage, id), hasValue);
    if (hasValue && v.nVariableValue == 1)
        ::EnableWindow(::GetDlgItem(hPage, ids.nValue), FALSE);
    if (!bFunctionAllowed)
        ::EnableWindow(::GetDlgItem(hPage, ids.nFunction), FALSE);
    ::SetDlgItemTextA(hPage, ids.nUnit, v.nBoundCondType == 4 ? densityUnit : potentialUnit);
}

// The function radio's click: the dialog over the page's values, then the controls again.
inline void ChooseFunction(CDialog* pPage, Values& v, const ValueControls& ids, const CString& potentialUnit,
                           const CString& densityUnit)
{
    const int previousMode = v.nVariableValue;
    const int previousFunction = v.nFunctionType;
    if (!pPage->UpdateData(TRUE))
        return;
    HWND hValue = ::GetDlgItem(AfxGetSafeHwnd(pPage), ids.nValue);
    ::EnableWindow(hValue, FALSE);
    if (!RunFunctionDialog(pPage, v, previousMode, previousFunction, potentialUnit, densityUnit))
        ::EnableWindow(hValue, previousMode == 0);
    pPage->UpdateData(FALSE);
}

// The constant radio's click.
inline void ChooseConstant(CWnd* pPage, Values& v, const ValueControls& ids)
{
    v.nVariableValue = 0;
    v.nFunctionType = 0;
    ::EnableWindow(::GetDlgItem(AfxGetSafeHwnd(pPage), ids.nValue), TRUE);
}
} // namespace SetupBoundValues
