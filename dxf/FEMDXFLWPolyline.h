#pragma once

#include "FEMDXFEntity.h"

#include <vector>

// LWPOLYLINE: vertices with bulges, open or closed. A bulge b between two vertices makes an arc
// whose middle point lies b/2 of the chord to the right of the chord's midpoint.
class LINNET_API CFEMDXFLWPolyline : public CFEMDXFEntity
{
public:
    explicit CFEMDXFLWPolyline(std::istream* stream);
    ~CFEMDXFLWPolyline() override;

    int Read() override;
    int ConvertToFEM(CFEMInputData* model, CFEMDXFPoint offset) override;
    int ConvertToGeometry(CObList* list, CFEMDXFPoint offset) override;
    bool IsWithinBounds() const override;
    int GetObjectCount() const override;

    unsigned char m_bClosed;
    std::vector<CFEMDXFPoint> m_Vertices;
    std::vector<double> m_Bulges;

protected:
    bool ReadPair(int code) override;
    int GetSegmentCount() const;
    // Middle point of segment i (start s, end e) for a non-zero bulge.
    void GetMiddlePoint(int i, const CFEMDXFPoint& s, const CFEMDXFPoint& e, double& mx, double& my) const;

    double m_dLastX;
};
