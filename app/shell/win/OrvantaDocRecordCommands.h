#pragma once

#include "OrvCore.h"

class CFEMInterfaceBoundCondData;
class CFEMInterfaceMaterialData;
class CFEMInterfaceMeshSizeData;
class CFEMInterfaceSubdomainData;
class COrvantaDocData;
class COrvantaDocWindowHost;
class IOrvantaCommandState;

// The document's record commands: the sheets of the marked boundaries and subdomains,
// the named records of the project tree and the material library.
class COrvantaDocRecordCommands
{
public:
    COrvantaDocRecordCommands(COrvantaDocData& document, COrvantaDocWindowHost& host);

    // Sheets of the boundaries or subdomains marked in the field view.
    void EditBoundaryProperties();
    void EditSubdomainProperties();
    void EditBoundaryGroup();
    // One named record from the project tree; nothing for null.
    void EditBoundaryRecord(CFEMInterfaceBoundCondData* pRecord);
    void EditSubdomainRecord(CFEMInterfaceSubdomainData* pRecord);
    void EditMaterialRecord(CFEMInterfaceMaterialData* pMaterial);
    void EditMeshSizeRecord(CFEMInterfaceMeshSizeData* pRecord);
    // The new material, or null after Cancel.
    CFEMInterfaceMaterialData* NewLibraryMaterial();
    CFEMInterfaceMaterialData* NewProjectMaterial();
    void EditMaterialLibrary();
    // The library file beside the program, read when the document is made.
    void LoadMaterialLibrary();
    void OnEditBoundaryGroup();
    void OnUpdateEditBoundaryGroup(IOrvantaCommandState& state);
    // Renames the uses of a record (the tree renames the record itself).
    void RenameBoundary(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameSubdomain(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameMaterial(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameMeshSize(LPCSTR lpszOld, LPCSTR lpszNew);

private:
    COrvantaDocData& m_document;
    COrvantaDocWindowHost& m_host;
};
