#pragma once
// Dialog templates and DLGINIT data built in memory, for dialogs and pages
// that a test makes without a resource script.
#include <windows.h>

#include <string>
#include <vector>

namespace harness {

class DialogTemplate
{
public:
    // Dialog units; the font is "MS Shell Dlg" 8 (DS_SETFONT is added).
    DialogTemplate(const std::string& caption, int cx, int cy,
                   DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    // className: "BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX" or any registered class.
    DialogTemplate& Add(const std::string& className, const std::string& text, int id, DWORD style,
                        int x, int y, int cx, int cy, DWORD exStyle = 0);
    DialogTemplate& Button(int id, const std::string& text, int x, int y, int cx = 50, int cy = 14, DWORD style = BS_PUSHBUTTON);
    DialogTemplate& Check(int id, const std::string& text, int x, int y, DWORD extraStyle = 0);
    DialogTemplate& Radio(int id, const std::string& text, int x, int y, bool firstOfGroup);
    DialogTemplate& Edit(int id, int x, int y, int cx = 60, DWORD extraStyle = 0);
    DialogTemplate& Combo(int id, int x, int y, int cx = 60, DWORD kind = CBS_DROPDOWNLIST);
    DialogTemplate& List(int id, int x, int y, int cx = 60, int cy = 40);
    // The bytes, DWORD-aligned, as CreateDialogIndirect takes them.
    const DLGTEMPLATE* Get();

private:
    std::vector<WORD> m_words;
    std::vector<WORD> m_items;
    int m_count = 0;
    std::vector<WORD> m_built;
};

// DLGINIT records: strings added to list and combo boxes before OnInitDialog.
class DialogInit
{
public:
    DialogInit& AddString(int id, UINT message, const std::string& text);
    void* Get();

private:
    std::vector<BYTE> m_bytes;
    std::vector<BYTE> m_built;
};

} // namespace harness
