/*
 * Declares a drawing circle that gathers its centre and radius through the base class's pair loop;
 * the radius starts at 0, which converts to nothing.
 */
#pragma once

#include "FEMDXFEntity.h"

// CIRCLE: centre and radius; converted as two half circles.
class LINNET_API CFEMDXFCircle : public CFEMDXFEntity
{
public:
    explicit CFEMDXFCircle(std::istream* stream);
    ~CFEMDXFCircle() override;

    int Read() override;
    int ConvertToFEM(CFEMInputData* model, CFEMDXFPoint offset) override;
    int ConvertToGeometry(CObList* list, CFEMDXFPoint offset) override;
    bool IsWithinBounds() const override;
    int GetObjectCount() const override;

    CFEMDXFPoint m_CenterPoint;
    double m_dRadius;

protected:
    bool ReadPair(int code) override;
};
