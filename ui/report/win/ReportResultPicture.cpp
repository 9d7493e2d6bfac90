/*
 * Serves the pages of result pictures, which combine a figure's values with a check list of
 * boundaries. The controls' own Exchange attaches the control objects, which Init needs before it
 * can fill the list and the mode box. The free Exchange then moves the values, and CollectNames
 * turns the checked rows back into names. HasRows decides for both Init and CollectNames whether
 * the list has a meaning.
 */
#include "ReportResultPicture.h"

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "win/ReportOptionList.h"
#include "ZeltDDX.h"
#include "PellwickResource.h"

namespace
{
const UINT kBoundHeading = IDS_ANALYSIS_BOUNDARY;
const UINT kBoundImages = IDB_ANALYSIS_LIST_IMAGES;
const int kRowImage = 3;

bool HasRows(const ReportResultPictureData& data) { return data.groupKnown && data.pBoundData != nullptr; }
} // namespace

void ReportResultPictureControls::Exchange(CDataExchange* pDX, const ReportResultPictureIds& ids)
{
    DDX_Control(pDX, ids.caption, caption);
    DDX_Control(pDX, ids.width, width);
    DDX_Control(pDX, ids.height, height);
    DDX_Control(pDX, ids.showMode, showMode);
    DDX_Control(pDX, ids.x1, area[0]);
    DDX_Control(pDX, ids.y1, area[1]);
    DDX_Control(pDX, ids.x2, area[2]);
    DDX_Control(pDX, ids.y2, area[3]);
    DDX_Control(pDX, ids.unit1, units[0]);
    DDX_Control(pDX, ids.unit2, units[1]);
    DDX_Control(pDX, ids.label1, labels[0]);
    DDX_Control(pDX, ids.label2, labels[1]);
    DDX_Control(pDX, ids.bounds, bounds);
    DDX_Control(pDX, ids.group1, groups[0]);
    DDX_Control(pDX, ids.group2, groups[1]);
}

namespace ReportResultPicture
{
void Exchange(CDataExchange* pDX, const ReportResultPictureIds& ids, ReportFigureValues& values)
{
    DDX_Text(pDX, ids.caption, values.caption);
    DDX_Text(pDX, ids.width, values.width);
    DDX_Text(pDX, ids.height, values.height);
    // An index can be selected only once the box has its rows, so the values must go out to the
    // controls after Init.
    DDX_CBIndex(pDX, ids.showMode, values.areaMode);
    DDX_TextZelt(pDX, ids.x1, values.x1);
    DDX_TextZelt(pDX, ids.y1, values.y1);
    DDX_TextZelt(pDX, ids.x2, values.x2);
    DDX_TextZelt(pDX, ids.y2, values.y2);
}

void Init(CWnd* pPage, const ReportResultPictureIds& ids, ReportResultPictureControls& controls,
          const ReportResultPictureData& data, const CStringList& names)
{
    CZeltListCtrl& list = controls.bounds;
    CZeltComboBox& combo = controls.showMode;
    CImageList& images = controls.boundImages;
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    CString heading;
    heading.LoadString(kBoundHeading);
    CRect client;
    list.GetClientRect(&client);
    list.InsertColumn(0, heading, LVCFMT_LEFT, client.Width());
    // The handle test keeps Create from running on an object that already holds an image list,
    // which MFC asserts against.
    if (images.GetSafeHandle() == nullptr && images.Create(kBoundImages, 16, 1, CLR_NONE))
        list.SetImageList(&images, LVSIL_SMALL);
    for (UINT text : ids.modeTexts)
    {
        CString item;
        item.LoadString(text);
        // The row's position becomes areaMode, and UpdateControls enables the area for 1, so the
        // order of modeTexts matters and the box must not sort its rows.
        combo.AddString(item);
    }
    if (data.pUnits != nullptr)
    {
        // AppendLengthUnit reads only the two corner ids, so the others can stay 0.
        ReportFigureIds labels = {};
        labels.corner1 = ids.unit1;
        labels.corner2 = ids.unit2;
        ReportFigureControls::AppendLengthUnit(pPage, labels, data.pUnits);
    }
    if (!HasRows(data))
        return;
    std::vector<CString> shown;
    for (const CString& label : data.entryLabels)
    {
        if (label.IsEmpty())
            continue;
        bool known = false;
        for (const CFEMInterfaceBoundCondData* pBound : *data.pBoundData)
            if (pBound != nullptr && pBound->m_strLabel == label)
                known = true;
        if (!known)
            continue;
        // The boundary match above uses the label with its outer spaces, while the row, the
        // duplicate test and the lookup in names use the trimmed text: the known labels "A" and "
        // A " give one row, "A".
        CString trimmed = label;
        trimmed.TrimLeft();
        trimmed.TrimRight();
        bool present = false;
        for (const CString& row : shown)
            if (row == trimmed)
                present = true;
        if (present)
            continue;
        shown.push_back(trimmed);
        const int row = list.InsertItem(LVIF_TEXT | LVIF_IMAGE, list.GetItemCount(), trimmed, 0, 0, kRowImage, 0);
        list.SetCheck(row, names.Find(trimmed) != nullptr);
    }
    ReportOptionList::FitColumn(list);
}

void UpdateControls(CWnd* pPage, const ReportResultPictureIds& ids, int nAreaMode)
{
    const int controls[] = {ids.x1, ids.y1, ids.x2, ids.y2, ids.unit1, ids.unit2};
    for (int id : controls)
        if (CWnd* pControl = pPage->GetDlgItem(id))
            pControl->EnableWindow(nAreaMode == 1);
}

void CollectNames(CZeltListCtrl& list, const ReportResultPictureData& data, CStringList& names)
{
    // Without rows an empty list says nothing about the user's choice, so names is left as it was
    // instead of being emptied.
    if (!HasRows(data))
        return;
    names.RemoveAll();
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (list.GetCheck(i))
            names.AddTail(list.GetItemText(i, 0));
}
} // namespace ReportResultPicture
