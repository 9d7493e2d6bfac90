/*
 * Builds dialog templates and their initial list contents in memory, so tests need no resource
 * file. DialogTemplate collects the header and the controls in two separate word lists, and Get
 * joins them once the number of controls is known. DialogInit collects byte records that fill
 * combo and list boxes. The pointer from either Get belongs to the object and holds until its next
 * Get or its end.
 */
#include "DialogTemplate.h"

#include <cstring>

namespace harness {

namespace {

// Widens each byte to one UTF-16 unit, which is right for ASCII and Latin-1 text only. The
// unsigned type keeps 0xE9 at 0x00E9 instead of extending its sign to 0xFFE9.
void PutString(std::vector<WORD>& words, const std::string& text)
{
    for (unsigned char c : text)
        words.push_back(c);
    words.push_back(0);
}

void PutDword(std::vector<WORD>& words, DWORD value)
{
    // Low word first: 0x50010000 is stored as 0x0000, 0x5001.
    words.push_back(LOWORD(value));
    words.push_back(HIWORD(value));
}

void Align(std::vector<WORD>& words)
{
    // Each control entry must start on a DWORD boundary, so an odd number of words gets one more.
    if (words.size() % 2)
        words.push_back(0);
}

} // namespace

DialogTemplate::DialogTemplate(const std::string& caption, int cx, int cy, DWORD style)
{
    // DS_SETFONT announces the point size and face name that follow the caption; without it they
    // would be read as part of the first control.
    PutDword(m_words, style | DS_SETFONT);
    PutDword(m_words, 0);
    m_words.push_back(0); // item count, set by Get
    m_words.push_back(0);
    m_words.push_back(0);
    m_words.push_back(static_cast<WORD>(cx));
    m_words.push_back(static_cast<WORD>(cy));
    m_words.push_back(0); // menu
    m_words.push_back(0); // class
    PutString(m_words, caption);
    m_words.push_back(8);
    PutString(m_words, "MS Shell Dlg");
}

DialogTemplate& DialogTemplate::Add(const std::string& className, const std::string& text, int id, DWORD style,
                                    int x, int y, int cx, int cy, DWORD exStyle)
{
    // Aligns relative to the start of m_items, which holds in the final template because Get pads
    // the header before appending.
    Align(m_items);
    PutDword(m_items, style | WS_CHILD | WS_VISIBLE);
    PutDword(m_items, exStyle);
    m_items.push_back(static_cast<WORD>(x));
    m_items.push_back(static_cast<WORD>(y));
    m_items.push_back(static_cast<WORD>(cx));
    m_items.push_back(static_cast<WORD>(cy));
    m_items.push_back(static_cast<WORD>(id));
    PutString(m_items, className);
    PutString(m_items, text);
    m_items.push_back(0); // no creation data
    ++m_count;
    return *this;
}

DialogTemplate& DialogTemplate::Button(int id, const std::string& text, int x, int y, int cx, int cy, DWORD style)
{
    return Add("BUTTON", text, id, style | WS_TABSTOP, x, y, cx, cy);
}

DialogTemplate& DialogTemplate::Check(int id, const std::string& text, int x, int y, DWORD extraStyle)
{
    return Add("BUTTON", text, id, BS_AUTOCHECKBOX | WS_TABSTOP | extraStyle, x, y, 80, 10);
}

DialogTemplate& DialogTemplate::Radio(int id, const std::string& text, int x, int y, bool firstOfGroup)
{
    // Only the first button opens a group; those added after it belong to it until the next
    // control with WS_GROUP.
    return Add("BUTTON", text, id, BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP | WS_TABSTOP : 0), x, y, 80, 10);
}

DialogTemplate& DialogTemplate::Edit(int id, int x, int y, int cx, DWORD extraStyle)
{
    return Add("EDIT", "", id, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | extraStyle, x, y, cx, 12);
}

DialogTemplate& DialogTemplate::Combo(int id, int x, int y, int cx, DWORD kind)
{
    // The height of 80 includes the dropped-down list.
    return Add("COMBOBOX", "", id, kind | WS_VSCROLL | WS_TABSTOP, x, y, cx, 80);
}

DialogTemplate& DialogTemplate::List(int id, int x, int y, int cx, int cy)
{
    return Add("LISTBOX", "", id, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, x, y, cx, cy);
}

const DLGTEMPLATE* DialogTemplate::Get()
{
    m_built = m_words;
    // Word 4 is the control count, after the two DWORDs of style and extended style. Working on a
    // copy lets Add and Get be called again.
    m_built[4] = static_cast<WORD>(m_count);
    Align(m_built);
    m_built.insert(m_built.end(), m_items.begin(), m_items.end());
    return reinterpret_cast<const DLGTEMPLATE*>(m_built.data());
}

DialogInit& DialogInit::AddString(int id, UINT message, const std::string& text)
{
    const WORD header[2] = {static_cast<WORD>(id), static_cast<WORD>(message)};
    // The length counts the terminating zero: "ab" gives 3, and a record of 2 + 2 + 4 + 3 = 11
    // bytes with no padding.
    const DWORD length = static_cast<DWORD>(text.size() + 1);
    const BYTE* h = reinterpret_cast<const BYTE*>(header);
    m_bytes.insert(m_bytes.end(), h, h + sizeof header);
    const BYTE* l = reinterpret_cast<const BYTE*>(&length);
    m_bytes.insert(m_bytes.end(), l, l + sizeof length);
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    m_bytes.push_back(0);
    return *this;
}

void* DialogInit::Get()
{
    m_built = m_bytes;
    // Two zero bytes stand where the next record's id would be and end the list.
    m_built.push_back(0);
    m_built.push_back(0);
    return m_built.data();
}

} // namespace harness
