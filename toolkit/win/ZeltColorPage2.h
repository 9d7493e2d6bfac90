/*
 * Declares the page that shows one colour as HLS and as RGB at once. The six public values, each
 * from 0 to 255, describe the same colour and should change together, as TakeColor does.
 */
#pragma once

#include "ZeltColorLuminanceCtrl.h"
#include "ZeltColorSpectrumCtrl.h"
#include "ZeltEdit.h"
#include "ZeltPropertyPage.h"
#include "ZeltSpinButtonCtrl.h"

class CZeltColorDialog;

// The Custom page of the colour dialog: spectrum, luminance bar and six fields.
class CZeltColorPage2 : public CZeltPropertyPage
{
    DECLARE_DYNCREATE(CZeltColorPage2)
public:
    CZeltColorPage2();
    ~CZeltColorPage2() override;

    void SetOwnerDialog(CZeltColorDialog* pDialog) { m_pDialog = pDialog; }
    void TakeColor(COLORREF crColor, BOOL bRefresh);
    CZeltColorSpectrumCtrl& GetSpectrum() { return m_Spectrum; }
    CZeltColorLuminanceCtrl& GetLuminanceBar() { return m_Luminance; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    UINT m_nHue;
    UINT m_nSaturation;
    UINT m_nLuminance;
    UINT m_nRed;
    UINT m_nGreen;
    UINT m_nBlue;

protected:
    void SetSpinPositions();
    void Publish();
    void OnSpectrumClicked();
    void OnLuminanceClicked();
    void OnDoubleClicked();
    void OnHLSChanged();
    void OnRGBChanged();

    CZeltColorSpectrumCtrl m_Spectrum;
    CZeltColorLuminanceCtrl m_Luminance;
    // Index i in both arrays belongs to the same value, in the order of the public members above.
    CZeltEdit m_Edits[6];
    CZeltSpinButtonCtrl m_Spins[6];
    CZeltColorDialog* m_pDialog;
    // Zero until OnInitDialog has the controls attached; the edit handlers do nothing before that.
    int m_bInitialized;
    int m_bUpdating;

    DECLARE_MESSAGE_MAP()
};
