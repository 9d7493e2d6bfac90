#pragma once

#include "FEMDXFEntity.h"

#include <vector>

class CFEMDXFBlockTable;

// A block definition: name, base point and its entities, which it owns.
class LINNET_API CFEMDXFBlock : public CFEMDXFEntity
{
public:
    CFEMDXFBlock(std::istream* stream, CFEMDXFBlockTable* table);
    ~CFEMDXFBlock() override;

    // Reads after the BLOCK pair up to and including the word ENDBLK.
    int Read() override;
    int ConvertToFEM(CFEMInputData* model, CFEMDXFPoint offset) override;
    int ConvertToGeometry(CObList* list, CFEMDXFPoint offset) override;
    int GetObjectCount() const override;
    int GetDepth() const override;
    // The entities were accounted for one by one while the block was read.
    int GetStoredCount() const override;

    CFEMDXFBlockTable* m_pBlockTable;
    std::string m_strName;
    CFEMDXFPoint m_BasePoint;
    std::vector<CFEMDXFEntity*> m_Entities;

protected:
    int m_nObjectCount;
    int m_nDepth;
};
