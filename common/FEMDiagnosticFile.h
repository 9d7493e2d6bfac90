#pragma once

#include "BasaltoExport.h"

#include <ostream>
#include <sstream>
#include <string>

// A diagnostic text file (a log, a dump) collected in memory and written when the
// object goes: to a new file of its own beside the target, then renamed over the
// target, so a file or link of that name is replaced and never followed. A folder
// of the name, or a folder that takes no file, leaves nothing written. Meant for
// the fixed plain names of the diagnostic files, in the current folder.
class BASALTO_API CFEMDiagnosticFile
{
public:
    explicit CFEMDiagnosticFile(const char* fileName);
    // Writes the file unless Write has run.
    ~CFEMDiagnosticFile();
    CFEMDiagnosticFile(const CFEMDiagnosticFile&) = delete;
    CFEMDiagnosticFile& operator=(const CFEMDiagnosticFile&) = delete;

    std::ostream& Stream() { return m_Text; }
    // Puts the text in the target's place once; true when the target was replaced.
    bool Write();

private:
    std::string m_FileName;
    std::ostringstream m_Text;
    bool m_Written = false;
};
