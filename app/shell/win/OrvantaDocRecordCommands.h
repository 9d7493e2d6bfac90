#pragma once

#include "OrvWin.h"

class CCmdUI;
class CFEMInterfaceBoundCondData;
class CFEMInterfaceMaterialData;
class CFEMInterfaceMeshSizeData;
class CFEMInterfaceSubdomainData;
class COrvantaDoc;

// The document's record commands: the sheets of the marked boundaries and subdomains,
// the named records of the project tree and the material library.
class COrvantaDocRecordCommands
{
public:
    explicit COrvantaDocRecordCommands(COrvantaDoc& document);

    void EditBoundaryProperties();
    void EditSubdomainProperties();
    void EditBoundaryGroup();
    void EditBoundaryRecord(CFEMInterfaceBoundCondData* pRecord);
    void EditSubdomainRecord(CFEMInterfaceSubdomainData* pRecord);
    void EditMaterialRecord(CFEMInterfaceMaterialData* pMaterial);
    void EditMeshSizeRecord(CFEMInterfaceMeshSizeData* pRecord);
    CFEMInterfaceMaterialData* NewLibraryMaterial();
    CFEMInterfaceMaterialData* NewProjectMaterial();
    void EditMaterialLibrary();
    void LoadMaterialLibrary();
    void OnEditBoundaryGroup();
    void OnUpdateEditBoundaryGroup(CCmdUI* pCmdUI);
    void RenameBoundary(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameSubdomain(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameMaterial(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameMeshSize(LPCSTR lpszOld, LPCSTR lpszNew);

private:
    COrvantaDoc& m_document;
};
