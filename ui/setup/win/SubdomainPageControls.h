#pragma once

// The material and label combos of the subdomain pages. Internal to the library.

#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceSubdomainData.h"
#include "OrvWinDlg.h"

#include "pellwick/SetupListsResource.h"

#include <cstring>
#include <vector>

namespace SubdomainPageControls
{
// Item 0 stands for no material; then the materials in list order, each with itself as data.
inline void FillMaterials(CComboBox& combo, const std::vector<CFEMInterfaceMaterialData*>& materials)
{
    combo.ResetContent();
    CString none;
    none.LoadString(IDS_SETUPLISTS_NO_MATERIAL);
    combo.AddString(none);
    for (CFEMInterfaceMaterialData* material : materials)
        if (material != nullptr)
            combo.SetItemDataPtr(combo.AddString(material->m_strName), material);
    combo.SetCurSel(0);
}

// Selects the first material whose name begins with the given name (ignoring case) and
// returns its index, or selects item 0 and returns 0.
inline int SelectMaterial(CComboBox& combo, const CString& name)
{
    if (!name.IsEmpty())
        for (int i = 1; i < combo.GetCount(); ++i)
        {
            CString text;
            combo.GetLBText(i, text);
            if (text.GetLength() >= name.GetLength() && _strnicmp(text, name, name.GetLength()) == 0)
            {
                combo.SetCurSel(i);
                return i;
            }
        }
    combo.SetCurSel(0);
    return 0;
}

inline CString Trimmed(const CString& text)
{
    CString trimmed = text;
    trimmed.TrimLeft(" \t");
    trimmed.TrimRight(" \t");
    return trimmed;
}

// The combo item whose text equals the label exactly, or -1.
inline int FindLabel(CComboBox& combo, const CString& label)
{
    for (int i = 0; i < combo.GetCount(); ++i)
    {
        CString text;
        combo.GetLBText(i, text);
        if (text == label)
            return i;
    }
    return -1;
}

// Each named label once (exact comparison), trimmed, with its record as data.
inline void FillLabels(CComboBox& combo, const std::vector<CFEMInterfaceSubdomainData*>& named)
{
    combo.ResetContent();
    for (CFEMInterfaceSubdomainData* record : named)
    {
        if (record == nullptr)
            continue;
        const CString label = Trimmed(record->m_strLabel);
        if (!label.IsEmpty() && FindLabel(combo, label) < 0)
            combo.SetItemDataPtr(combo.AddString(label), record);
    }
}

// The first named record whose label begins with the text, ignoring case; null for none.
inline CFEMInterfaceSubdomainData* Preview(const std::vector<CFEMInterfaceSubdomainData*>& named, const CString& text)
{
    for (CFEMInterfaceSubdomainData* record : named)
        if (record != nullptr && record->m_strLabel.GetLength() >= text.GetLength() &&
            _strnicmp(record->m_strLabel, text, text.GetLength()) == 0)
            return record;
    return nullptr;
}

// The named record with exactly the label, else a new one with it appended to the list.
inline CFEMInterfaceSubdomainData* NamedRecord(std::vector<CFEMInterfaceSubdomainData*>& named, const CString& label)
{
    for (CFEMInterfaceSubdomainData* record : named)
        if (record != nullptr && record->m_strLabel == label)
            return record;
    CFEMInterfaceSubdomainData* record = new CFEMInterfaceSubdomainData;
    record->m_strLabel = label;
    named.push_back(record);
    return record;
}

inline CString ComboText(CComboBox& combo)
{
    CString text;
    combo.GetWindowText(text);
    return text;
}
} // namespace SubdomainPageControls
