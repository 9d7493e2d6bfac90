#pragma once

#include "GridmoraExport.h"
#include "FEMGridGenerator.h"

#include <cstddef>

class CFEMFront;

// The advancing-front generator: divides the boundaries, then fills every region from its
// boundary edges inwards, one triangle per shortest front edge.
class GRIDMORA_API CFEMFrontGenerator : public CFEMGridGenerator
{
public:
    CFEMFrontGenerator();
    ~CFEMFrontGenerator() override;

    // 1 every region closed, 0 a front edge found no closing node, -1 the element limit passed.
    int Generate(CGridmoraInData* in, CGridmoraOutData* out) override;

    // Writes "Results_Mesh.mh2" from the output's nodes and elements.
    static void DumpMesh(CGridmoraOutData* out);

    int ElementLimit;  // drawn at the start of every run

private:
    int MeshRegion(size_t group, CGridmoraInData* in, CGridmoraOutData* out, int& elementCounter);
};
