/*
 * Moves values between dialog members and controls, in the direction given by m_bSaveAndValidate.
 * The number versions adjust the text and leave parsing to DDX_Text, while the picker versions
 * need a window object of the right class and otherwise leave both sides unchanged.
 */
#include "ZeltDDX.h"

#include "ZeltColorPicker.h"
#include "ZeltPalettePicker.h"
#include "ZeltRadioButton.h"

void DDX_CheckZelt(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = (int)::SendMessageA(hWnd, BM_GETCHECK, 0, 0);
    } else {
        if (value < 0 || value > 2)
            value = 0;
        ::SendMessageA(hWnd, BM_SETCHECK, value, 0);
    }
}

void ZeltNormalizeDecimalSeparator(HWND hWnd)
{
    char separator[2] = {};
    // The buffer holds one character and the terminator, so a longer separator makes the call fail
    // and the text stays as it is.
    if (::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 2) == 0 || separator[0] == '\0')
        return;
    // The whole text is read, so a long number keeps its exponent.
    const int length = ::GetWindowTextLengthA(hWnd);
    CString text;
    ::GetWindowTextA(hWnd, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    // The control is written only if something changes: with a comma as separator "1,5" becomes
    // "1.5", while "15" is left alone.
    if (separator[0] == '.' || text.Find(separator[0]) < 0)
        return;
    text.Replace(separator[0], '.');
    ::SetWindowTextA(hWnd, text);
}

void DDX_TextZelt(CDataExchange* pDX, int nIDC, float& value)
{
    // Must come before DDX_Text, which reads the text back from the control.
    if (pDX->m_bSaveAndValidate)
        ZeltNormalizeDecimalSeparator(pDX->PrepareEditCtrl(nIDC));
    DDX_Text(pDX, nIDC, value);
}

void DDX_TextZelt(CDataExchange* pDX, int nIDC, double& value)
{
    if (pDX->m_bSaveAndValidate)
        ZeltNormalizeDecimalSeparator(pDX->PrepareEditCtrl(nIDC));
    DDX_Text(pDX, nIDC, value);
}

void DDX_RadioZelt(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hFirst = pDX->PrepareCtrl(nIDC);
    // Stays -1 if no radio button in the group is checked.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    for (HWND h = hFirst; h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        // The next sibling with WS_GROUP starts another group. The first control is exempt because
        // it normally carries that style itself.
        if (h != hFirst && (::GetWindowLongA(h, GWL_STYLE) & WS_GROUP))
            break;
        CWnd* pWnd = CWnd::FromHandlePermanent(h);
        if (!pWnd || !pWnd->IsKindOf(RUNTIME_CLASS(CZeltRadioButton)))
            continue;
        CZeltRadioButton* pRadio = static_cast<CZeltRadioButton*>(pWnd);
        if (!pRadio->m_bRadio)
            continue;
        if (pDX->m_bSaveAndValidate) {
            // There is no early exit, so if several are checked the last one in sibling order
            // counts.
            if (::SendMessageA(h, BM_GETCHECK, 0, 0) != 0)
                value = pRadio->GetRadioNumber();
        } else {
            ::SendMessageA(h, BM_SETCHECK, pRadio->GetRadioNumber() == value, 0);
        }
    }
}

void DDX_ColorPickerZelt(CDataExchange* pDX, int nIDC, COLORREF& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd || !pWnd->IsKindOf(RUNTIME_CLASS(CZeltColorPicker)))
        return;
    CZeltColorPicker* pPicker = static_cast<CZeltColorPicker*>(pWnd);
    if (pDX->m_bSaveAndValidate)
        value = pPicker->GetColor();
    else
        pPicker->SetColor(value);
}

void DDX_PalettePickerZelt(CDataExchange* pDX, int nIDC, UINT& index)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd || !pWnd->IsKindOf(RUNTIME_CLASS(CZeltPalettePicker)))
        return;
    CZeltPalettePicker* pPicker = static_cast<CZeltPalettePicker*>(pWnd);
    if (pDX->m_bSaveAndValidate)
        index = (UINT)pPicker->GetPalette();
    else
        pPicker->SetPalette((int)index);
}
