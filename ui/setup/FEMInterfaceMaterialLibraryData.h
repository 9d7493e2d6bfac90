#pragma once

#include "FEMInterfaceMaterialData.h"
#include "OrvCore.h"
#include "PellwickExport.h"

#include <vector>

// The material library shared by all projects: its file name and the materials it
// owns. The library file holds a count and the materials as archived objects.
class PELLWICK_API CFEMInterfaceMaterialLibraryData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceMaterialLibraryData)

public:
    // Results of loading and saving the library file.
    enum
    {
        LibraryDone = 0,
        LibraryNoFileName = 1,
        LibraryNotOpened = 2,
        LibraryDamaged = 3,
        LibraryNotWritten = 4
    };

    CFEMInterfaceMaterialLibraryData();
    CFEMInterfaceMaterialLibraryData(const CFEMInterfaceMaterialLibraryData& other);
    explicit CFEMInterfaceMaterialLibraryData(const CFEMInterfaceMaterialLibraryData* other);
    ~CFEMInterfaceMaterialLibraryData() override;
    CFEMInterfaceMaterialLibraryData& operator=(const CFEMInterfaceMaterialLibraryData& other);

    void SetLibraryFileName(CString strFileName);
    // Reads the whole file first; the materials are replaced only when all of it was read.
    int LoadLibraryData();
    // Writes a temporary file beside the library and puts it in the library's place.
    int SaveLibraryData();
    void ClearData();
    void Serialize(CArchive& ar) override;

    CString m_strFileName;
    std::vector<CFEMInterfaceMaterialData*> m_MaterialData;

private:
    void CopyFrom(const CFEMInterfaceMaterialLibraryData& other);
};
