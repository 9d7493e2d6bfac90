#pragma once

// The switchable columns of the field-line tables. Internal to the library.

#include "ZeltListCtrl.h"

#include <vector>

class FieldLineTableColumns
{
public:
    struct Column
    {
        UINT nTitleId;      // the title's text, or 0 for the literal
        const char* pszTitle;
        int nUnit;          // 0 none, 1 length, 2 voltage, 3 field strength
        double dWidth;      // share of the width
        UINT nCommand;      // the menu item
    };

    FieldLineTableColumns(const Column* pColumns, int nCount);

    int GetCount() const { return static_cast<int>(m_columns.size()); }
    const Column& GetColumn(int i) const { return m_columns[i]; }
    BOOL IsShown(int i) const { return m_shown[i]; }
    // The position among the shown columns, -1 for a hidden one.
    int GetPosition(int i) const { return m_positions[i]; }
    // The column of a menu command, -1 for none.
    int FindCommand(UINT nCommand) const;
    void Toggle(int i) { m_shown[i] = !m_shown[i]; }

    // Deletes every row and column and inserts the shown ones with their titles and widths.
    void Insert(CZeltListCtrl& list, int nWidth, const CString& lengthUnits, const CString& voltageUnits,
                const CString& fieldUnits);
    // The column menu at the screen point when it lies on the list's header: the shown
    // columns checked; the chosen item comes back to the owner as its command.
    static BOOL TrackMenu(CZeltListCtrl& list, CWnd* pOwner, UINT nMenuId, const FieldLineTableColumns& columns,
                          CPoint screenPoint);
    // A cell of a shown column; nothing for a hidden one.
    void SetCell(CZeltListCtrl& list, int row, int i, const CString& text) const;

    // "%g" text of a number.
    static CString Number(double value);

private:
    std::vector<Column> m_columns;
    std::vector<BOOL> m_shown;
    std::vector<int> m_positions;
};
