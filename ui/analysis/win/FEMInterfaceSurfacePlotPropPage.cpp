/*
 * Edits the surface plot settings held in m_SurfacePlotData. The switches and the palette pass
 * through DoDataExchange, while the quantity is handled apart, because its list depends on the
 * task type and is filled at run time.
 */
#include "FEMInterfaceSurfacePlotPropPage.h"

#include "PlotPageControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace PlotPageControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceSurfacePlotPropPage, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceSurfacePlotPropPage, CZeltPropertyPage)
END_MESSAGE_MAP()

CFEMInterfaceSurfacePlotPropPage::CFEMInterfaceSurfacePlotPropPage()
    : CZeltPropertyPage(IDD_ANALYSIS_SURFACE), m_nPalette(0), m_nShow(0), m_nShow2(0)
{
    SetPageIcon(this, IDI_ANALYSIS_PLOT);
}

CFEMInterfaceSurfacePlotPropPage::~CFEMInterfaceSurfacePlotPropPage() {}

void CFEMInterfaceSurfacePlotPropPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_SURFACE_SHOW, m_checkShow);
    DDX_Control(pDX, IDC_ANALYSIS_SURFACE_MINMAX, m_checkShow2);
    DDX_Control(pDX, IDC_ANALYSIS_SURFACE_QUANTITY, m_comboQuantity);
    DDX_Control(pDX, IDC_ANALYSIS_SURFACE_PALETTE, m_pickerPalette);
    DDX_Control(pDX, IDC_ANALYSIS_SURFACE_GROUP, m_group);
    DDX_Control(pDX, IDC_ANALYSIS_SURFACE_LABEL, m_label);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_SURFACE_SHOW, m_nShow);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_SURFACE_MINMAX, m_nShow2);
    DDX_PalettePickerZelt(pDX, IDC_ANALYSIS_SURFACE_PALETTE, m_nPalette);
}

BOOL CFEMInterfaceSurfacePlotPropPage::OnInitDialog()
{
    // Loaded before the base call, which shows these members in the controls.
    m_nShow = m_SurfacePlotData.m_nShow;
    m_nShow2 = m_SurfacePlotData.m_nShow2;
    m_nPalette = (UINT)m_SurfacePlotData.m_nPalette;
    CZeltPropertyPage::OnInitDialog();
    // The combo box is attached by the base call, and it must have its items before one can be
    // selected.
    FillQuantities(m_comboQuantity, m_SurfacePlotData.m_nTaskType, FALSE);
    SelectClamped(m_comboQuantity, m_SurfacePlotData.m_nQuantity);
    UpdateData(FALSE);
    return TRUE;
}

void CFEMInterfaceSurfacePlotPropPage::OnOK()
{
    UpdateData(TRUE);
    m_SurfacePlotData.m_nShow = m_nShow;
    m_SurfacePlotData.m_nShow2 = m_nShow2;
    // The list index itself is the stored quantity. With nothing selected GetCurSel gives -1, and
    // the earlier quantity is kept.
    const int selection = m_comboQuantity.GetCurSel();
    if (selection >= 0)
        m_SurfacePlotData.m_nQuantity = selection;
    m_SurfacePlotData.m_nPalette = (int)m_nPalette;
    CZeltPropertyPage::OnOK();
}
