/*
 * Keeps a line's two end points as read from the drawing; the offset given to a conversion is
 * added there and not stored.
 */
#pragma once

#include "FEMDXFEntity.h"

// LINE: start and end point.
class LINNET_API CFEMDXFLine : public CFEMDXFEntity
{
public:
    explicit CFEMDXFLine(std::istream* stream);
    ~CFEMDXFLine() override;

    int Read() override;
    int ConvertToFEM(CFEMInputData* model, CFEMDXFPoint offset) override;
    int ConvertToGeometry(CObList* list, CFEMDXFPoint offset) override;
    bool IsWithinBounds() const override;

    CFEMDXFPoint m_StartPoint;
    CFEMDXFPoint m_EndPoint;

protected:
    bool ReadPair(int code) override;
};
