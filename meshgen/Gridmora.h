#pragma once

#include "GridmoraExport.h"

#include <vector>

class CFEMGridGenerator;
class CFEMGridRefiner;
class CFEMGridSmoother;
class CGridmoraInData;
class CGridmoraOutData;

// The mesher: chooses and owns the worker objects (generator, smoother, refiner) and runs
// them on the given output. It holds no mesh itself.
class GRIDMORA_API CGridmora
{
public:
    explicit CGridmora(CGridmoraInData* in);
    ~CGridmora();

    // The workers are owned: no copies.
    CGridmora(const CGridmora&) = delete;
    CGridmora& operator=(const CGridmora&) = delete;

    // 1 the mesh is complete, 0 a front cannot be closed (or method 1, or a point whose
    // coordinates are not usable: CFEMNodeHelper::IsUsableCoordinate), -1 element limit
    // (also a boundary divided into more nodes than the limit allows elements).
    int CreateGrid(CGridmoraOutData* out);
    // How many CreateGrid calls with this method (0 mesh, 2 preview) have run a generator
    // since the library was loaded.
    static long GetGridCount(int method);
    void RefineGrid(CGridmoraOutData* out);
    void RefineSelectedElements(int mode, std::vector<int>* elements, CGridmoraOutData* out);
    void RefineSelectedElements(std::vector<int>* levels, std::vector<int>* elements, CGridmoraOutData* out);
    void GridQualityEnhance();

    CFEMGridGenerator* GetGenerator() const { return Generator; }
    CFEMGridSmoother* GetSmoother() const { return Smoother; }
    CFEMGridRefiner* GetRefiner() const { return Refiner; }

private:
    // Smooths the output with a new smoother (passes > 0: that many smoothing passes).
    void Smooth(int passes);

    CFEMGridGenerator* Generator;
    CFEMGridSmoother* Smoother;
    CFEMGridRefiner* Refiner;
    CGridmoraInData* Input;
    CGridmoraOutData* Output;
};
