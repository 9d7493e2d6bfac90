#pragma once

#include "FEMDXFLWPolyline.h"

// POLYLINE with its VERTEX records up to SEQEND; converted like the lightweight polyline.
class LINNET_API CFEMDXFPolyline : public CFEMDXFLWPolyline
{
public:
    explicit CFEMDXFPolyline(std::istream* stream);
    ~CFEMDXFPolyline() override;

    // Reads up to the group code after SEQEND.
    int Read() override;
};
