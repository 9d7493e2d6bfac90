#pragma once
#include "app/AfxCore.h"
#include "doc/AfxDocDefs.h"

#include <vector>

// What the command line asks the program to do at start: a new document, open
// or print a file, wait for a DDE command, register or unregister.
class ORVFRAME_API CCommandLineInfo : public CObject
{
public:
    CCommandLineInfo();
    ~CCommandLineInfo() override;

    // One parameter without its leading '/' or '-' when bFlag is set.
    virtual void ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL bLast);

    enum
    {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing = -1
    };

    BOOL m_bShowSplash;
    BOOL m_bRunEmbedded;
    BOOL m_bRunAutomated;
    int m_nShellCommand;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

    // The words of a command line as the C runtime splits them: blanks separate,
    // quotes group, backslashes escape quotes only.
    static std::vector<CString> SplitCommandLine(LPCSTR lpszCommandLine);

protected:
    void ParseParamFlag(LPCSTR pszParam);
    void ParseParamNotFlag(LPCSTR pszParam);
    void ParseLast(BOOL bLast);
};
