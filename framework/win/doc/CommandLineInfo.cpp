/*
 * Turns the words of a command line into a start-up request. ParseParam takes them one at a time:
 * flags choose the shell command or the run switches, other words fill the file name and then the
 * print-to fields. The call made with bLast settles what the words add up to, so the members are
 * final only after it. Flags and words share m_nShellCommand, which makes their order matter.
 * SplitCommandLine stands apart: it is static, keeps no state and only cuts a raw line into words.
 */
#include "doc/CommandLineInfo.h"

CCommandLineInfo::CCommandLineInfo()
    : m_bShowSplash(TRUE), m_bRunEmbedded(FALSE), m_bRunAutomated(FALSE), m_nShellCommand(FileNew)
{
}

CCommandLineInfo::~CCommandLineInfo()
{
}

void CCommandLineInfo::ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL bLast)
{
    if (bFlag)
        ParseParamFlag(pszParam);
    else
        ParseParamNotFlag(pszParam);
    ParseLast(bLast);
}

void CCommandLineInfo::ParseParamFlag(LPCSTR pszParam)
{
    // The compare ignores case. A later command flag replaces an earlier one, and an unknown flag
    // changes nothing.
    const CString flag(pszParam);
    if (flag.CompareNoCase("pt") == 0)
        m_nShellCommand = FilePrintTo;
    else if (flag.CompareNoCase("p") == 0)
        m_nShellCommand = FilePrint;
    else if (flag.CompareNoCase("dde") == 0)
        m_nShellCommand = FileDDE;
    else if (flag.CompareNoCase("register") == 0 || flag.CompareNoCase("regserver") == 0)
        m_nShellCommand = AppRegister;
    else if (flag.CompareNoCase("unregister") == 0 || flag.CompareNoCase("unregserver") == 0)
        m_nShellCommand = AppUnregister;
    else if (flag.CompareNoCase("embedding") == 0)
    {
        m_bShowSplash = FALSE;
        m_bRunEmbedded = TRUE;
    }
    else if (flag.CompareNoCase("automation") == 0)
    {
        m_bShowSplash = FALSE;
        m_bRunAutomated = TRUE;
    }
    else if (flag.CompareNoCase("nologo") == 0)
        m_bShowSplash = FALSE;
}

// Printer, driver and port are taken only when the pt flag came before them: "/pt a.txt P D L"
// fills all four fields, while "a.txt P /pt" drops P. Words beyond the free fields are dropped
// too.
void CCommandLineInfo::ParseParamNotFlag(LPCSTR pszParam)
{
    // The file first; a print-to then names printer, driver and port.
    if (m_strFileName.IsEmpty())
        m_strFileName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
        m_strDriverName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
        m_strPortName = pszParam;
}

void CCommandLineInfo::ParseLast(BOOL bLast)
{
    // Only the default command turns into an open: "a.txt" alone gives FileOpen, but "/dde a.txt"
    // stays FileDDE.
    if (bLast && m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
    // A print without a file has nothing to print.
    if (bLast && (m_nShellCommand == FilePrint || m_nShellCommand == FilePrintTo) && m_strFileName.IsEmpty())
        m_nShellCommand = FileNew;
}

std::vector<CString> CCommandLineInfo::SplitCommandLine(LPCSTR lpszCommandLine)
{
    std::vector<CString> words;
    if (!lpszCommandLine)
        return words;
    LPCSTR p = lpszCommandLine;
    for (;;)
    {
        while (*p == ' ' || *p == '\t')
            ++p;
        if (!*p)
            break;
        CString word;
        bool quoted = false;
        // Inside quotes a blank belongs to the word; a quote left open runs to the end of the
        // line.
        while (*p && (quoted || (*p != ' ' && *p != '\t')))
        {
            if (*p == '\\')
            {
                int slashes = 0;
                while (*p == '\\')
                {
                    ++slashes;
                    ++p;
                }
                // Before a quote two backslashes count as one. Three and a quote give one
                // backslash and a literal quote; two and a quote give one backslash, and the quote
                // stays at p for the next pass, where it opens or closes a group.
                if (*p == '"')
                {
                    for (int i = 0; i < slashes / 2; ++i)
                        word += '\\';
                    if (slashes % 2)
                    {
                        word += '"';
                        ++p;
                    }
                }
                else
                {
                    for (int i = 0; i < slashes; ++i)
                        word += '\\';
                }
                continue;
            }
            if (*p == '"')
            {
                // Two quotes inside quotes give one.
                if (quoted && p[1] == '"')
                {
                    word += '"';
                    p += 2;
                    continue;
                }
                quoted = !quoted;
                ++p;
                continue;
            }
            word += *p++;
        }
        // Pushed even when empty, so a pair of quotes alone yields an empty word.
        words.push_back(word);
    }
    return words;
}
