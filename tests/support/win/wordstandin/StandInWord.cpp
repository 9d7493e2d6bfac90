#include "StandInWord.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

typedef StandInObject O;

// One member of one object kind. access: g get, p put, b get and put, m method.
// sig: the argument types in order (put: the value): h short, l long, f float,
// b Boolean, s text, d a stand-in object, m missing.
struct Member
{
    O::Kind kind;
    DISPID id;
    char access;
    const char* name;
    const char* sig;
};

// Each pair of kind and id occurs once, so the search in Invoke has at most one match. The length
// of a signature is the exact argument count: SaveAs has sixteen letters and refuses fifteen
// arguments. A new row also needs its own branch in Handle, where the last else or default of a
// kind takes whatever id is left; an unhandled InlineShapes id would run as AddPicture.
const Member kMembers[] = {
    {O::Application, 23, 'p', "Visible", "b"},
    {O::Application, 6, 'g', "Documents", ""},
    {O::Application, 3, 'g', "ActiveDocument", ""},
    {O::Application, 5, 'g', "Selection", ""},
    {O::Application, 1105, 'm', "Quit", "hmm"},
    {O::Documents, 14, 'm', "Add", "mmmm"},
    {O::Documents, 0, 'm', "Item", "l"},
    {O::Document, 113, 'm', "Activate", ""},
    {O::Document, 6, 'g', "Tables", ""},
    {O::Document, 376, 'm', "SaveAs", "shhshshhhhhhhhhh"},
    {O::Selection, 173, 'm', "GoTo", "hhmm"},
    {O::Selection, 507, 'm', "TypeText", "s"},
    {O::Selection, 512, 'm', "TypeParagraph", ""},
    {O::Selection, 602, 'm', "BoldRun", ""},
    {O::Selection, 59, 'g', "Paragraphs", ""},
    {O::Selection, 1102, 'g', "ParagraphFormat", ""},
    {O::Selection, 1101, 'g', "PageSetup", ""},
    {O::Selection, 58, 'g', "Sections", ""},
    {O::Selection, 400, 'g', "Range", ""},
    {O::Selection, 411, 'g', "InlineShapes", ""},
    {O::Sections, 2, 'g', "Count", ""},
    {O::Sections, 0, 'm', "Item", "l"},
    {O::Section, 121, 'g', "Headers", ""},
    {O::Section, 122, 'g', "Footers", ""},
    {O::HeadersFooters, 1, 'g', "Count", ""},
    {O::HeadersFooters, 0, 'm', "Item", "l"},
    {O::HeaderFooter, 0, 'g', "Range", ""},
    {O::HeaderFooter, 5, 'g', "PageNumbers", ""},
    {O::PageNumbers, 101, 'm', "Add", "lh"},
    {O::Range, 121, 'm', "Paste", ""},
    {O::Range, 104, 'm', "InsertAfter", "s"},
    {O::Range, 57, 'g', "Cells", ""},
    {O::Range, 59, 'g', "Paragraphs", ""},
    {O::Range, 319, 'g', "InlineShapes", ""},
    {O::Paragraphs, 101, 'p', "Alignment", "l"},
    {O::Paragraphs, 106, 'p', "RightIndent", "f"},
    {O::Paragraphs, 107, 'p', "LeftIndent", "f"},
    {O::Paragraphs, 108, 'p', "FirstLineIndent", "f"},
    {O::Paragraphs, 110, 'p', "LineSpacingRule", "l"},
    {O::ParagraphFormat, 101, 'p', "Alignment", "l"},
    {O::ParagraphFormat, 106, 'p', "RightIndent", "f"},
    {O::ParagraphFormat, 107, 'p', "LeftIndent", "f"},
    {O::ParagraphFormat, 108, 'p', "FirstLineIndent", "f"},
    {O::ParagraphFormat, 110, 'p', "LineSpacingRule", "l"},
    {O::Tables, 200, 'm', "Add", "dllll"},
    {O::Table, 0, 'g', "Range", ""},
    {O::Table, 100, 'g', "Columns", ""},
    {O::Table, 101, 'g', "Rows", ""},
    {O::Table, 1100, 'g', "Borders", ""},
    {O::Table, 17, 'm', "Cell", "ll"},
    {O::Table, 111, 'p', "PreferredWidth", "f"},
    {O::Table, 112, 'p', "PreferredWidthType", "l"},
    {O::Rows, 100, 'm', "Add", "m"},
    {O::Rows, 0, 'm', "Item", "l"},
    {O::Row, 100, 'g', "Cells", ""},
    {O::Cells, 1104, 'p', "VerticalAlignment", "l"},
    {O::Cells, 101, 'g', "Shading", ""},
    {O::Shading, 5, 'p', "BackgroundPatternColor", "l"},
    {O::Borders, 6, 'p', "InsideLineStyle", "l"},
    {O::Borders, 7, 'p', "OutsideLineStyle", "l"},
    {O::Cell, 0, 'g', "Range", ""},
    {O::PageSetup, 102, 'g', "LeftMargin", ""},
    {O::PageSetup, 103, 'g', "RightMargin", ""},
    {O::PageSetup, 105, 'g', "PageWidth", ""},
    {O::InlineShapes, 1, 'g', "Count", ""},
    {O::InlineShapes, 0, 'm', "Item", "l"},
    {O::InlineShapes, 100, 'm', "AddPicture", "shhm"},
    {O::InlineShape, 8, 'b', "Height", "f"},
    {O::InlineShape, 9, 'b', "Width", "f"},
};

// The page of the stand-in: A4 with 70 pt margins.
const float kPageWidth = 595.0f, kLeftMargin = 70.0f, kRightMargin = 70.0f;

// Converts to the ANSI code page in two passes, first for the length and then for the text. The
// BSTR's own length is passed, so no terminator is counted and embedded zeros survive. Null and
// empty text both give an empty string.
std::string Narrow(BSTR text)
{
    if (!text)
        return std::string();
    const int length = ::WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(::SysStringLen(text)), nullptr, 0,
                                             nullptr, nullptr);
    std::string result(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        ::WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(::SysStringLen(text)), &result[0], length, nullptr,
                              nullptr);
    return result;
}

// Writes a value for the log with its variant type, so that a short 1 and a long 1 look different.
// An omitted optional argument arrives as VT_ERROR with DISP_E_PARAMNOTFOUND and reads "missing".
std::string Describe(const VARIANT& v)
{
    char text[64];
    switch (v.vt)
    {
    case VT_I2: return "short " + std::to_string(v.iVal);
    case VT_I4: return "long " + std::to_string(v.lVal);
    case VT_R4: std::snprintf(text, sizeof text, "float %g", static_cast<double>(v.fltVal)); return text;
    case VT_R8: std::snprintf(text, sizeof text, "double %g", v.dblVal); return text;
    case VT_BOOL: return v.boolVal ? "bool true" : "bool false";
    case VT_BSTR: return "\"" + Narrow(v.bstrVal) + "\"";
    case VT_ERROR: return v.scode == DISP_E_PARAMNOTFOUND ? "missing" : "error";
    case VT_DISPATCH:
        if (StandInObject* o = StandInObject::FromDispatch(v.pdispVal))
            return StandInObject::KindName(o->m_kind);
        return "dispatch";
    default: std::snprintf(text, sizeof text, "vt %u", v.vt); return text;
    }
}

bool Matches(char type, const VARIANT& v)
{
    switch (type)
    {
    case 'h': return v.vt == VT_I2;
    case 'l': return v.vt == VT_I4;
    case 'f': return v.vt == VT_R4;
    case 'b': return v.vt == VT_BOOL;
    case 's': return v.vt == VT_BSTR;
    case 'd': return v.vt == VT_DISPATCH && StandInObject::FromDispatch(v.pdispVal);
    case 'm': return v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND;
    default: return false;
    }
}

// Takes over the caller's reference to the object. It passes to the result, or is released here
// when the caller wants no result; otherwise the object would stay in the live count.
void Return(VARIANT* result, StandInObject* object)
{
    if (!result)
    {
        object->Release();
        return;
    }
    result->vt = VT_DISPATCH;
    result->pdispVal = object;
}

// The overloads for long and float make a plain int argument ambiguous, so callers pass 1L or cast
// to long.
void Return(VARIANT* result, long value)
{
    if (result)
    {
        result->vt = VT_I4;
        result->lVal = value;
    }
}

void Return(VARIANT* result, float value)
{
    if (result)
    {
        result->vt = VT_R4;
        result->fltVal = value;
    }
}

// The bitmap on the clipboard as "WxH hash": its pixels in 24-bit rows.
std::string ClipboardBitmap()
{
    if (!::OpenClipboard(nullptr))
        return std::string();
    std::string what;
    // The clipboard owns this handle. It is not deleted here, and it is used only before the
    // clipboard is closed.
    HBITMAP bitmap = static_cast<HBITMAP>(::GetClipboardData(CF_BITMAP));
    BITMAP info = {};
    if (bitmap && ::GetObject(bitmap, sizeof info, &info))
    {
        BITMAPINFO header = {};
        header.bmiHeader.biSize = sizeof header.bmiHeader;
        header.bmiHeader.biWidth = info.bmWidth;
        // A positive height asks for the rows from bottom to top, which fixes the order in which
        // the bytes are hashed.
        header.bmiHeader.biHeight = info.bmHeight;
        header.bmiHeader.biPlanes = 1;
        header.bmiHeader.biBitCount = 24;
        // Rows of a DIB are padded to four bytes: 5 pixels take 15 bytes and a stride of 16. A
        // smaller buffer would be overrun by GetDIBits.
        const int stride = ((info.bmWidth * 3 + 3) / 4) * 4;
        std::vector<unsigned char> bits(static_cast<size_t>(stride) * static_cast<size_t>(info.bmHeight));
        HDC dc = ::GetDC(nullptr);
        ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(info.bmHeight), bits.data(), &header, DIB_RGB_COLORS);
        ::ReleaseDC(nullptr, dc);
        unsigned hash = 2166136261u;
        for (unsigned char b : bits)
            hash = (hash ^ b) * 16777619u;
        char text[64];
        std::snprintf(text, sizeof text, "%ldx%ld hash %08x", static_cast<long>(info.bmWidth),
                      static_cast<long>(info.bmHeight), hash);
        what = text;
    }
    ::CloseClipboard();
    // Still empty when the clipboard holds no bitmap; Paste turns that into an exception.
    return what;
}

} // namespace

// Built on first use and shared by every object and factory in the process, so tests must call
// Reset between them to start from a known state.
StandInWord& StandInWord::Instance()
{
    static StandInWord word;
    return word;
}

StandInWord::StandInWord()
    : m_fault(noFault), m_failAt(0), m_calls(0), m_started(false), m_hasDocument(false), m_quit(false),
      m_visible(true)
{
}

// Clears everything, including the log, the call count and the fault. The count starts at 0, so n
// is counted from the first call after this.
void StandInWord::Reset(int fault, int n)
{
    m_log.clear();
    m_document = StandInDocument();
    m_fault = fault;
    m_failAt = n;
    m_calls = 0;
    m_started = m_hasDocument = m_quit = false;
    m_visible = true;
}

// Begins a new Word but keeps the log, the call count and the fault, so a fault set by Reset
// before the application is created still applies to it. The caller owns the returned reference.
StandInObject* StandInWord::Start()
{
    m_log.push_back("start Word.Application");
    m_document = StandInDocument();
    m_started = true;
    m_hasDocument = m_quit = false;
    m_visible = true;
    return new StandInObject(O::Application);
}

std::string StandInWord::Log() const
{
    std::string text;
    for (const std::string& line : m_log)
        text += line + "\n";
    return text;
}

// Logs the failure and fills the exception record the way a dispatch server does. The caller of
// Invoke must free the two strings. The text is widened character by character, which suits the
// plain ASCII messages used here.
HRESULT StandInWord::Raise(EXCEPINFO* info, const std::string& text)
{
    m_log.push_back("  raised: " + text);
    if (info)
    {
        // Zeroes the fields not set below, among them the deferred fill-in pointer, which a caller
        // would otherwise call.
        std::memset(info, 0, sizeof *info);
        const std::wstring wide(text.begin(), text.end());
        info->bstrSource = ::SysAllocString(L"Word stand-in");
        info->bstrDescription = ::SysAllocString(wide.c_str());
        info->scode = E_FAIL;
    }
    return DISP_E_EXCEPTION;
}

HRESULT StandInWord::Invoke(StandInObject& object, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                            EXCEPINFO* info, UINT* argError)
{
    // Counts every call, including those refused below, so n in failAtCall refers to all dispatch
    // calls since Reset.
    ++m_calls;
    const char* kind = StandInObject::KindName(object.m_kind);
    const Member* member = nullptr;
    for (const Member& m : kMembers)
        if (m.kind == object.m_kind && m.id == id)
            member = &m;
    // With this fault SaveAs is treated as an unknown id, so the caller sees DISP_E_MEMBERNOTFOUND
    // and the log shows "Document.#376: member not found".
    if (member && member->kind == O::Document && member->id == 376 && m_fault == noSaveAs16)
        member = nullptr;
    if (!member)
    {
        m_log.push_back(std::string(kind) + ".#" + std::to_string(id) + ": member not found");
        return DISP_E_MEMBERNOTFOUND;
    }
    // The arguments in the member's order; a by-reference variant counts as its value.
    std::vector<VARIANT> args;
    const UINT count = params ? params->cArgs : 0;
    // DISPPARAMS holds the arguments last to first. For Cell(2, 3) rgvarg is 3, 2, and this loop
    // makes args 2, 3.
    for (UINT i = count; i-- > 0;)
    {
        const VARIANT& v = params->rgvarg[i];
        // A shallow copy: strings and objects still belong to the caller, so args must not be
        // cleared or kept after the call.
        args.push_back(v.vt == (VT_VARIANT | VT_BYREF) && v.pvarVal ? *v.pvarVal : v);
    }
    // Gives lines such as "Table.Cell(long 2, long 3)" and "Application.Visible = bool true".
    std::string line = std::string(kind) + "." + member->name;
    if (member->access == 'm')
    {
        line += "(";
        for (size_t i = 0; i < args.size(); ++i)
            line += (i ? ", " : "") + Describe(args[i]);
        line += ")";
    }
    else if ((flags & DISPATCH_PROPERTYPUT) && !args.empty())
        line += " = " + Describe(args.back());
    // Logged before the checks, so a refused call appears too, with the reason indented on the
    // next line.
    m_log.push_back(line);
    // Quit does not destroy the objects a client still holds; their calls are refused here until
    // Start or Reset clears the flag.
    if (m_quit)
    {
        m_log.push_back("  refused: Word has quit");
        return RPC_E_DISCONNECTED;
    }
    // Fires on one call only, since the count moves past n. If that call has an unknown member or
    // comes after Quit, it has returned already and nothing raises.
    if (m_fault == failAtCall && m_calls == m_failAt)
        return Raise(info, "Stand-in failure at call " + std::to_string(m_calls));
    // The kind of access must be the member's.
    const bool put = (flags & DISPATCH_PROPERTYPUT) != 0;
    // A method needs the method flag, though the get flag may be set as well. A read-only property
    // refuses a put, a write-only one refuses anything else, and 'b' takes either.
    const bool accessOk = member->access == 'm'   ? (flags & DISPATCH_METHOD) != 0
                          : member->access == 'g' ? (flags & DISPATCH_PROPERTYGET) != 0 && !put
                          : member->access == 'p' ? put
                                                  : (put || (flags & DISPATCH_PROPERTYGET));
    if (!accessOk)
    {
        m_log.push_back("  refused: wrong kind of access");
        return DISP_E_MEMBERNOTFOUND;
    }
    // Automation marks the new value of a property put with the named argument DISPID_PROPERTYPUT;
    // a put without it is malformed.
    if (put && (params->cNamedArgs != 1 || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT))
    {
        m_log.push_back("  refused: put without its named argument");
        return DISP_E_PARAMNOTOPTIONAL;
    }
    // Reading a 'b' property takes no argument although its signature names the value's type.
    // Handle later tells get from put by whether args is empty.
    const std::string sig = put || member->access != 'b' ? member->sig : "";
    if (args.size() != sig.size())
    {
        m_log.push_back("  refused: " + std::to_string(args.size()) + " arguments");
        return DISP_E_BADPARAMCOUNT;
    }
    for (size_t i = 0; i < sig.size(); ++i)
        if (!Matches(sig[i], args[i]))
        {
            m_log.push_back("  refused: type of argument " + std::to_string(i + 1));
            // The caller expects an index into rgvarg, which runs backwards: with five arguments,
            // a wrong first one is reported as 4.
            if (argError)
                *argError = static_cast<UINT>(args.size() - 1 - i);
            return DISP_E_TYPEMISMATCH;
        }
    // Set to empty before Handle, so members that return nothing leave a valid result and Return
    // only has to fill in the value.
    if (result)
        ::VariantInit(result);
    return Handle(object, id, args, result, info);
}

// Finds the paragraph an object refers to. Footers, whole tables and rows have none and give null,
// which callers must test unless the target rules it out. The pointer leads into the document's
// vectors, so it must not be kept across a call that adds paragraphs, tables or rows.
StandInParagraph* StandInWord::ParagraphOf(const StandInObject& object)
{
    switch (object.m_target)
    {
    case O::inSelection: return &m_document.Current();
    case O::inHeader: return &m_document.m_header;
    case O::inCell:
        return &m_document.m_tables[static_cast<size_t>(object.m_table)]
                    .rows[static_cast<size_t>(object.m_row)][static_cast<size_t>(object.m_column)]
                    .content;
    default: return nullptr;
    }
}

// Carries out a checked call. The number and types of args match the member's signature, so the
// fields are read directly; values are still checked here, and a bad one becomes an exception
// through Raise. Activate has nothing to do and just succeeds.
HRESULT StandInWord::Handle(StandInObject& object, DISPID id, const std::vector<VARIANT>& args, VARIANT* result,
                            EXCEPINFO* info)
{
    StandInDocument& doc = m_document;
    const int t = object.m_table, r = object.m_row, c = object.m_column;
    switch (object.m_kind)
    {
    case O::Application:
        if (id == 23)
            m_visible = args[0].boolVal != VARIANT_FALSE;
        else if (id == 6)
            Return(result, new O(O::Documents));
        else if (id == 3)
        {
            // Word can run without a document, so the active one exists only after Documents.Add.
            if (!m_hasDocument)
                return Raise(info, "No document is open");
            Return(result, new O(O::Document));
        }
        else if (id == 5)
            Return(result, new O(O::Selection));
        else if (id == 1105)
        {
            m_quit = true;
            m_log.push_back("  Word has quit");
        }
        return S_OK;
    case O::Documents:
        if (id == 14)
        {
            // All objects work on the one m_document, so a second Add is refused instead of mixing
            // two documents.
            if (m_hasDocument)
                return Raise(info, "The stand-in holds one document");
            m_hasDocument = true;
            Return(result, new O(O::Document));
        }
        else if (args[0].lVal != 1 || !m_hasDocument)
            return Raise(info, "The requested member of the collection does not exist");
        else
            Return(result, new O(O::Document));
        return S_OK;
    case O::Document:
        if (id == 6)
            Return(result, new O(O::Tables));
        else if (id == 376)
        {
            // Saves the text dump in place of a Word file, so a test can read the result from the
            // path it gave. The other fifteen arguments are checked for type and otherwise
            // ignored.
            const std::string text = doc.Dump();
            HANDLE file = ::CreateFileW(args[0].bstrVal, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
            DWORD written = 0;
            // A short write counts as a failure, and the file is closed in either case before the
            // exception is raised.
            const BOOL ok = file != INVALID_HANDLE_VALUE &&
                            ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                            written == text.size();
            if (file != INVALID_HANDLE_VALUE)
                ::CloseHandle(file);
            if (!ok)
                return Raise(info, "The document could not be saved");
        }
        return S_OK;
    case O::Selection:
        switch (id)
        {
        case 173:
            // The selection is always at the end of the body, so the one accepted move needs no
            // work; any other is refused rather than ignored.
            if (args[0].iVal != 3 || args[1].iVal != -1)
                return Raise(info, "The stand-in goes to the last line only");
            return S_OK;
        case 507: doc.TypeText(Narrow(args[0].bstrVal)); return S_OK;
        case 512: doc.TypeParagraph(); return S_OK;
        case 602: doc.ToggleBold(); return S_OK;
        case 59: Return(result, new O(O::Paragraphs)); return S_OK;
        case 1102: Return(result, new O(O::ParagraphFormat)); return S_OK;
        case 1101: Return(result, new O(O::PageSetup)); return S_OK;
        case 58: Return(result, new O(O::Sections)); return S_OK;
        case 400: Return(result, new O(O::Range)); return S_OK;
        default: Return(result, new O(O::InlineShapes)); return S_OK;
        }
    case O::Sections:
        if (id == 2)
            Return(result, 1L);
        else if (args[0].lVal != 1)
            return Raise(info, "The requested member of the collection does not exist");
        else
            Return(result, new O(O::Section));
        return S_OK;
    // From here on the target tells header from footer; HeaderFooter, Range and Paragraphs hand it
    // on.
    case O::Section: Return(result, new O(O::HeadersFooters, id == 121 ? O::inHeader : O::inFooter)); return S_OK;
    case O::HeadersFooters:
        if (id == 1)
            Return(result, 3L);
        else if (args[0].lVal < 1 || args[0].lVal > 3)
            return Raise(info, "The requested member of the collection does not exist");
        else if (args[0].lVal != 1)
            return Raise(info, "The stand-in has the primary header and footer only");
        else
            Return(result, new O(O::HeaderFooter, object.m_target));
        return S_OK;
    case O::HeaderFooter:
        if (id == 0)
            Return(result, new O(O::Range, object.m_target));
        else
            Return(result, new O(O::PageNumbers, object.m_target));
        return S_OK;
    case O::PageNumbers:
        // Replaces any earlier setting, so the dump shows the last call: Add(1, 0) gives "align 1
        // first page 0".
        doc.m_pageNumbers = "align " + std::to_string(args[0].lVal) + " first page " + std::to_string(args[1].iVal);
        return S_OK;
    case O::Range:
        switch (id)
        {
        case 121:
        {
            StandInParagraph* p = ParagraphOf(object);
            const std::string bitmap = ClipboardBitmap();
            // A footer or a whole table has no paragraph to paste into and fails like an empty
            // clipboard.
            if (!p || bitmap.empty())
                return Raise(info, "Nothing to paste");
            StandInItem item;
            item.kind = StandInItem::bitmap;
            item.text = bitmap;
            p->items.push_back(item);
            return S_OK;
        }
        case 104:
        {
            StandInParagraph* p = object.m_target == O::inCell ? ParagraphOf(object) : nullptr;
            if (!p)
                return Raise(info, "The stand-in inserts text into cells only");
            // Makes a new run each time and never a bold one, unlike TypeText, which joins runs
            // and follows the bold setting.
            StandInItem item;
            item.text = Narrow(args[0].bstrVal);
            p->items.push_back(item);
            return S_OK;
        }
        case 57:
            // Cells made here have no row, so a later put reaches every row of the table.
            if (object.m_target != O::inTable)
                return Raise(info, "The stand-in has cells of tables only");
            Return(result, new O(O::Cells, O::inTable, t));
            return S_OK;
        case 59: Return(result, new O(O::Paragraphs, object.m_target, t, r, c)); return S_OK;
        default:
            if (object.m_target != O::inSelection && object.m_target != O::inCell)
                return Raise(info, "No inline shapes here");
            Return(result, new O(O::InlineShapes, object.m_target, t, r, c));
            return S_OK;
        }
    case O::Paragraphs:
    case O::ParagraphFormat:
    {
        // Collects every format the put applies to. For a table that is each cell's paragraph, six
        // for two rows of three; otherwise it is the one paragraph of the target. A footer gives
        // none, and the put succeeds without effect.
        std::vector<StandInFormat*> formats;
        if (object.m_target == O::inTable)
        {
            for (auto& row : doc.m_tables[static_cast<size_t>(t)].rows)
                for (StandInCell& cell : row)
                    formats.push_back(&cell.content.format);
        }
        else if (StandInParagraph* p = ParagraphOf(object))
            formats.push_back(&p->format);
        for (StandInFormat* f : formats)
        {
            switch (id)
            {
            case 101: f->alignment = args[0].lVal; break;
            case 106: f->rightIndent = args[0].fltVal; break;
            case 107: f->leftIndent = args[0].fltVal; break;
            case 108: f->firstLineIndent = args[0].fltVal; break;
            default: f->lineSpacingRule = args[0].lVal; break;
            }
        }
        return S_OK;
    }
    case O::Tables:
    {
        StandInObject* range = StandInObject::FromDispatch(args[0].pdispVal);
        // AddTable always inserts at the end of the body, so a range elsewhere would put the table
        // in the wrong place.
        if (range->m_kind != O::Range || range->m_target != O::inSelection)
            return Raise(info, "The stand-in adds tables at the selection only");
        // Checked before AddTable casts the counts to size_t, where a negative number would become
        // a huge size.
        if (args[1].lVal < 1 || args[2].lVal < 1 || args[2].lVal > 63)
            return Raise(info, "The number must be between 1 and 63");
        // The index that AddTable returns is what ties the new object to its table; tables are
        // only appended, so it stays valid while the document lasts.
        Return(result, new O(O::Table, O::inTable, doc.AddTable(args[1].lVal, args[2].lVal, args[3].lVal, args[4].lVal)));
        return S_OK;
    }
    case O::Table:
    {
        StandInTable& table = doc.m_tables[static_cast<size_t>(t)];
        switch (id)
        {
        case 0: Return(result, new O(O::Range, O::inTable, t)); return S_OK;
        case 100: Return(result, new O(O::Columns, O::inTable, t)); return S_OK;
        case 101: Return(result, new O(O::Rows, O::inTable, t)); return S_OK;
        case 1100: Return(result, new O(O::Borders, O::inTable, t)); return S_OK;
        case 17:
            // Callers count from 1 and the objects from 0: Cell(2, 3) becomes row 1, column 2.
            // ParagraphOf indexes the vectors without a check, so the range must be settled here.
            if (args[0].lVal < 1 || args[0].lVal > static_cast<long>(table.rows.size()) || args[1].lVal < 1 ||
                args[1].lVal > table.columns)
                return Raise(info, "The requested member of the collection does not exist");
            Return(result, new O(O::Cell, O::inCell, t, args[0].lVal - 1, args[1].lVal - 1));
            return S_OK;
        case 111: table.preferredWidth = args[0].fltVal; return S_OK;
        default: table.preferredWidthType = args[0].lVal; return S_OK;
        }
    }
    case O::Rows:
    {
        StandInTable& table = doc.m_tables[static_cast<size_t>(t)];
        if (id == 100)
        {
            // A new row gets exactly table.columns cells; the check in Table.Cell relies on all
            // rows having that many.
            table.rows.push_back(std::vector<StandInCell>(static_cast<size_t>(table.columns)));
            // A new row takes the formats of the last one.
            if (table.rows.size() > 1)
                for (size_t i = 0; i < table.rows.back().size(); ++i)
                {
                    // The row before the new one is at size() - 2. Only the paragraph format and
                    // the vertical alignment are copied; the new cells start empty, with automatic
                    // shading.
                    table.rows.back()[i].content.format = table.rows[table.rows.size() - 2][i].content.format;
                    table.rows.back()[i].verticalAlignment = table.rows[table.rows.size() - 2][i].verticalAlignment;
                }
            Return(result, new O(O::Row, O::inRow, t, static_cast<int>(table.rows.size()) - 1));
        }
        else if (args[0].lVal < 1 || args[0].lVal > static_cast<long>(table.rows.size()))
            return Raise(info, "The requested member of the collection does not exist");
        else
            Return(result, new O(O::Row, O::inRow, t, args[0].lVal - 1));
        return S_OK;
    }
    // Keeps the row index, so that a put on these cells changes this row alone.
    case O::Row: Return(result, new O(O::Cells, O::inRow, t, r)); return S_OK;
    case O::Cells:
    case O::Shading:
    {
        // The id alone does not decide: Shading runs through the same code and must go on to the
        // assignment below.
        if (id == 101 && object.m_kind == O::Cells)
        {
            Return(result, new O(O::Shading, object.m_target, t, r));
            return S_OK;
        }
        StandInTable& table = doc.m_tables[static_cast<size_t>(t)];
        for (size_t row = 0; row < table.rows.size(); ++row)
            if (object.m_target == O::inTable || static_cast<int>(row) == r)
                for (StandInCell& cell : table.rows[row])
                    (object.m_kind == O::Cells ? cell.verticalAlignment : cell.shading) = args[0].lVal;
        return S_OK;
    }
    case O::Borders:
        (id == 6 ? doc.m_tables[static_cast<size_t>(t)].insideLineStyle
                 : doc.m_tables[static_cast<size_t>(t)].outsideLineStyle) = args[0].lVal;
        return S_OK;
    case O::Cell: Return(result, new O(O::Range, O::inCell, t, r, c)); return S_OK;
    case O::PageSetup: Return(result, id == 102 ? kLeftMargin : id == 103 ? kRightMargin : kPageWidth); return S_OK;
    case O::InlineShapes:
    {
        // The shapes of the selection's paragraph or of a cell, in order.
        StandInParagraph* p = ParagraphOf(object);
        // InlineShapes objects are made for the selection or a cell only, so ParagraphOf has
        // returned a paragraph and p is not null.
        std::vector<int> shapes;
        for (const StandInItem& item : p->items)
            if (item.kind == StandInItem::picture)
                shapes.push_back(item.shape);
        if (id == 1)
            Return(result, static_cast<long>(shapes.size()));
        else if (id == 0)
        {
            if (args[0].lVal < 1 || args[0].lVal > static_cast<long>(shapes.size()))
                return Raise(info, "The requested member of the collection does not exist");
            // Turns a position within the paragraph into an index into m_shapes. If the
            // paragraph's pictures are shapes 0 and 4, Item(2) refers to shape 4, carried in the
            // object's table field.
            Return(result, new O(O::InlineShape, object.m_target, shapes[static_cast<size_t>(args[0].lVal - 1)]));
        }
        else
        {
            if (!doc.AddPicture(args[0].bstrVal, *p))
                return Raise(info, "The picture file could not be read");
            // AddPicture has just appended the shape, so it is the last one.
            Return(result, new O(O::InlineShape, object.m_target, static_cast<int>(doc.m_shapes.size()) - 1));
        }
        return S_OK;
    }
    case O::InlineShape:
    {
        StandInShape& shape = doc.m_shapes[static_cast<size_t>(t)];
        // A reference, so a put changes the stored shape and shows up in the dump. Width and
        // height are independent: setting one does not scale the other.
        float& value = id == 8 ? shape.height : shape.width;
        if (args.empty())
            Return(result, value);
        else
            value = args[0].fltVal;
        return S_OK;
    }
    // Columns ends up here, but it has no row in kMembers, so Invoke refuses its calls first.
    default: return S_OK;
    }
}
