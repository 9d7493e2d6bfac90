/*
 * Gives the dialog tests the records a page works on and a way to run that page and look into its
 * lists. A test adds records to the fixture, hands the raw pointers to a page and starts the page
 * modally with RunPage, while a script working inside the modal loop wraps a list control in a
 * ListDriver. The driver holds no copy of the rows: its reads and changes are window messages to
 * the live control, so they work only while the dialog is open. The fixture owns the records, and
 * a page must not outlive it.
 */
#pragma once
// What the analysis dialog tests share: the English language library as the
// resource module, boundary records, and a user's view of list controls.
#include "DialogHarness.h"
#include "LanguageLibraryTest.h"
#include "FEMInterfaceBoundCondData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class AnalysisDialogTest : public harness::LanguageLibraryTest
{
protected:
    // A boundary record: kind 1 with a constant potential, or another kind.
    CFEMInterfaceBoundCondData* AddRecord(const char* name, int kind = 1, double value = 10.0)
    {
        // The first argument is the count before the insertion plus one, so the first record gets
        // 1 and the second gets 2. The value is passed twice, and the remaining numbers are zero.
        m_records.emplace_back(new CFEMInterfaceBoundCondData(static_cast<int>(m_records.size()) + 1, 0, name, kind,
                                                              value, value, 0.0, 0.0, 0.0, 0.0));
        return m_records.back().get();
    }
    // Pointers in the order the records were added; ownership stays with the fixture. A later
    // AddRecord may move the unique_ptrs but not the records, so pointers fetched earlier remain
    // valid, though the vector returned earlier lacks the new one.
    std::vector<CFEMInterfaceBoundCondData*> Records() const
    {
        std::vector<CFEMInterfaceBoundCondData*> records;
        for (const auto& record : m_records)
            records.push_back(record.get());
        return records;
    }

    // The result of LoadString is not looked at: an id without a string gives an empty text
    // instead of an error.
    static CString Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }

    std::vector<std::unique_ptr<CFEMInterfaceBoundCondData>> m_records;
};

// A list view of a dialog as the user sees it.
class ListDriver
{
public:
    // The control is looked up once and must exist by then. The id is kept beside the handle
    // because WM_NOTIFY carries both.
    ListDriver(const harness::DialogDriver& dialog, int nID) : m_hList(dialog.Item(nID)), m_nID(nID) {}

    int Count() const { return static_cast<int>(::SendMessageA(m_hList, LVM_GETITEMCOUNT, 0, 0)); }
    std::string Text(int row, int column = 0) const
    {
        // Holds 511 characters and the terminator; a longer text is cut. The zeroed buffer gives
        // an empty string when the list has nothing for the cell.
        char buffer[512] = {};
        LVITEMA item = {};
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        ::SendMessageA(m_hList, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        return buffer;
    }
    std::vector<std::string> Texts(int column = 0) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < Count(); ++row)
            texts.push_back(Text(row, column));
        return texts;
    }
    int Image(int row) const
    {
        // With the structure zeroed, a row the list does not have reads as image 0, the same as a
        // row with the first image.
        LVITEMA item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        ::SendMessageA(m_hList, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        return item.iImage;
    }
    std::vector<int> Images() const
    {
        std::vector<int> images;
        for (int row = 0; row < Count(); ++row)
            images.push_back(Image(row));
        return images;
    }
    int Row(const std::string& text) const
    {
        // The match is on the whole text of the first column, and of several equal rows the first
        // one wins.
        for (int row = 0; row < Count(); ++row)
            if (Text(row) == text)
                return row;
        return -1;
    }
    bool Selected(int row) const
    {
        return (::SendMessageA(m_hList, LVM_GETITEMSTATE, row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    }
    std::vector<std::string> SelectedTexts() const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < Count(); ++row)
            if (Selected(row))
                texts.push_back(Text(row));
        return texts;
    }
    // Selects exactly the rows with these texts (as Ctrl+clicks would).
    void Select(const std::vector<std::string>& texts) const
    {
        for (int row = 0; row < Count(); ++row)
        {
            // Rows that match no text are deselected and equal rows are all selected. A text that
            // no row shows is passed over silently.
            bool wanted = false;
            for (const std::string& text : texts)
                wanted = wanted || Text(row) == text;
            SetState(row, wanted ? LVIS_SELECTED : 0, LVIS_SELECTED);
        }
    }
    bool Checked(int row) const
    {
        // The state image index sits in bits 12 to 15, where 1 is an empty box and 2 a ticked one.
        // 0x2000 gives 2 - 1 = 1, so checked; 0x1000 gives 0 and a list without check boxes gives
        // -1, both unchecked.
        return ((::SendMessageA(m_hList, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK) >> 12) - 1) > 0;
    }
    std::vector<int> CheckedRows() const
    {
        std::vector<int> rows;
        for (int row = 0; row < Count(); ++row)
            if (Checked(row))
                rows.push_back(row);
        return rows;
    }
    void SetCheck(int row, bool checked) const
    {
        SetState(row, INDEXTOSTATEIMAGEMASK(checked ? 2 : 1), LVIS_STATEIMAGEMASK);
    }
    // The double click as the list reports it to its dialog; the selection stays as it is.
    void DoubleClick() const
    {
        NMITEMACTIVATE activate = {};
        activate.hdr.hwndFrom = m_hList;
        activate.hdr.idFrom = static_cast<UINT_PTR>(m_nID);
        activate.hdr.code = NM_DBLCLK;
        // No row is named as hit, so a handler has to go by the selection. The message is sent,
        // not posted: the call returns after the dialog has handled it, including any modal dialog
        // opened on the way.
        activate.iItem = -1;
        ::SendMessageA(::GetParent(m_hList), WM_NOTIFY, m_nID, reinterpret_cast<LPARAM>(&activate));
    }
    int Columns() const
    {
        HWND header = reinterpret_cast<HWND>(::SendMessageA(m_hList, LVM_GETHEADER, 0, 0));
        return header ? static_cast<int>(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    }
    std::string ColumnTitle(int column) const
    {
        char buffer[256] = {};
        LVCOLUMNA info = {};
        info.mask = LVCF_TEXT;
        info.pszText = buffer;
        info.cchTextMax = sizeof buffer;
        ::SendMessageA(m_hList, LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&info));
        return buffer;
    }
    // A click on a column's header, as the mouse gives it.
    void ClickHeader(int column) const
    {
        HWND header = reinterpret_cast<HWND>(::SendMessageA(m_hList, LVM_GETHEADER, 0, 0));
        RECT rect = {};
        ::SendMessageA(header, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&rect));
        // The middle of the header item keeps clear of the dividers at its edges, where a press
        // would start resizing. An item from 100 to 180 is hit at x = 140.
        const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        ::SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageA(header, WM_LBUTTONUP, 0, at);
    }
    HWND Handle() const { return m_hList; }

private:
    // Just the bits in mask change, which lets Select leave the check marks alone and SetCheck
    // leave the selection alone.
    void SetState(int row, UINT state, UINT mask) const
    {
        LVITEMA item = {};
        item.state = state;
        item.stateMask = mask;
        ::SendMessageA(m_hList, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }
    HWND m_hList;
    int m_nID;
};

// Runs one page in the framework's sheet, without Apply; the result of DoModal.
inline INT_PTR RunPage(CPropertyPage& page)
{
    CPropertySheet sheet("Pages");
    // The flag has to be set before DoModal, which builds the sheet from m_psh. The page object
    // belongs to the caller and keeps its data after the windows are gone.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    return sheet.DoModal();
}

template <typename T> std::vector<std::string> Names(const std::vector<T>& entries)
{
    // Order and duplicates are kept, and each label is copied into its own string, so the result
    // does not depend on the entries afterwards.
    std::vector<std::string> names;
    for (const T& entry : entries)
        names.push_back(static_cast<const char*>(entry.GetBoundLabel()));
    return names;
}
