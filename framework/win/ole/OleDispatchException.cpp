/*
 * Carries a failed automation call as a thrown exception and turns result codes into readable
 * text. AfxThrowOleDispatchException allocates the exception on the heap and throws the pointer,
 * so the catcher has to dispose of it. GetErrorMessage copies out the stored description, while
 * DescribeCode works from a code alone, asking the system first and falling back on KnownText.
 */
#include "OleDispatchException.h"

#include <cstring>

namespace {

// Texts of the codes automation calls give, for systems that have none.
const char* KnownText(SCODE sc)
{
    switch (sc)
    {
    case DISP_E_MEMBERNOTFOUND: return "Member not found.";
    case DISP_E_UNKNOWNNAME: return "Unknown name.";
    case DISP_E_TYPEMISMATCH: return "Type mismatch.";
    case DISP_E_BADPARAMCOUNT: return "Invalid number of parameters.";
    case DISP_E_PARAMNOTFOUND: return "Parameter not found.";
    case DISP_E_PARAMNOTOPTIONAL: return "Parameter not optional.";
    case DISP_E_BADVARTYPE: return "Bad variable type.";
    case DISP_E_OVERFLOW: return "Out of present range.";
    case DISP_E_EXCEPTION: return "Exception occurred.";
    case RPC_E_DISCONNECTED: return "The object invoked has disconnected from its clients.";
    case RPC_E_SERVERFAULT: return "The server threw an exception.";
    case E_POINTER: return "Invalid pointer.";
    case E_FAIL: return "Unspecified error.";
    default: return "Automation error.";
    }
}

} // namespace

IMPLEMENT_DYNAMIC(COleDispatchException, CException)

COleDispatchException::COleDispatchException(SCODE scError, LPCTSTR lpszDescription, LPCTSTR lpszSource)
    : m_scError(scError), m_wCode(0), m_strSource(lpszSource ? lpszSource : ""),
      m_strDescription(lpszDescription ? lpszDescription : "")
{
}

COleDispatchException::~COleDispatchException() = default;

BOOL COleDispatchException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (!lpszError || nMaxError == 0)
        return FALSE;
    UINT length = static_cast<UINT>(m_strDescription.GetLength());
    // nMaxError is at least 1 here, so the subtraction can't wrap. With a 10-character description
    // and nMaxError 5, four characters are copied and the terminator goes to index 4.
    if (length > nMaxError - 1)
        length = nMaxError - 1;
    std::memcpy(lpszError, static_cast<LPCTSTR>(m_strDescription), length);
    lpszError[length] = '\0';
    // An empty description gives FALSE, yet the buffer then holds a valid empty string.
    return length > 0;
}

CString COleDispatchException::DescribeCode(SCODE sc)
{
    char* buffer = nullptr;
    // The system allocates the text and stores its address in buffer, hence the cast and the
    // LocalFree below. Inserts are ignored because no arguments are passed for them.
    const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                              FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, static_cast<DWORD>(sc), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                                          reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
    CString text;
    if (length && buffer)
        text = CString(buffer, static_cast<int>(length));
    if (buffer)
        ::LocalFree(buffer);
    // System messages end with a line break, which would separate the text from the code.
    text.Trim();
    CString code;
    code.Format("0x%08lX", static_cast<unsigned long>(sc));
    // Without a system text, DISP_E_TYPEMISMATCH gives "Type mismatch. (0x80020005)".
    if (text.IsEmpty())
        text = KnownText(sc);
    return text + " (" + code + ")";
}

void AfxThrowOleDispatchException(SCODE sc, LPCTSTR lpszDescription, LPCTSTR lpszSource)
{
    throw new COleDispatchException(sc, lpszDescription, lpszSource);
}
