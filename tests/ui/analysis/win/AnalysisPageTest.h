#pragma once
// Pellwick's English language library as the resource chain's first module, the toolkit in
// English with the flat look, and small readers of list views.
#include "DialogHarness.h"
#include "LanguageLibraryTest.h"
#include "ZeltGlobalData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class AnalysisPageTest : public harness::LanguageLibraryTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(harness::LanguageLibraryTest::SetUp());
        CZeltGlobalData::GetInstance()->m_wLangID = 1033;
        CZeltGlobalData::GetInstance()->m_bOfficeXPStyle = 1;
    }

    static std::string Prompt(UINT id) { return harness::BoxCapture::Prompt(id); }

    static std::vector<std::string> Column(HWND hList, int column = 0)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < ListView_GetItemCount(hList); ++i)
        {
            char text[512] = {};
            ListView_GetItemText(hList, i, column, text, sizeof(text));
            texts.push_back(text);
        }
        return texts;
    }
    static std::vector<int> Checks(HWND hList)
    {
        std::vector<int> checks;
        for (int i = 0; i < ListView_GetItemCount(hList); ++i)
            checks.push_back(ListView_GetCheckState(hList, i) ? 1 : 0);
        return checks;
    }
    // Selects exactly the given rows, as a click with Ctrl held would.
    static void SelectRows(HWND hList, std::initializer_list<int> rows)
    {
        ListView_SetItemState(hList, -1, 0, LVIS_SELECTED);
        for (int row : rows)
            ListView_SetItemState(hList, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        harness::Pump();
    }
    // The check box of a row toggled by the space bar on the focused row.
    static void ToggleCheck(const harness::DialogDriver& page, int nID, int row)
    {
        HWND hList = page.Item(nID);
        ::SetFocus(hList);
        ListView_SetItemState(hList, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_SetItemState(hList, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        page.Key(VK_SPACE, nID);
    }
    // The list's double click as it tells its parent.
    static void DoubleClick(HWND hList, int row)
    {
        NMITEMACTIVATE activate = {};
        activate.hdr.hwndFrom = hList;
        activate.hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(hList);
        activate.hdr.code = NM_DBLCLK;
        activate.iItem = row;
        ::SendMessageA(::GetParent(hList), WM_NOTIFY, activate.hdr.idFrom, reinterpret_cast<LPARAM>(&activate));
        harness::Pump();
    }
};
