#pragma once
// Shared by the field-line computation page tests: the English language library as
// resource module, and readers of list-view rows.
#include "DialogHarness.h"
#include "LanguageLibraryTest.h"
#include "win/FEMInterfacePropertySheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class FieldLinesCompTest : public harness::LanguageLibraryTest
{
};

namespace flc
{
inline std::string Cell(HWND hList, int row, int column)
{
    char text[256] = {};
    ListView_GetItemText(hList, row, column, text, sizeof(text));
    return text;
}

inline std::vector<std::string> Rows(HWND hList, int column = 0)
{
    std::vector<std::string> rows;
    for (int i = 0; i < ListView_GetItemCount(hList); ++i)
        rows.push_back(Cell(hList, i, column));
    return rows;
}

inline std::vector<int> Images(HWND hList)
{
    std::vector<int> images;
    for (int i = 0; i < ListView_GetItemCount(hList); ++i)
    {
        LVITEMA item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = i;
        ListView_GetItem(hList, &item);
        images.push_back(item.iImage);
    }
    return images;
}

inline std::vector<int> Checks(HWND hList)
{
    std::vector<int> checks;
    for (int i = 0; i < ListView_GetItemCount(hList); ++i)
        checks.push_back(ListView_GetCheckState(hList, i) ? 1 : 0);
    return checks;
}

inline std::vector<int> Selected(HWND hList)
{
    std::vector<int> rows;
    for (int i = 0; i < ListView_GetItemCount(hList); ++i)
        if (ListView_GetItemState(hList, i, LVIS_SELECTED))
            rows.push_back(i);
    return rows;
}

// Selects exactly the given rows, as ctrl-clicks would; the modal loop's idle pass follows.
inline void Select(HWND hList, std::initializer_list<int> rows)
{
    ListView_SetItemState(hList, -1, 0, LVIS_SELECTED);
    for (int row : rows)
        ListView_SetItemState(hList, row, LVIS_SELECTED, LVIS_SELECTED);
    harness::Pump();
    ::SendMessageA(::GetParent(hList), WM_KICKIDLE, MSGF_DIALOGBOX, 0);
}

// A user's click in a row's check box: the state flips.
inline void ToggleCheck(HWND hList, int row)
{
    ListView_SetCheckState(hList, row, !ListView_GetCheckState(hList, row));
    harness::Pump();
}

// The list tells its parent about a double click, as the control does for a mouse double click.
inline void DoubleClick(HWND hList)
{
    NMITEMACTIVATE nm = {};
    nm.hdr.hwndFrom = hList;
    nm.hdr.idFrom = ::GetDlgCtrlID(hList);
    nm.hdr.code = NM_DBLCLK;
    nm.iItem = -1;
    ::SendMessageA(::GetParent(hList), WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
    harness::Pump();
}

inline std::string Text(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return static_cast<const char*>(text);
}
} // namespace flc
