#pragma once

#include "FEMDXFEntity.h"

class CFEMDXFBlock;
class CFEMDXFBlockTable;

// INSERT: a block placed at the insertion point, scaled by the X scale on both axes and rotated
// counter-clockwise about the block's base point.
class LINNET_API CFEMDXFInsert : public CFEMDXFEntity
{
public:
    CFEMDXFInsert(std::istream* stream, CFEMDXFBlockTable* table);
    ~CFEMDXFInsert() override;

    // Also finds the block among those stored so far; fails when it nests too deeply.
    int Read() override;
    int ConvertToFEM(CFEMInputData* model, CFEMDXFPoint offset) override;
    int ConvertToGeometry(CObList* list, CFEMDXFPoint offset) override;
    bool IsWithinBounds() const override;
    int GetObjectCount() const override;
    int GetDepth() const override;
    int GetStoredCount() const override;

    CFEMDXFBlockTable* m_pBlockTable;
    std::string m_strBlockName;
    CFEMDXFPoint m_InsertPoint;
    double m_dScaleX;
    double m_dScaleY;
    double m_dScaleZ;
    double m_dRotation;  // radians
    CFEMDXFBlock* m_pBlock;

protected:
    bool ReadPair(int code) override;
    // Where a point of the block lands.
    void Place(double x, double y, const CFEMDXFPoint& offset, double& px, double& py) const;
};
