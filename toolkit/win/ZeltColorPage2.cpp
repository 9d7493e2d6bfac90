/*
 * Keeps one colour in step as HLS and as RGB across a spectrum, a luminance bar and six edit
 * fields with spin buttons. The handler of the part the user changed takes the new values,
 * computes the other form, refreshes other controls and passes the RGB colour to the dialog
 * through Publish. TakeColor brings a colour in from outside and does not publish. m_bUpdating
 * shuts out the edit handlers while code writes to the fields, since changing an edit's text
 * raises EN_CHANGE again.
 */
#include "ZeltColorPage2.h"

#include "FenwrightResource.h"
#include "ZeltColorDialog.h"
#include "ZeltControlDraw.h"

IMPLEMENT_DYNCREATE(CZeltColorPage2, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CZeltColorPage2, CZeltPropertyPage)
    ON_BN_CLICKED(IDC_ZELT_COLOR_SPECTRUM, OnSpectrumClicked)
    ON_BN_CLICKED(IDC_ZELT_COLOR_LUMINANCE, OnLuminanceClicked)
    ON_BN_DOUBLECLICKED(IDC_ZELT_COLOR_SPECTRUM, OnDoubleClicked)
    ON_BN_DOUBLECLICKED(IDC_ZELT_COLOR_LUMINANCE, OnDoubleClicked)
    ON_EN_CHANGE(IDC_ZELT_COLOR_HUE, OnHLSChanged)
    ON_EN_CHANGE(IDC_ZELT_COLOR_SAT, OnHLSChanged)
    ON_EN_CHANGE(IDC_ZELT_COLOR_LUM, OnHLSChanged)
    ON_EN_CHANGE(IDC_ZELT_COLOR_RED, OnRGBChanged)
    ON_EN_CHANGE(IDC_ZELT_COLOR_GREEN, OnRGBChanged)
    ON_EN_CHANGE(IDC_ZELT_COLOR_BLUE, OnRGBChanged)
END_MESSAGE_MAP()

namespace {

// This order is shared by m_Edits, m_Spins and the values arrays in DoDataExchange and
// SetSpinPositions; they must change together.
const int editIds[6] = {IDC_ZELT_COLOR_HUE, IDC_ZELT_COLOR_SAT, IDC_ZELT_COLOR_LUM,
                        IDC_ZELT_COLOR_RED, IDC_ZELT_COLOR_GREEN, IDC_ZELT_COLOR_BLUE};

} // namespace

CZeltColorPage2::CZeltColorPage2()
    : CZeltPropertyPage(IDD_ZELT_COLOR_CUSTOM), m_nHue(0), m_nSaturation(0), m_nLuminance(0), m_nRed(0), m_nGreen(0),
      m_nBlue(0), m_pDialog(nullptr), m_bInitialized(0), m_bUpdating(0)
{
}

CZeltColorPage2::~CZeltColorPage2() = default;

void CZeltColorPage2::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZELT_COLOR_SPECTRUM, m_Spectrum);
    DDX_Control(pDX, IDC_ZELT_COLOR_LUMINANCE, m_Luminance);
    for (int i = 0; i < 6; ++i) {
        DDX_Control(pDX, editIds[i], m_Edits[i]);
        // Relies on each spin button having the id of its edit field plus one.
        DDX_Control(pDX, editIds[i] + 1, m_Spins[i]);
    }
    UINT* values[6] = {&m_nHue, &m_nSaturation, &m_nLuminance, &m_nRed, &m_nGreen, &m_nBlue};
    for (int i = 0; i < 6; ++i) {
        DDX_Text(pDX, editIds[i], *values[i]);
        // Has to follow the DDX_Text of the same field, because a failed check returns the focus
        // to the field exchanged last.
        DDV_MinMaxUInt(pDX, *values[i], 0, 255);
    }
}

BOOL CZeltColorPage2::OnInitDialog()
{
    CZeltPropertyPage::OnInitDialog();
    // The low word is the maximum and the high word the minimum, so the range is 0 to 255.
    for (CZeltSpinButtonCtrl& spin : m_Spins)
        spin.SendMessage(UDM_SETRANGE, 0, MAKELPARAM(255, 0));
    // EN_CHANGE messages raised before this point are ignored by the handlers; from here on
    // m_bUpdating has to hold them off.
    m_bInitialized = 1;
    m_Spectrum.SetHLS(m_nHue, m_nLuminance, m_nSaturation);
    m_Luminance.SetHLS(m_nHue, m_nLuminance, m_nSaturation);
    m_bUpdating = 1;
    SetSpinPositions();
    UpdateData(FALSE);
    m_bUpdating = 0;
    return TRUE;
}

// Setting a position can rewrite the text of the edit tied to the spin, so callers set m_bUpdating
// first.
void CZeltColorPage2::SetSpinPositions()
{
    const UINT values[6] = {m_nHue, m_nSaturation, m_nLuminance, m_nRed, m_nGreen, m_nBlue};
    for (int i = 0; i < 6; ++i) {
        if (m_Spins[i].m_hWnd) {
            m_Spins[i].SendMessage(UDM_SETPOS, 0, MAKELPARAM(values[i], 0));
            m_Spins[i].Invalidate();
        }
    }
}

// Can be called before the page has a window: the values wait in the members until OnInitDialog
// shows them. With bRefresh FALSE, the spectrum and the bar follow but the fields and spins stay
// as they are.
void CZeltColorPage2::TakeColor(COLORREF crColor, BOOL bRefresh)
{
    m_nRed = GetRValue(crColor);
    m_nGreen = GetGValue(crColor);
    m_nBlue = GetBValue(crColor);
    const DWORD hls = CZeltControlDraw::RGBtoHLS(crColor);
    // Packed from the low byte up as hue, luminance, saturation: 0x00F0785A gives hue 0x5A,
    // luminance 0x78 and saturation 0xF0.
    m_nHue = hls & 0xFF;
    m_nLuminance = (hls >> 8) & 0xFF;
    m_nSaturation = (hls >> 16) & 0xFF;
    if (m_Spectrum.m_hWnd)
        m_Spectrum.SetColor(crColor);
    if (m_Luminance.m_hWnd)
        m_Luminance.SetColor(crColor);
    if (m_bInitialized && bRefresh) {
        m_bUpdating = 1;
        SetSpinPositions();
        UpdateData(FALSE);
        m_bUpdating = 0;
    }
}

// Sends the RGB members as they stand, so a handler must compute them before calling this.
void CZeltColorPage2::Publish()
{
    if (!m_pDialog)
        return;
    m_pDialog->SetNewColor(RGB(m_nRed, m_nGreen, m_nBlue));
    m_pDialog->ShowNewColorOnStandardPage();
}

void CZeltColorPage2::OnSpectrumClicked()
{
    // With nothing changed the RGB values are left alone; computing them again from the rounded
    // HLS bytes could shift them.
    if ((int)m_nHue == m_Spectrum.GetHue() && (int)m_nSaturation == m_Spectrum.GetSaturation())
        return;
    m_bUpdating = 1;
    m_nHue = m_Spectrum.GetHue();
    m_nSaturation = m_Spectrum.GetSaturation();
    const COLORREF c = CZeltControlDraw::HLStoRGB(m_nHue | (m_nLuminance << 8) | (m_nSaturation << 16));
    m_nRed = GetRValue(c);
    m_nGreen = GetGValue(c);
    m_nBlue = GetBValue(c);
    SetSpinPositions();
    UpdateData(FALSE);
    // The bar is painted in this hue and saturation, so it has to follow the spectrum.
    m_Luminance.SetHLS(m_nHue, m_nLuminance, m_nSaturation);
    Publish();
    m_bUpdating = 0;
}

void CZeltColorPage2::OnLuminanceClicked()
{
    if ((int)m_nLuminance == m_Luminance.GetLuminance())
        return;
    m_bUpdating = 1;
    m_nLuminance = m_Luminance.GetLuminance();
    const COLORREF c = CZeltControlDraw::HLStoRGB(m_nHue | (m_nLuminance << 8) | (m_nSaturation << 16));
    m_nRed = GetRValue(c);
    m_nGreen = GetGValue(c);
    m_nBlue = GetBValue(c);
    SetSpinPositions();
    UpdateData(FALSE);
    m_Luminance.SetHLS(m_nHue, m_nLuminance, m_nSaturation);
    Publish();
    m_bUpdating = 0;
}

void CZeltColorPage2::OnDoubleClicked()
{
    if (m_pDialog)
        m_pDialog->EndDialog(IDOK);
}

void CZeltColorPage2::OnHLSChanged()
{
    // UpdateData comes last in the test because it overwrites the members from all six fields. A
    // field that does not parse or lies outside 0 to 255 makes it fail, and nothing is passed on.
    if (m_bUpdating || !m_bInitialized || !UpdateData(TRUE))
        return;
    m_bUpdating = 1;
    const COLORREF c = CZeltControlDraw::HLStoRGB(m_nHue | (m_nLuminance << 8) | (m_nSaturation << 16));
    m_nRed = GetRValue(c);
    m_nGreen = GetGValue(c);
    m_nBlue = GetBValue(c);
    m_Spectrum.SetHLS(m_nHue, m_nLuminance, m_nSaturation);
    m_Luminance.SetHLS(m_nHue, m_nLuminance, m_nSaturation);
    SetSpinPositions();
    Publish();
    UpdateData(FALSE);
    m_bUpdating = 0;
}

void CZeltColorPage2::OnRGBChanged()
{
    if (m_bUpdating || !m_bInitialized || !UpdateData(TRUE))
        return;
    m_bUpdating = 1;
    // Only the HLS side is computed here, so the RGB values stay exactly as typed.
    const DWORD hls = CZeltControlDraw::RGBtoHLS(RGB(m_nRed, m_nGreen, m_nBlue));
    m_nHue = hls & 0xFF;
    m_nLuminance = (hls >> 8) & 0xFF;
    m_nSaturation = (hls >> 16) & 0xFF;
    m_Spectrum.SetHLS(m_nHue, m_nLuminance, m_nSaturation);
    m_Luminance.SetHLS(m_nHue, m_nLuminance, m_nSaturation);
    SetSpinPositions();
    Publish();
    UpdateData(FALSE);
    m_bUpdating = 0;
}
