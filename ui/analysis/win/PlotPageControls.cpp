/*
 * Helpers that load texts and icons, fill the quantity box and size or search lists on plot and
 * solver pages. They keep no state of their own; results go into the controls, the page or the
 * image list passed in. FillQuantities empties the combo box, so SelectClamped belongs after it.
 */
#include "PlotPageControls.h"

#include "PellwickResource.h"

namespace PlotPageControls
{
CString LoadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

void Enable(CWnd* dialog, std::initializer_list<int> ids, BOOL enable)
{
    // An id with no control yields a null window, on which the call does nothing.
    for (int id : ids)
        ::EnableWindow(::GetDlgItem(AfxGetSafeHwnd(dialog), id), enable);
}

void SetPageIcon(CPropertyPage* page, UINT id)
{
    // Looks for the module that holds the icon instead of assuming the current resource module.
    HINSTANCE hModule = AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_GROUP_ICON);
    HICON hIcon = ::LoadIconA(hModule, MAKEINTRESOURCEA(id));
    if (hIcon != nullptr)
    {
        // Must be set before the sheet is created, since the sheet reads the page's flags then.
        page->m_psp.dwFlags |= PSP_USEHICON;
        page->m_psp.hIcon = hIcon;
    }
}

// Task kinds outside 0 to 5 leave the box empty.
void FillQuantities(CComboBox& combo, int taskKind, BOOL linePlot)
{
    struct Entry
    {
        UINT text;
        const char* suffix;
    };
    static const Entry plane[] = {{IDS_ANALYSIS_POTENTIAL, " (V)"},      {IDS_ANALYSIS_FIELD_STRENGTH, " (Ex)"},
                                  {IDS_ANALYSIS_FIELD_STRENGTH, " (Ey)"}, {IDS_ANALYSIS_FIELD_STRENGTH, " (Em)"},
                                  {IDS_ANALYSIS_FIELD_STRENGTH, " (Et)"}, {IDS_ANALYSIS_FIELD_STRENGTH, " (En)"}};
    static const Entry axial[] = {{IDS_ANALYSIS_POTENTIAL, " (V)"},      {IDS_ANALYSIS_FIELD_STRENGTH, " (Er)"},
                                  {IDS_ANALYSIS_FIELD_STRENGTH, " (Ez)"}, {IDS_ANALYSIS_FIELD_STRENGTH, " (Em)"},
                                  {IDS_ANALYSIS_FIELD_STRENGTH, " (Et)"}, {IDS_ANALYSIS_FIELD_STRENGTH, " (En)"}};
    static const Entry magnetic[] = {
        {IDS_ANALYSIS_VECTOR_POTENTIAL, " (A)"}, {IDS_ANALYSIS_INDUCTION, " (Bx)"},
        {IDS_ANALYSIS_INDUCTION, " (By)"},       {IDS_ANALYSIS_INDUCTION, " (Bm)"},
        {IDS_ANALYSIS_INDUCTION, " (Bt)"},       {IDS_ANALYSIS_INDUCTION, " (Bn)"},
        {IDS_ANALYSIS_MAGNETIC_FIELD, " (Hx)"},  {IDS_ANALYSIS_MAGNETIC_FIELD, " (Hy)"},
        {IDS_ANALYSIS_MAGNETIC_FIELD, " (Hm)"},  {IDS_ANALYSIS_MAGNETIC_FIELD, " (Ht)"},
        {IDS_ANALYSIS_MAGNETIC_FIELD, " (Hn)"}};
    static const Entry heat[] = {{IDS_ANALYSIS_TEMPERATURE, " (T)"}};
    static const Entry current[] = {{IDS_ANALYSIS_CURRENT_DENSITY, " (A)"}};
    // Indexes into the magnetic table without the tangential and normal components.
    static const int magneticPlain[] = {0, 1, 2, 3, 6, 7, 8};

    combo.ResetContent();
    const auto add = [&combo](const Entry& e) { combo.AddString(LoadText(e.text) + e.suffix); };
    switch (taskKind)
    {
    case 0:
    case 1:
    {
        const Entry* table = taskKind == 0 ? plane : axial;
        // Both tables keep the tangential and normal components last, so the first four entries
        // serve when there is no line plot.
        for (int i = 0; i < (linePlot ? 6 : 4); ++i)
            add(table[i]);
        break;
    }
    case 2:
        // The same index can mean different quantities here: index 4 is Bt for a line plot but Hx
        // otherwise, as magneticPlain maps 4 to table entry 6. A stored index is only valid with
        // the same linePlot value.
        if (linePlot)
            for (const Entry& e : magnetic)
                add(e);
        else
            for (int i : magneticPlain)
                add(magnetic[i]);
        break;
    case 3:
    case 4:
        add(heat[0]);
        break;
    case 5:
        add(current[0]);
        break;
    default:
        break;
    }
}

void SelectClamped(CComboBox& combo, int index)
{
    const int count = combo.GetCount();
    if (count <= 0)
        return;
    // With 5 entries an index of 7 becomes 4; -1 passes through and clears the selection.
    if (index >= count)
        index = count - 1;
    combo.SetCurSel(index);
}

BOOL RowsOverflow(CListCtrl& list)
{
    return list.GetItemCount() > list.GetCountPerPage() ? TRUE : FALSE;
}

void FitSingleColumn(CListCtrl& list)
{
    CRect client;
    list.GetClientRect(&client);
    int width = client.Width();
    // A bar already present is excluded from the client area, so it is subtracted only while still
    // to come: 200 less a 17-pixel bar gives 183.
    if (RowsOverflow(list) && !(list.GetStyle() & WS_VSCROLL))
        width -= ::GetSystemMetrics(SM_CXVSCROLL);
    list.SetColumnWidth(0, width);
}

// Compares with case and returns the first match when texts repeat.
int FindRow(CListCtrl& list, const CString& text)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row, 0) == text)
            return row;
    return -1;
}

BOOL CreateImageList(CImageList& images, UINT bitmap)
{
    // An existing list is kept whatever bitmap is passed, so repeated calls are harmless.
    if (images.GetSafeHandle() != nullptr)
        return TRUE;
    return images.Create(bitmap, 16, 1, CLR_NONE);
}
} // namespace PlotPageControls
