/*
 * Edits one picture item of a report: its caption, size, area and display options. The item and
 * units pointers must be set before the page opens, as OnInitDialog copies the item into m_Values
 * and m_nOptions and fills the controls from them. OnKillActive takes the controls back and writes
 * both to the item. RowsOf links the option list to the option bits and is asked on both ways, so
 * a row number means the same bit when shown and when read.
 */
#include "FEMInterfaceReportGeometryPage.h"

#include "FEMInterfaceReportPicture.h"
#include "win/ReportOptionList.h"
#include "ReportPageIcon.h"

#include "../FEMInterfaceReportResource.h"
#include "../FEMInterfaceReportTypes.h"
#include "PellwickResource.h"

namespace
{
const UINT kPageIcon = 2120;

const ReportFigureIds kIds = {IDC_REPORT_PICTURE_CAPTION,    IDC_REPORT_PICTURE_WIDTH,   IDC_REPORT_PICTURE_HEIGHT,
                              IDC_REPORT_PICTURE_AREA_VIEW,  IDC_REPORT_PICTURE_AREA_WINDOW,
                              IDC_REPORT_PICTURE_X1,         IDC_REPORT_PICTURE_Y1,      IDC_REPORT_PICTURE_X2,
                              IDC_REPORT_PICTURE_Y2,         IDC_REPORT_PICTURE_CORNER1, IDC_REPORT_PICTURE_CORNER2};

struct OptionRow
{
    UINT text;
    int bit;
};

// The display options of a picture kind, in row order; none for the materials picture.
int RowsOf(unsigned nType, const OptionRow** ppRows)
{
    static const OptionRow kField[] = {
        {IDS_REPORT_OPTION_1, 0x1}, {IDS_REPORT_OPTION_2, 0x2}, {IDS_REPORT_OPTION_3, 0x4}};
    static const OptionRow kMesh[] = {{IDS_REPORT_OPTION_MESH, 0x8}};
    switch (nType)
    {
    case REPORT_PICTURE_FIELD:
    case REPORT_PICTURE_POTENTIALS:
        *ppRows = kField;
        return 3;
    case REPORT_PICTURE_MESH:
        *ppRows = kMesh;
        return 1;
    // A null table goes with a count of 0, so the loops over the rows don't touch it.
    default:
        *ppRows = nullptr;
        return 0;
    }
}
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportGeometryPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceReportGeometryPage, CPropertyPage)
    ON_BN_CLICKED(IDC_REPORT_PICTURE_AREA_VIEW, OnShowArea)
    ON_BN_CLICKED(IDC_REPORT_PICTURE_AREA_WINDOW, OnShowArea)
END_MESSAGE_MAP()

CFEMInterfaceReportGeometryPage::CFEMInterfaceReportGeometryPage()
    : CPropertyPage(IDD_REPORT_PICTURE_PAGE), m_nOptions(0), m_pItem(nullptr), m_pUnitsData(nullptr)
{
    // Starting size, which stays in use when the page has no item.
    m_Values.width = 640;
    m_Values.height = 480;
    ReportSetPageIcon(*this, kPageIcon);
}

CFEMInterfaceReportGeometryPage::~CFEMInterfaceReportGeometryPage() {}

void CFEMInterfaceReportGeometryPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_PICTURE_CAPTION, m_editCaption);
    DDX_Control(pDX, IDC_REPORT_PICTURE_WIDTH, m_editWidth);
    DDX_Control(pDX, IDC_REPORT_PICTURE_HEIGHT, m_editHeight);
    DDX_Control(pDX, IDC_REPORT_PICTURE_AREA_VIEW, m_radioView);
    DDX_Control(pDX, IDC_REPORT_PICTURE_AREA_WINDOW, m_radioWindow);
    DDX_Control(pDX, IDC_REPORT_PICTURE_X1, m_editArea[0]);
    DDX_Control(pDX, IDC_REPORT_PICTURE_Y1, m_editArea[1]);
    DDX_Control(pDX, IDC_REPORT_PICTURE_X2, m_editArea[2]);
    DDX_Control(pDX, IDC_REPORT_PICTURE_Y2, m_editArea[3]);
    DDX_Control(pDX, IDC_REPORT_PICTURE_CORNER1, m_labelCorner[0]);
    DDX_Control(pDX, IDC_REPORT_PICTURE_CORNER2, m_labelCorner[1]);
    DDX_Control(pDX, IDC_REPORT_PICTURE_OPTIONS, m_listOptions);
    DDX_Control(pDX, IDC_REPORT_PICTURE_CAPTION_GROUP, m_groups[0]);
    DDX_Control(pDX, IDC_REPORT_PICTURE_SIZE_GROUP, m_groups[1]);
    DDX_Control(pDX, IDC_REPORT_PICTURE_OPTIONS_GROUP, m_groups[2]);
    DDX_Control(pDX, IDC_REPORT_PICTURE_AREA_GROUP, m_groups[3]);
    ReportFigureControls::Exchange(pDX, kIds, m_Values);
}

BOOL CFEMInterfaceReportGeometryPage::OnInitDialog()
{
    // Subclasses the controls through DoDataExchange, which the calls below rely on.
    CPropertyPage::OnInitDialog();
    m_radioView.SetRadioNumber(0);
    m_radioWindow.SetRadioNumber(1);
    ReportFigureControls::AppendLengthUnit(this, kIds, m_pUnitsData);
    ReportOptionList::SetUp(m_listOptions);
    const OptionRow* rows = nullptr;
    int count = 0;
    if (m_pItem != nullptr)
    {
        SetWindowText(m_pItem->GetItemLabel());
        m_Values.From(*m_pItem);
        m_nOptions = m_pItem->m_nOptions;
        count = RowsOf(m_pItem->GetType(), &rows);
    }
    // Row i stands for rows[i], the order OnKillActive counts on. Options 0x5 on a field picture
    // tick the first and third rows, 0x1 and 0x4.
    for (int i = 0; i < count; ++i)
        ReportOptionList::AddRow(m_listOptions, rows[i].text, (m_nOptions & rows[i].bit) != 0);
    ReportOptionList::FitColumn(m_listOptions);
    // Without options both the list and its group box disappear.
    if (count == 0)
    {
        m_listOptions.ShowWindow(SW_HIDE);
        m_groups[2].ShowWindow(SW_HIDE);
    }
    UpdateControls();
    // Needed a second time: the base call filled the controls before the item's values were in
    // m_Values.
    UpdateData(FALSE);
    return TRUE;
}

void CFEMInterfaceReportGeometryPage::OnShowArea()
{
    // The radio button is read directly, so the area fields can follow a click without a full data
    // exchange.
    m_Values.areaMode = m_radioWindow.GetCheck() ? 1 : 0;
    UpdateControls();
}

void CFEMInterfaceReportGeometryPage::UpdateControls()
{
    ReportFigureControls::EnableArea(this, kIds, m_Values.areaMode != 0);
}

BOOL CFEMInterfaceReportGeometryPage::OnKillActive()
{
    // The base call runs the data exchange, so m_Values is current after it; a failed validation
    // keeps the page active and the item unchanged.
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    if (m_pItem == nullptr)
        return TRUE;
    const OptionRow* rows = nullptr;
    const int count = RowsOf(m_pItem->GetType(), &rows);
    // Starting from 0 lets an unticked row clear its bit; first and second ticked give 0x1 | 0x2 =
    // 0x3.
    m_nOptions = 0;
    for (int i = 0; i < count && i < m_listOptions.GetItemCount(); ++i)
        if (m_listOptions.GetCheck(i))
            m_nOptions |= rows[i].bit;
    m_Values.To(*m_pItem);
    m_pItem->m_nOptions = m_nOptions;
    return TRUE;
}
