/*
 * Walks a block of packed DLGINIT records and sends each one's message to its control. A failed
 * insertion is noted in the result but the walk goes on, whereas a record reaching past a known
 * end stops it with FALSE.
 */
#include "dlg/DlgInit.h"

#include <cstring>
#include <string>

namespace {

// Add-string messages of 16-bit resource compilers.
const WORD kOldListAddString = 0x0401;
const WORD kOldComboAddString = 0x0403;
const WORD kComboExInsertItem = 0x1234;

} // namespace

BOOL AfxExecuteDlgInit(HWND hDlg, const void* lpData, DWORD nSize)
{
    const BYTE* p = static_cast<const BYTE*>(lpData);
    const BYTE* end = nSize ? p + nSize : nullptr;
    BOOL ok = TRUE;
    for (;;)
    {
        if (end && p + sizeof(WORD) > end)
            break;
        WORD id = 0;
        // Copied rather than read through a pointer, as records following odd lengths are not
        // aligned.
        std::memcpy(&id, p, sizeof id);
        if (id == 0)
            break;
        if (end && p + 8 > end)
            return FALSE;
        WORD message = 0;
        DWORD length = 0;
        std::memcpy(&message, p + 2, sizeof message);
        std::memcpy(&length, p + 4, sizeof length);
        const BYTE* data = p + 8;
        // Compared with the bytes left, so a huge length cannot overflow the pointer.
        if (end && (length > static_cast<DWORD>(end - data)))
            return FALSE;
        if (message == kOldListAddString)
            message = LB_ADDSTRING;
        else if (message == kOldComboAddString)
            message = CB_ADDSTRING;
        // The text is not always terminated inside its record.
        std::string text(reinterpret_cast<const char*>(data), length);
        const size_t zero = text.find('\0');
        if (zero != std::string::npos)
            text.resize(zero);
        if (message == LB_ADDSTRING || message == CB_ADDSTRING)
        {
            LRESULT r = ::SendDlgItemMessageA(hDlg, id, message, 0, reinterpret_cast<LPARAM>(text.c_str()));
            // Serves combo boxes too: CB_ERR and CB_ERRSPACE have the same values, -1 and -2.
            if (r == LB_ERR || r == LB_ERRSPACE)
                ok = FALSE;
        }
        else if (message == kComboExInsertItem)
        {
            COMBOBOXEXITEMA item = {};
            item.mask = CBEIF_TEXT;
            // Position -1 appends the item at the end.
            item.iItem = -1;
            item.pszText = const_cast<LPSTR>(text.c_str());
            if (::SendDlgItemMessageA(hDlg, id, CBEM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) == -1)
                ok = FALSE;
        }
        else
        {
            ::SendDlgItemMessageA(hDlg, id, message, 0, reinterpret_cast<LPARAM>(data));
        }
        // The header takes 8 bytes; with a length of 6 the next record starts 14 bytes after this
        // one.
        p = data + length;
    }
    return ok;
}
