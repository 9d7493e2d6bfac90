#pragma once

#include "FEMDXFEntity.h"

// ARC: centre, radius, start and end angle in degrees, counter-clockwise.
class LINNET_API CFEMDXFArc : public CFEMDXFEntity
{
public:
    explicit CFEMDXFArc(std::istream* stream);
    ~CFEMDXFArc() override;

    int Read() override;
    int ConvertToFEM(CFEMInputData* model, CFEMDXFPoint offset) override;
    int ConvertToGeometry(CObList* list, CFEMDXFPoint offset) override;
    bool IsWithinBounds() const override;

    // Start, middle and end point of the arc, moved by the offset.
    void GetPoints(const CFEMDXFPoint& offset, double points[6]) const;

    CFEMDXFPoint m_CenterPoint;
    double m_dRadius;
    double m_dStartAngle;
    double m_dEndAngle;

protected:
    bool ReadPair(int code) override;
};
