#pragma once

// Rows of the material lists: name, image 0, the material as row data and its values
// with "%g". Internal to the library.

#include "FEMInterfaceMaterialData.h"
#include "OrvWinDlg.h"

#include "PellwickResource.h"

namespace SetupMaterialRows
{
// The grey the button images and list images are masked with.
const COLORREF kMaskColour = RGB(0xC0, 0xC0, 0xC0);

inline BOOL CreateImages(CImageList& images)
{
    images.DeleteImageList();
    return images.Create(IDB_SETUP_MATERIAL_IMAGES, 16, 1, kMaskColour);
}

inline CFEMInterfaceMaterialData* RowMaterial(const CListCtrl& list, int row)
{
    return reinterpret_cast<CFEMInterfaceMaterialData*>(list.GetItemData(row));
}

// The values in columns 1 to 4 (lists with one column keep only the name).
inline void WriteRow(CListCtrl& list, int row, const CFEMInterfaceMaterialData& material)
{
    list.SetItemText(row, 0, material.m_strName);
    const double values[] = {material.m_dEps, material.m_dMu, material.m_dSigma, material.m_dLambda};
    for (int column = 0; column < 4; ++column)
    {
        CString text;
        text.Format("%g", values[column]);
        list.SetItemText(row, column + 1, text);
    }
}

inline int InsertRow(CListCtrl& list, CFEMInterfaceMaterialData* material, BOOL bSelected)
{
    const int row = list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_STATE | LVIF_PARAM, list.GetItemCount(),
                                    material->m_strName, bSelected ? LVIS_SELECTED : 0, LVIS_SELECTED, 0,
                                    reinterpret_cast<LPARAM>(material));
    if (row >= 0)
        WriteRow(list, row, *material);
    return row;
}

// The row whose name is the text, letter case aside; -1 when none is.
inline int FindRow(const CListCtrl& list, const CString& name)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row, 0).CompareNoCase(name) == 0)
            return row;
    return -1;
}
} // namespace SetupMaterialRows
