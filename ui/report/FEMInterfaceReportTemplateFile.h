#pragma once

#include "PellwickExport.h"
#include "OrvCore.h"

class CFEMInterfaceReportItemList;

// Reading and writing template files. Both raise the framework's file and
// archive exceptions; on any failure the list and the file on disk stay as
// they were.
class PELLWICK_API CFEMInterfaceReportTemplateFile
{
public:
    // Reads the whole file into a list of its own first; the target's
    // properties and window binding stay.
    static void Load(LPCTSTR lpszPathName, CFEMInterfaceReportItemList* pList);
    // Writes a temporary file of its own beside the target, then puts it in the
    // target's place; on failure the temporary file is gone and the target unchanged.
    static void Save(LPCTSTR lpszPathName, CFEMInterfaceReportItemList* pList);
};
