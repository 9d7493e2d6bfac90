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
    // Reads the whole file first; the materials are replaced only when all of it was read
    // and every material is one the material dialog accepts (a name that is not empty,
    // holds no zero character and no other material of the file has; eps and mu at least
    // 1, sigma not negative, lambda finite). A file with any other material is refused
    // whole (LibraryDamaged) and GetRefusedMaterial names that material.
    int LoadLibraryData();
    // After a refused load: the 1-based position of the material that was not accepted and
    // its name up to a zero character; 0 and empty after any other result.
    int GetRefusedMaterial() const { return m_nRefusedMaterial; }
    CString GetRefusedName() const { return m_strRefusedName; }
    // Whether the material dialog accepts the material's name and values (names aside from
    // the check against the other materials).
    static bool IsAcceptedMaterial(const CFEMInterfaceMaterialData& material);
    // Writes a temporary file beside the library and puts it in the library's place.
    int SaveLibraryData();
    void ClearData();
    void Serialize(CArchive& ar) override;

    CString m_strFileName;
    std::vector<CFEMInterfaceMaterialData*> m_MaterialData;

private:
    void CopyFrom(const CFEMInterfaceMaterialLibraryData& other);

    int m_nRefusedMaterial = 0;
    CString m_strRefusedName;
};
