// Helper of the end-to-end runner: runs in the same Wine prefix as Orvanta.exe and
// carries out one request per input line, answering with one line of JSON.
// Requests are words separated by blanks; texts travel as hex of their UTF-8 bytes.
// It starts the program, keeps its process handle and reads windows, controls,
// the clipboard and the registry from outside as another process does.
#undef _WIN32_WINNT
// Has to stand before windows.h, which declares newer functions such as RegDeleteTreeW only for
// this target level or above.
#define _WIN32_WINNT 0x0600
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The one program this helper follows. Start sets the handle; it stays open after the program
// ends, so that the exit code can still be asked for, and is closed by the next Start or at the
// end of main.
HANDLE g_process = nullptr;
// Belongs to g_process and changes with it. Windows does not give the id to another process while
// that handle is open, so matching windows by it stays reliable.
DWORD g_pid = 0;

// ---- text conversion --------------------------------------------------------

std::wstring Widen(const std::string& utf8)
{
    // MultiByteToWideChar treats a length of 0 as an error, so empty text never reaches it.
    if (utf8.empty())
        return std::wstring();
    // The first call only measures. As the length is passed explicitly, no terminating zero is
    // counted and n is exactly the size of the result.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &out[0], n);
    return out;
}

std::string FromHex(const std::string& hex)
{
    std::string out;
    // Two digits make one byte: "4f72" gives "Or". A single digit left at the end is dropped, and
    // an empty string gives an empty result.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16)));
    return out;
}

std::string ToHex(const void* data, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        // High half first, so 0x4f becomes "4f", the order FromHex expects.
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}

// ---- JSON output (ASCII only: everything else as \u escapes) ----------------

std::string Quote(const std::wstring& text)
{
    std::string out = "\"";
    char buffer[8];
    for (wchar_t c : text) {
        // Quotes and backslashes would end or change the JSON string, so they get a backslash in
        // front.
        if (c == L'"' || c == L'\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else if (c >= 0x20 && c < 0x7f) {
            out.push_back(static_cast<char>(c));
        } else {
            std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c) & 0xffff);
            out += buffer;
        }
    }
    return out + "\"";
}

// Widens byte by byte without decoding UTF-8, so it suits field names and fixed messages; other
// text has to go through the wide overload.
std::string Quote(const std::string& ascii) { return Quote(std::wstring(ascii.begin(), ascii.end())); }

std::string Number(long long value) { return std::to_string(value); }

// Goes through the unsigned UINT_PTR, so a handle with its top bit set does not turn negative.
// HandleArg accepts the decimal number when the runner sends it back.
std::string Handle(const void* handle) { return Number(static_cast<long long>(reinterpret_cast<UINT_PTR>(handle))); }

// An object built field by field.
class Object {
public:
    // The value is inserted as it is and must already be JSON: pass text through Quote and numbers
    // through Number. Names are not checked for duplicates.
    Object& Add(const char* name, const std::string& json)
    {
        if (!body_.empty())
            body_ += ",";
        body_ += Quote(std::string(name)) + ":" + json;
        return *this;
    }
    std::string Text() const { return "{" + body_ + "}"; }

private:
    std::string body_;
};

std::string Array(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + items[i];
    return out + "]";
}

std::string Error(const std::string& what)
{
    return Object().Add("ok", "false").Add("error", Quote(what)).Text();
}

// Takes a copy, so the caller's object stays unchanged, and appends the flag that tells this
// answer from one made by Error.
std::string Ok(Object object = Object())
{
    return object.Add("ok", "true").Text();
}

// ---- windows ------------------------------------------------------------------

std::wstring WindowText(HWND window)
{
    // GetWindowText does not fetch the text of a control in another process, so the messages are
    // sent directly; the system carries their text buffers across. The time limit of 5 seconds
    // keeps a hung program from blocking the helper.
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return std::wstring();
    // Zero-filled and two longer than the reported length, so the text stays terminated, and an
    // unanswered WM_GETTEXT gives an empty string.
    std::vector<wchar_t> buffer(length + 2, L'\0');
    DWORD_PTR got = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                        SMTO_ABORTIFHUNG, 5000, &got);
    return std::wstring(buffer.data());
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 255);
    return name;
}

std::string RectJson(const RECT& r)
{
    return Array({Number(r.left), Number(r.top), Number(r.right), Number(r.bottom)});
}

std::string WindowJson(HWND window, int depth)
{
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    RECT client = {};
    GetClientRect(window, &client);
    // Treats the rectangle as two corner points and moves both from client to screen coordinates,
    // to match the window rectangle.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    Object o;
    // GA_PARENT yields the real parent and never the owner, which has its own field. The id keeps
    // 16 bits, so -1 shows as 65535; the style is made unsigned, so that WS_POPUP, the top bit,
    // does not make it negative.
    o.Add("hwnd", Handle(window))
        .Add("parent", Handle(GetAncestor(window, GA_PARENT)))
        .Add("owner", Handle(GetWindow(window, GW_OWNER)))
        .Add("id", Number(GetWindowLongW(window, GWL_ID) & 0xffff))
        .Add("class", Quote(ClassOf(window)))
        .Add("text", Quote(WindowText(window)))
        .Add("style", Number(static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE))))
        .Add("visible", IsWindowVisible(window) ? "true" : "false")
        .Add("enabled", IsWindowEnabled(window) ? "true" : "false")
        .Add("rect", RectJson(bounds))
        .Add("client", RectJson(client))
        .Add("depth", Number(depth));
    return o.Text();
}

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM data)
{
    // Stays 0 if the window has vanished meanwhile; that matches nothing, as the enumeration is
    // started only with a nonzero g_pid.
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == g_pid)
        reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    // TRUE keeps the enumeration going; FALSE would end it at this window.
    return TRUE;
}

// Lists a window before its own children and siblings in Z order. With the depth beside each entry
// the runner can rebuild the tree from the flat list.
void CollectChildren(HWND parent, int depth, std::vector<std::string>& out)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        out.push_back(WindowJson(child, depth));
        CollectChildren(child, depth + 1, out);
    }
}

// ---- memory in the program's process ---------------------------------------

class RemoteBuffer {
public:
    // The system does not carry structures across processes for common control messages such as
    // LVM_GETITEMW, so the pointer sent must be valid inside the program. This allocates memory
    // there; callers must check Valid before using it, as it fails without a process.
    explicit RemoteBuffer(size_t size) : size_(size)
    {
        address_ = g_process ? VirtualAllocEx(g_process, nullptr, size, MEM_COMMIT, PAGE_READWRITE) : nullptr;
    }
    ~RemoteBuffer()
    {
        // MEM_RELEASE demands the original address and a size of 0. The buffer must be gone before
        // g_process is closed or replaced; the functions here keep it as a local of one request.
        if (address_)
            VirtualFreeEx(g_process, address_, 0, MEM_RELEASE);
    }
    // A copy would free the same remote memory a second time.
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    bool Valid() const { return address_ != nullptr; }
    // An address in the program's process: it may be sent in a message or placed in a structure,
    // but never dereferenced here.
    char* At(size_t offset) const { return static_cast<char*>(address_) + offset; }
    LPARAM Param(size_t offset = 0) const { return reinterpret_cast<LPARAM>(At(offset)); }
    bool Write(size_t offset, const void* data, size_t size) const
    {
        SIZE_T done = 0;
        // A transfer counts only when all the bytes went over.
        return WriteProcessMemory(g_process, At(offset), data, size, &done) && done == size;
    }
    bool Read(size_t offset, void* data, size_t size) const
    {
        SIZE_T done = 0;
        return ReadProcessMemory(g_process, At(offset), data, size, &done) && done == size;
    }
    std::wstring ReadText(size_t offset, size_t chars) const
    {
        // One element more than is read, so the string ends even if the remote text fills all
        // chars. The result stops at the first zero.
        std::vector<wchar_t> text(chars + 1, L'\0');
        Read(offset, text.data(), chars * sizeof(wchar_t));
        text[chars] = L'\0';
        return std::wstring(text.data());
    }

private:
    void* address_ = nullptr;
    size_t size_ = 0;
};

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    // A timeout or failed send gives -1, which some messages also return as a real answer. Callers
    // therefore test handles against -1 as well as null, and loops up to a returned count simply
    // do not run.
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result))
        return -1;
    return static_cast<LRESULT>(result);
}

// Counted in characters, not bytes; the buffers that hold such a text add one more for the
// terminating zero.
const size_t kTextChars = 1024;

// ---- controls -----------------------------------------------------------------

std::string ListView(HWND list)
{
    // Three areas in one block: item structure, column structure, text. The structures contain
    // pointers and are laid out as in this helper, so it has to be built with the same pointer
    // size as the program.
    RemoteBuffer remote(sizeof(LVITEMW) + sizeof(LVCOLUMNW) + (kTextChars + 1) * sizeof(wchar_t));
    if (!remote.Valid())
        return Error("no memory in the program");
    const size_t textOffset = sizeof(LVITEMW) + sizeof(LVCOLUMNW);
    int columns = 0;
    HWND header = reinterpret_cast<HWND>(Send(list, LVM_GETHEADER, 0, 0));
    if (header && header != reinterpret_cast<HWND>(-1))
        columns = static_cast<int>(Send(header, HDM_GETITEMCOUNT, 0, 0));
    // Without a usable header count the columns are probed one by one until the control refuses an
    // index. The cap of 64 ends the loop even if a control accepts everything.
    if (columns <= 0) {
        columns = 0;
        LVCOLUMNW column = {};
        column.mask = LVCF_WIDTH;
        while (columns < 64 && remote.Write(sizeof(LVITEMW), &column, sizeof column)
               && Send(list, LVM_GETCOLUMNW, columns, remote.Param(sizeof(LVITEMW))) > 0)
            ++columns;
    }
    // A list with no columns still has item texts, which are read as sub-item 0.
    if (columns == 0)
        columns = 1;
    const int count = static_cast<int>(Send(list, LVM_GETITEMCOUNT, 0, 0));
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) {
        LVITEMW item = {};
        item.mask = LVIF_IMAGE | LVIF_STATE | LVIF_PARAM;
        item.iItem = i;
        // The control reports only the state bits chosen by this mask, so all of them are
        // requested.
        item.stateMask = static_cast<UINT>(-1);
        // The request travels out, is filled in by the control inside the program and comes back:
        // write, send, read, in this order.
        remote.Write(0, &item, sizeof item);
        Send(list, LVM_GETITEMW, 0, remote.Param());
        remote.Read(0, &item, sizeof item);
        std::vector<std::string> texts;
        for (int c = 0; c < columns; ++c) {
            LVITEMW sub = {};
            sub.iSubItem = c;
            sub.pszText = reinterpret_cast<LPWSTR>(remote.At(textOffset));
            sub.cchTextMax = static_cast<int>(kTextChars);
            const wchar_t empty = 0;
            // Clears the shared text area, so that a cell the control does not fill cannot show
            // the text of the cell before.
            remote.Write(textOffset, &empty, sizeof empty);
            remote.Write(0, &sub, sizeof sub);
            // The row goes in wParam and the column in iSubItem. The returned length decides how
            // much is read; 0 or the -1 of a failed send gives an empty text.
            const LRESULT length = Send(list, LVM_GETITEMTEXTW, i, remote.Param());
            texts.push_back(Quote(length > 0 ? remote.ReadText(textOffset, static_cast<size_t>(length)) : L""));
        }
        // The raw state is passed on beside the decoded flag: a state of 3, focused and selected,
        // has LVIS_SELECTED (2) set and reports selected as true.
        rows.push_back(Object()
                           .Add("image", Number(item.iImage))
                           .Add("state", Number(item.state))
                           .Add("selected", (item.state & LVIS_SELECTED) ? "true" : "false")
                           .Add("param", Number(static_cast<long long>(item.lParam)))
                           .Add("texts", Array(texts))
                           .Text());
    }
    return Ok(Object().Add("columns", Number(columns)).Add("items", Array(rows)));
}

// Only the bits in mask change: state 2 with mask 2 selects an item, state 0 with mask 2 deselects
// it. For this message an index of -1 means all the items.
std::string ListViewSetState(HWND list, int index, UINT state, UINT mask)
{
    RemoteBuffer remote(sizeof(LVITEMW));
    LVITEMW item = {};
    item.state = state;
    item.stateMask = mask;
    if (!remote.Valid() || !remote.Write(0, &item, sizeof item))
        return Error("no memory in the program");
    return Ok(Object().Add("result", Number(Send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index), remote.Param()))));
}

// Siblings are followed in the loop and children by recursion, giving parents before children. The
// levels share one remote buffer, which works because an item is read back and stored before the
// descent overwrites it.
void TreeItems(HWND tree, HTREEITEM first, int depth, RemoteBuffer& remote, std::vector<std::string>& out)
{
    for (HTREEITEM item = first; item;
         item = reinterpret_cast<HTREEITEM>(Send(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
        // A null handle ends the siblings normally; -1 is the mark of a failed Send and must not
        // be used as an item.
        if (reinterpret_cast<LRESULT>(item) == -1)
            break;
        TVITEMW data = {};
        data.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM | TVIF_CHILDREN;
        data.hItem = item;
        data.stateMask = static_cast<UINT>(-1);
        data.pszText = reinterpret_cast<LPWSTR>(remote.At(sizeof(TVITEMW)));
        data.cchTextMax = static_cast<int>(kTextChars);
        const wchar_t empty = 0;
        remote.Write(sizeof(TVITEMW), &empty, sizeof empty);
        remote.Write(0, &data, sizeof data);
        Send(tree, TVM_GETITEMW, 0, remote.Param());
        remote.Read(0, &data, sizeof data);
        out.push_back(Object()
                          .Add("item", Handle(item))
                          .Add("depth", Number(depth))
                          .Add("text", Quote(remote.ReadText(sizeof(TVITEMW), kTextChars)))
                          .Add("image", Number(data.iImage))
                          .Add("selectedImage", Number(data.iSelectedImage))
                          .Add("state", Number(data.state))
                          .Add("param", Number(static_cast<long long>(data.lParam)))
                          .Text());
        // Asks for the first child whether or not the branch is expanded, so collapsed items are
        // listed too.
        HTREEITEM child = reinterpret_cast<HTREEITEM>(
            Send(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
        if (child && reinterpret_cast<LRESULT>(child) != -1)
            TreeItems(tree, child, depth + 1, remote, out);
    }
}

std::string Tree(HWND tree)
{
    RemoteBuffer remote(sizeof(TVITEMW) + (kTextChars + 1) * sizeof(wchar_t));
    if (!remote.Valid())
        return Error("no memory in the program");
    std::vector<std::string> items;
    HTREEITEM root = reinterpret_cast<HTREEITEM>(Send(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    // An empty tree has a null root, which TreeItems turns into an empty list.
    if (reinterpret_cast<LRESULT>(root) != -1)
        TreeItems(tree, root, 0, remote, items);
    const LRESULT selected = Send(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
    return Ok(Object().Add("items", Array(items)).Add("selected", Number(selected)));
}

// The item's text rectangle in screen coordinates, once it is scrolled into view.
std::string TreeItemRect(HWND tree, HTREEITEM item)
{
    RemoteBuffer remote(sizeof(RECT));
    // Has to come before the rectangle is asked for: scrolling moves the item, and an item out of
    // view has no rectangle.
    Send(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    RECT rect = {};
    // The message reads the item's handle from the rectangle's first bytes.
    if (!remote.Valid() || !remote.Write(0, &rect, sizeof rect) || !remote.Write(0, &item, sizeof item))
        return Error("no memory in the program");
    // TRUE limits the rectangle to the text instead of the whole row. A result of 0 means that the
    // item is not visible.
    if (!Send(tree, TVM_GETITEMRECT, TRUE, remote.Param()))
        return Ok(Object().Add("visible", "false"));
    remote.Read(0, &rect, sizeof rect);
    // From the tree's client area to the screen, the coordinates the pointer request takes.
    MapWindowPoints(tree, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return Ok(Object().Add("visible", "true").Add("rect", RectJson(rect)));
}

std::string StatusBar(HWND bar)
{
    RemoteBuffer remote(256 * sizeof(int) + (kTextChars + 1) * sizeof(wchar_t));
    if (!remote.Valid())
        return Error("no memory in the program");
    // The control fills the first 256 integers with the right edges of the parts but returns the
    // total number of parts, hence the second limit in the loop. The texts go behind that array,
    // so the two do not overlap.
    const LRESULT parts = Send(bar, SB_GETPARTS, 256, remote.Param());
    std::vector<std::string> texts;
    for (LRESULT i = 0; i < parts && i < 256; ++i) {
        // The low word is the length and the high word the drawing style. A failed Send becomes
        // 65535 here, which the next check rejects.
        const LRESULT length = Send(bar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(i), 0) & 0xffff;
        std::wstring text;
        // SB_GETTEXTW takes no buffer size, so the length must be known to fit beforehand. Up to
        // 1023 characters are read; a longer text is reported as empty.
        if (length > 0 && static_cast<size_t>(length) < kTextChars) {
            Send(bar, SB_GETTEXTW, static_cast<WPARAM>(i), remote.Param(256 * sizeof(int)));
            text = remote.ReadText(256 * sizeof(int), static_cast<size_t>(length));
        }
        texts.push_back(Quote(text));
    }
    return Ok(Object().Add("parts", Array(texts)));
}

std::string Tabs(HWND tabs)
{
    RemoteBuffer remote(sizeof(TCITEMW) + (kTextChars + 1) * sizeof(wchar_t));
    if (!remote.Valid())
        return Error("no memory in the program");
    const LRESULT count = Send(tabs, TCM_GETITEMCOUNT, 0, 0);
    std::vector<std::string> texts;
    for (LRESULT i = 0; i < count; ++i) {
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = reinterpret_cast<LPWSTR>(remote.At(sizeof(TCITEMW)));
        item.cchTextMax = static_cast<int>(kTextChars);
        const wchar_t empty = 0;
        // Cleared for each tab, or a tab that returns nothing would repeat the text of the one
        // before.
        remote.Write(sizeof(TCITEMW), &empty, sizeof empty);
        remote.Write(0, &item, sizeof item);
        Send(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), remote.Param());
        texts.push_back(Quote(remote.ReadText(sizeof(TCITEMW), kTextChars)));
    }
    // The current index is -1 when no tab is selected.
    return Ok(Object().Add("tabs", Array(texts)).Add("current", Number(Send(tabs, TCM_GETCURSEL, 0, 0))));
}

std::string Toolbar(HWND bar)
{
    RemoteBuffer remote(sizeof(TBBUTTON) + sizeof(RECT));
    if (!remote.Valid())
        return Error("no memory in the program");
    const LRESULT count = Send(bar, TB_BUTTONCOUNT, 0, 0);
    std::vector<std::string> buttons;
    for (LRESULT i = 0; i < count; ++i) {
        TBBUTTON button = {};
        RECT rect = {};
        // Zeros go out first, so a button the control does not describe comes back empty rather
        // than with the previous button's data.
        remote.Write(0, &button, sizeof button);
        Send(bar, TB_GETBUTTON, static_cast<WPARAM>(i), remote.Param());
        remote.Read(0, &button, sizeof button);
        remote.Write(sizeof(TBBUTTON), &rect, sizeof rect);
        Send(bar, TB_GETITEMRECT, static_cast<WPARAM>(i), remote.Param(sizeof(TBBUTTON)));
        remote.Read(sizeof(TBBUTTON), &rect, sizeof rect);
        // The rectangle stays in the toolbar's client coordinates, unlike the one from
        // TreeItemRect; the runner has to add the client origin itself before it points at a
        // button.
        buttons.push_back(Object()
                              .Add("command", Number(button.idCommand))
                              .Add("separator", (button.fsStyle & TBSTYLE_SEP) ? "true" : "false")
                              .Add("state", Number(button.fsState))
                              .Add("rect", RectJson(rect))
                              .Text());
    }
    return Ok(Object().Add("buttons", Array(buttons)));
}

// ---- clipboard ------------------------------------------------------------------

std::string Clipboard()
{
    bool open = false;
    // Another process may hold the clipboard for a moment: up to 50 tries with 20 ms between them,
    // about a second in all.
    for (int i = 0; i < 50 && !(open = OpenClipboard(nullptr)); ++i)
        Sleep(20);
    if (!open)
        return Error("clipboard busy");
    std::vector<std::string> formats;
    for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format))
        formats.push_back(Number(format));
    Object o;
    o.Add("formats", Array(formats));
    // The handle still belongs to the clipboard, so it is locked and unlocked but not freed.
    // Without CF_TEXT the answer simply has no text field.
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        const char* text = static_cast<const char*>(GlobalLock(data));
        if (text) {
            const size_t limit = GlobalSize(data);
            // Bounded by the size of the block, in case the data has no terminating zero. The
            // bytes go out as hex because they are in an ANSI code page, not in Unicode.
            const size_t length = strnlen(text, limit);
            o.Add("text", Quote(ToHex(text, length)));
            GlobalUnlock(data);
        }
    }
    // Until this call no other process can open the clipboard, the program included.
    CloseClipboard();
    return Ok(o);
}

// ---- registry (HKEY_CURRENT_USER) ---------------------------------------------

std::string DumpKey(HKEY key)
{
    std::vector<std::string> values;
    for (DWORD i = 0;; ++i) {
        wchar_t name[16384];
        // 16383 characters is the registry's limit for a value name; the array holds one more for
        // the zero.
        DWORD nameLength = 16383;
        DWORD type = 0;
        DWORD size = 0;
        if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            break;
        // The first call gave only the size. Two spare bytes keep the vector from being empty for
        // a value without data, so the second call still receives a real pointer.
        std::vector<unsigned char> data(size + 2, 0);
        // The call before replaced this with the actual name length; without the reset a longer
        // name would not fit.
        nameLength = 16383;
        DWORD got = size;
        RegEnumValueW(key, i, name, &nameLength, nullptr, &type, data.data(), &got);
        values.push_back(Object()
                             .Add("name", Quote(std::wstring(name, nameLength)))
                             .Add("type", Number(type))
                             .Add("data", Quote(ToHex(data.data(), got)))
                             .Text());
    }
    std::vector<std::string> keys;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        // Key names are limited to 255 characters, far fewer than value names.
        DWORD nameLength = 255;
        if (RegEnumKeyExW(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        HKEY sub = nullptr;
        if (RegOpenKeyExW(key, name, 0, KEY_READ, &sub) == ERROR_SUCCESS) {
            // Recurses while the subkey is open, so one handle is held per level. A subkey that
            // cannot be opened is left out of the dump.
            keys.push_back(Object().Add("name", Quote(std::wstring(name, nameLength))).Add("key", DumpKey(sub)).Text());
            RegCloseKey(sub);
        }
    }
    return Object().Add("values", Array(values)).Add("keys", Array(keys)).Text();
}

std::string RegistryDump(const std::wstring& path)
{
    HKEY key = nullptr;
    // A missing key is a normal answer for the runner, not an error.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return Ok(Object().Add("exists", "false"));
    const std::string dump = DumpKey(key);
    RegCloseKey(key);
    return Ok(Object().Add("exists", "true").Add("key", dump));
}

std::string RegistrySet(const std::wstring& path, const std::wstring& name, DWORD type, const std::string& data)
{
    // Opens the key if it exists and otherwise creates it, along with any missing parents.
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return Error("cannot create key");
    LONG result = ERROR_SUCCESS;
    // An empty name, no data and REG_NONE together mean: create the key only. An empty name with
    // data sets the key's default value. The bytes are stored untouched, so a REG_SZ "A" has to
    // arrive as 41000000, UTF-16 with its terminating zero.
    if (!name.empty() || !data.empty() || type != REG_NONE)
        result = RegSetValueExW(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                                static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? Ok() : Error("cannot set value");
}

// ---- the program's process ------------------------------------------------------

std::string Start(const std::wstring& commandLine, const std::wstring& folder)
{
    if (g_process) {
        // A wait of 0 ms only looks at the state. Just one running program is allowed, since
        // g_process and g_pid describe a single one.
        if (WaitForSingleObject(g_process, 0) != WAIT_OBJECT_0)
            return Error("already running");
        // The earlier run has ended: this helper now follows the new one.
        CloseHandle(g_process);
        g_process = nullptr;
        g_pid = 0;
    }
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    // CreateProcessW may write into its command line, so it gets a modifiable copy.
    std::wstring line = commandLine;
    // Handles are not inherited by the program. An empty folder means it starts in the helper's
    // own current directory.
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info))
        return Error("CreateProcess failed: " + Number(GetLastError()));
    // Only the process handle is needed later; the thread handle would stay open for nothing.
    CloseHandle(info.hThread);
    g_process = info.hProcess;
    g_pid = info.dwProcessId;
    return Ok(Object().Add("pid", Number(g_pid)));
}

std::string ExitState(DWORD waitMs)
{
    if (!g_process)
        return Error("not started");
    // Waiting first avoids mistaking 259, the code GetExitCodeProcess gives for a running process,
    // for a real exit code. A wait of 0 just polls.
    if (WaitForSingleObject(g_process, waitMs) != WAIT_OBJECT_0)
        return Ok(Object().Add("exited", "false"));
    DWORD code = 0;
    GetExitCodeProcess(g_process, &code);
    return Ok(Object().Add("exited", "true").Add("code", Number(code)));
}

// Live GDI objects of the program by type, read from the handle table its PEB points at
// (the system's own count, GetGuiResources, is added beside it where it is kept).
std::string GdiObjects()
{
    if (!g_process)
        return Error("not started");
    // The function is looked up in ntdll at run time, so its signature is spelled out here.
    typedef LONG(WINAPI * QueryProcess)(HANDLE, int, PVOID, ULONG, PULONG);
    const QueryProcess query =
        reinterpret_cast<QueryProcess>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    // Layout of the basic information that class 0 returns. Only peb is used, but the other fields
    // must keep their size and place, or it would be read from the wrong offset.
    struct
    {
        PVOID reserved1;
        PVOID peb;
        PVOID reserved2[2];
        ULONG_PTR pid;
        PVOID reserved3;
    } basic = {};
    ULONG length = 0;
    UINT_PTR table = 0;
    SIZE_T done = 0;
    // The 32-bit PEB holds the table's address at 0x94.
    if (!query || query(g_process, 0, &basic, sizeof basic, &length) != 0 || !basic.peb ||
        !ReadProcessMemory(g_process, static_cast<char*>(basic.peb) + 0x94, &table, sizeof table, &done) || !table)
        return Error("no GDI handle table");
    // Entries of 24 bytes: object (8), owner (4), unique (2), type (1), flags (1), user pointer (8).
    const size_t count = 0x10000, size = 24;
    // 65536 entries of 24 bytes, 1572864 bytes, fetched in one read instead of one call per entry.
    std::vector<unsigned char> entries(count * size);
    if (!ReadProcessMemory(g_process, reinterpret_cast<LPCVOID>(table), entries.data(), entries.size(), &done))
        return Error("GDI handle table unreadable");
    int total = 0;
    int byType[256] = {};
    for (size_t i = 0; i < count; ++i) {
        // The type byte lies behind object, owner and unique: 8 + 4 + 2 = 14. For entry 3 that is
        // byte 3 * 24 + 14 = 86. Type 0 marks an entry that is not counted as live.
        const unsigned char type = entries[i * size + 14];
        total += type != 0;
        ++byType[type];
    }
    Object types;
    // Starts at 1 to leave out the unused entries; types with no objects get no field.
    for (int type = 1; type < 256; ++type)
        if (byType[type])
            types.Add(Number(type).c_str(), Number(byType[type]));
    return Ok(Object()
                  .Add("total", Number(total))
                  .Add("types", types.Text())
                  .Add("gui_gdi", Number(GetGuiResources(g_process, GR_GDIOBJECTS)))
                  .Add("gui_user", Number(GetGuiResources(g_process, GR_USEROBJECTS))));
}

HWND HandleArg(const std::string& word)
{
    // Base 0 accepts decimal as well as 0x notation. A word that is no number becomes a null
    // handle.
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoull(word.c_str(), nullptr, 0)));
}

// Signed, because values such as a wheel turn of -120 occur.
long long NumberArg(const std::string& word) { return std::strtoll(word.c_str(), nullptr, 0); }

// Words are split at blanks, so an empty text cannot be sent as such; "-" stands for it.
std::wstring TextArg(const std::string& word) { return Widen(FromHex(word == "-" ? std::string() : word)); }

std::string Serve(const std::vector<std::string>& a)
{
    const std::string& command = a[0];
    // Counts the arguments after the command: need(2) wants at least three words. A known command
    // with too few falls through to the unknown request answer at the end.
    auto need = [&](size_t n) { return a.size() >= n + 1; };
    if (command == "start" && need(2))
        return Start(TextArg(a[1]), TextArg(a[2]));
    if (command == "idle" && need(1)) {
        if (!g_process)
            return Error("not started");
        // 0 means that the program waits for input. The raw result is added so the runner can tell
        // a timeout (258) from a failure.
        const DWORD result = WaitForInputIdle(g_process, static_cast<DWORD>(NumberArg(a[1])));
        return Ok(Object().Add("idle", result == 0 ? "true" : "false").Add("result", Number(result)));
    }
    if (command == "toplevels") {
        std::vector<HWND> windows;
        // Before the first start g_pid is 0 and the list stays empty.
        if (g_pid)
            EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&windows));
        std::vector<std::string> out;
        for (HWND w : windows)
            out.push_back(WindowJson(w, 0));
        return Ok(Object().Add("windows", Array(out)));
    }
    if (command == "children" && need(1)) {
        HWND window = HandleArg(a[1]);
        std::vector<std::string> out;
        // A window that has closed is a normal case while a program is being watched, so it is
        // reported as absent with an empty list.
        if (!IsWindow(window))
            return Ok(Object().Add("exists", "false").Add("windows", Array(out)));
        CollectChildren(window, 1, out);
        return Ok(Object().Add("windows", Array(out)));
    }
    if (command == "info" && need(1)) {
        HWND window = HandleArg(a[1]);
        if (!IsWindow(window))
            return Ok(Object().Add("exists", "false"));
        return Ok(Object().Add("exists", "true").Add("window", WindowJson(window, 0)));
    }
    if (command == "settext" && need(2)) {
        const std::wstring text = TextArg(a[2]);
        // The system copies the text of WM_SETTEXT into the other process, so a local pointer
        // works here without a RemoteBuffer.
        return Ok(Object().Add("result", Number(Send(HandleArg(a[1]), WM_SETTEXT, 0,
                                                      reinterpret_cast<LPARAM>(text.c_str())))));
    }
    if ((command == "post" || command == "send") && need(4)) {
        HWND window = HandleArg(a[1]);
        const UINT message = static_cast<UINT>(NumberArg(a[2]));
        const WPARAM wParam = static_cast<WPARAM>(NumberArg(a[3]));
        const LPARAM lParam = static_cast<LPARAM>(NumberArg(a[4]));
        // Posting returns at once, which suits a message that opens a modal dialog; a sent one
        // would wait there until its 5 seconds are over. The result tells only whether the message
        // was queued.
        if (command == "post")
            return Ok(Object().Add("result", PostMessageW(window, message, wParam, lParam) ? "1" : "0"));
        return Ok(Object().Add("result", Number(Send(window, message, wParam, lParam))));
    }
    if (command == "key" && need(1)) {
        // A key pressed, held a moment as a finger does, and released.
        const BYTE key = static_cast<BYTE>(NumberArg(a[1]));
        // Goes into the system's input and reaches whichever window has the focus, so the program
        // must be in front first.
        keybd_event(key, 0, 0, 0);
        Sleep(150);
        keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
        return Ok(Object().Add("result", "1"));
    }
    if (command == "chord" && need(1)) {
        // Keys pressed one after another and held, then released the other way round (Alt+F).
        std::vector<BYTE> keys;
        // Takes all remaining words: "chord 0x12 0x46" presses Alt, then F, and lets go of F
        // before Alt.
        for (size_t i = 1; i < a.size(); ++i)
            keys.push_back(static_cast<BYTE>(NumberArg(a[i])));
        for (BYTE key : keys) {
            keybd_event(key, 0, 0, 0);
            Sleep(60);
        }
        Sleep(90);
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
            keybd_event(*key, 0, KEYEVENTF_KEYUP, 0);
            Sleep(60);
        }
        return Ok(Object().Add("result", "1"));
    }
    if (command == "pointer" && need(3)) {
        // The real pointer moved to a screen position, then a left click (2: a double click) or a wheel turn
        // there (0 only moves), so the program gets the input a hand on the mouse gives it.
        const int x = static_cast<int>(NumberArg(a[1])), y = static_cast<int>(NumberArg(a[2]));
        const long long action = NumberArg(a[3]);
        // A move of the mouse itself, not a warp of the cursor: the program gets its
        // WM_MOUSEMOVE as from a hand on the mouse. Normalised screen coordinates, rounded up
        // so that they come back as the same pixel; a pixel off is mended by a small move.
        const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
        // For x = 100 on a width of 1920, rounding up gives 3414, and 3414 * 1920 / 65536 is 100
        // again; rounding down gives 3413, which comes back as 99. The product is formed in 64
        // bits so that it cannot overflow.
        const DWORD nx = static_cast<DWORD>((static_cast<long long>(x) * 65536 + width - 1) / width);
        const DWORD ny = static_cast<DWORD>((static_cast<long long>(y) * 65536 + height - 1) / height);
        mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, nx, ny, 0, 0);
        // Lets the move take effect before the position is read.
        Sleep(50);
        POINT reached = {0, 0};
        GetCursorPos(&reached);
        if (reached.x != x || reached.y != y) {
            mouse_event(MOUSEEVENTF_MOVE, static_cast<DWORD>(x - reached.x), static_cast<DWORD>(y - reached.y), 0, 0);
            Sleep(50);
        }
        if (action == 1 || action == 2) {
            // 2: a double click.
            for (long long i = 0; i < action; ++i) {
                // The press lasts 80 ms and the gap 60 ms, so the second press of a double click
                // follows about 140 ms after the first, well inside the usual 500 ms.
                mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
                Sleep(80);
                mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
                if (i + 1 < action)
                    Sleep(60);
            }
        } else if (action != 0) {
            // Any other number is the wheel amount, 120 for one notch forward and -120 for one
            // back.
            mouse_event(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(action), 0);
        }
        POINT at = {0, 0};
        // Reports where the pointer really is, so that the runner can compare it with what it
        // asked for.
        GetCursorPos(&at);
        return Ok(Object().Add("x", Number(at.x)).Add("y", Number(at.y)));
    }
    if (command == "textextent" && need(1)) {
        // The size of a text in the menu font, which the frame kit draws its bars' texts in.
        const std::wstring text = TextArg(a[1]);
        NONCLIENTMETRICSW metrics = {};
        metrics.cbSize = sizeof metrics;
        if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
            return Error("no menu font");
        metrics.lfMenuFont.lfCharSet = DEFAULT_CHARSET;
        HFONT font = CreateFontIndirectW(&metrics.lfMenuFont);
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HGDIOBJ oldFont = SelectObject(dc, font);
        SIZE size = {0, 0};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        // The text drawn unclipped, black on white, with room around it: the width of its ink,
        // which glyphs reaching past their advance make differ from the measured width.
        const int width = size.cx + 40, height = size.cy + 20;
        // Made from the screen, not from dc: a new memory context holds a monochrome bitmap, and
        // one compatible with it would be monochrome too.
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
        RECT all = {0, 0, width, height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        TextOutW(dc, 20, 10, text.c_str(), static_cast<int>(text.size()));
        // Start values that the first dark pixel replaces on both sides. Any pixel not purely
        // white counts, so smoothed edges are included; ink from column 21 to 60 gives 60 - 21 + 1
        // = 40, and a blank text gives 0.
        int inkLeft = width, inkRight = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((GetPixel(dc, x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    inkLeft = x < inkLeft ? x : inkLeft;
                    inkRight = x > inkRight ? x : inkRight;
                }
        // The old objects go back first, since a bitmap or font must not be deleted while it is
        // selected into a context.
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
        SelectObject(dc, oldFont);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
        DeleteObject(font);
        return Ok(Object().Add("cx", Number(size.cx)).Add("cy", Number(size.cy))
                      .Add("ink", Number(inkRight >= inkLeft ? inkRight - inkLeft + 1 : 0)));
    }
    if (command == "treerect" && need(2))
        return TreeItemRect(HandleArg(a[1]), reinterpret_cast<HTREEITEM>(HandleArg(a[2])));
    if (command == "front")
        return Ok(Object().Add("hwnd", Handle(GetForegroundWindow())));
    // Windows may refuse to hand over the foreground; the result is then 0 although the answer
    // itself is ok.
    if (command == "foreground" && need(1))
        return Ok(Object().Add("result", SetForegroundWindow(HandleArg(a[1])) ? "1" : "0"));
    if (command == "listview" && need(1))
        return ListView(HandleArg(a[1]));
    if (command == "lvstate" && need(4))
        return ListViewSetState(HandleArg(a[1]), static_cast<int>(NumberArg(a[2])),
                                static_cast<UINT>(NumberArg(a[3])), static_cast<UINT>(NumberArg(a[4])));
    if (command == "tree" && need(1))
        return Tree(HandleArg(a[1]));
    if (command == "status" && need(1))
        return StatusBar(HandleArg(a[1]));
    if (command == "tabs" && need(1))
        return Tabs(HandleArg(a[1]));
    if (command == "toolbar" && need(1))
        return Toolbar(HandleArg(a[1]));
    if (command == "clipboard")
        return Clipboard();
    if (command == "clearclipboard") {
        if (!OpenClipboard(nullptr))
            return Error("clipboard busy");
        EmptyClipboard();
        CloseClipboard();
        return Ok();
    }
    if (command == "loadstring" && need(2)) {
        // Loaded as data only, so none of the library's code runs.
        HMODULE library = LoadLibraryExW(TextArg(a[1]).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (!library)
            return Error("cannot load library");
        const wchar_t* text = nullptr;
        // With a buffer size of 0 LoadStringW stores a pointer to the resource itself and returns
        // its length. That text has no terminating zero, so the length is needed to copy it.
        const int length = LoadStringW(library, static_cast<UINT>(NumberArg(a[2])),
                                       reinterpret_cast<LPWSTR>(&text), 0);
        // Must be copied before FreeLibrary, which removes the memory the pointer refers to.
        const std::wstring value = length > 0 ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
        FreeLibrary(library);
        if (length <= 0)
            return Ok(Object().Add("found", "false"));
        return Ok(Object().Add("found", "true").Add("text", Quote(value)));
    }
    if (command == "fileversion" && need(1)) {
        const std::wstring path = TextArg(a[1]);
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        // At least one byte, so there is a valid buffer even if the file has no version block; the
        // size is checked before it is used.
        std::vector<char> block(size ? size : 1);
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        if (!size || !GetFileVersionInfoW(path.c_str(), 0, size, block.data())
            || !VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed)
            return Error("no version block");
        // Two 32-bit halves hold four numbers: 0x00020005 and 0x00010000 give 2, 5, 1, 0. The
        // pointer fixed refers into block, so block must live until here.
        return Ok(Object()
                      .Add("product", Array({Number(HIWORD(fixed->dwProductVersionMS)), Number(LOWORD(fixed->dwProductVersionMS)),
                                             Number(HIWORD(fixed->dwProductVersionLS)), Number(LOWORD(fixed->dwProductVersionLS))})));
    }
    if (command == "regdump" && need(1))
        return RegistryDump(TextArg(a[1]));
    if (command == "regset" && need(4))
        return RegistrySet(TextArg(a[1]), TextArg(a[2]), static_cast<DWORD>(NumberArg(a[3])),
                           FromHex(a[4] == "-" ? std::string() : a[4]));
    if (command == "regdelete" && need(1)) {
        // Removes the key with everything below it. The system's code is passed on, so deleting a
        // key that is not there gives 2 in an answer that is still ok.
        const LONG result = RegDeleteTreeW(HKEY_CURRENT_USER, TextArg(a[1]).c_str());
        return Ok(Object().Add("result", Number(result)));
    }
    if (command == "gdi")
        return GdiObjects();
    if (command == "exit" && need(1))
        return ExitState(static_cast<DWORD>(NumberArg(a[1])));
    if (command == "kill") {
        if (!g_process)
            return Error("not started");
        // Termination finishes only after the call returns, so up to 10 seconds are spent waiting
        // for it. If the program had already ended, its own exit code is reported instead of 255.
        TerminateProcess(g_process, 255);
        return ExitState(10000);
    }
    return Error("unknown request: " + command);
}

} // namespace

int main()
{
    // Input uses only cin and output only stdout, so the two libraries never share a stream and
    // need no synchronising.
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> args;
        std::string word;
        while (words >> word)
            args.push_back(word);
        // A blank line gets no answer, so the runner must not wait for one; the same holds for
        // quit.
        if (args.empty())
            continue;
        if (args[0] == "quit")
            break;
        const std::string answer = Serve(args);
        std::fwrite(answer.data(), 1, answer.size(), stdout);
        std::fputc('\n', stdout);
        // Output to a pipe is buffered in full, and without the flush the runner would wait for an
        // answer that is still in the buffer.
        std::fflush(stdout);
    }
    // Reached after quit or at the end of the input. Closing the handle does not end the program;
    // that takes a kill request.
    if (g_process)
        CloseHandle(g_process);
    return 0;
}
