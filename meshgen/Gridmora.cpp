/*
 * Runs one meshing or refinement job by choosing a generator or refiner, starting it and then
 * smoothing the result. Each run replaces the helper objects of the previous one and remembers the
 * output that Smooth works on. The input and output are borrowed; the destructor frees only the
 * generator, smoother and refiner.
 */
#include "Gridmora.h"

#include "FEMNodeHelper.h"

#include "FEMFrontGenerator.h"
#include "FEMGridRefiner.h"
#include "FEMGridSmoother.h"
#include "FEMNullGenerator.h"
#include "FEMPreGenerator.h"
#include "FEMRandom.h"
#include "GridmoraInData.h"

#include <atomic>

CGridmora::CGridmora(CGridmoraInData* in)
    : Generator(nullptr), Smoother(nullptr), Refiner(nullptr), Input(in), Output(nullptr)
{
}

CGridmora::~CGridmora()
{
    delete Generator;
    delete Smoother;
    delete Refiner;
}

namespace
{
// Shared by all instances, hence atomic; one slot for each method 0 to 2.
std::atomic<long> gridCounts[3];
}  // namespace

long CGridmora::GetGridCount(int method)
{
    return method >= 0 && method < 3 ? gridCounts[method].load() : 0;
}

int CGridmora::CreateGrid(CGridmoraOutData* out)
{
    Output = out;
    delete Generator;
    Generator = nullptr;
    delete Smoother;
    Smoother = nullptr;

    const int method = Input ? Input->GridmoraMethod : 0;
    if (method == 1)
        Generator = new CFEMNullGenerator();
    else if (method == 2)
        Generator = new CFEMPreGenerator();
    else
        Generator = new CFEMFrontGenerator();
    // Every run draws the same sequence: one model, one mesh.
    Generator->GetRandom()->Seed(CFEMRandom::DefaultSeed);

    // The generator already exists here, so it is in place even when the run is refused.
    if (!Input || !out)
        return 0;
    // Coordinates beyond the usable range would overflow the geometry: refused up front.
    if (Input->NodeList)
        for (CFEMNodeHelper* point : *Input->NodeList)
            if (point && (!CFEMNodeHelper::IsUsableCoordinate(point->GetX()) ||
                          !CFEMNodeHelper::IsUsableCoordinate(point->GetY())))
                return 0;
    // Counts started runs, successful or not. Any method other than 1 or 2 counts as 0, matching
    // the choice of generator above.
    ++gridCounts[method == 1 || method == 2 ? method : 0];
    const int result = Generator->Generate(Input, out);
    // A pre-mesh has its corners on boundaries, leaving no interior nodes to move, and a failed
    // mesh stays as it is.
    if (method != 2 && result == 1)
        Smooth(0);
    return result;
}

// Callers must have deleted the old smoother and set a non-null Output. Passing 0 keeps the
// smoother's own number of passes.
void CGridmora::Smooth(int passes)
{
    Smoother = new CFEMGridSmoother();
    if (passes > 0)
        Smoother->SmoothingPasses = passes;
    Smoother->Run(Output);
}

void CGridmora::RefineGrid(CGridmoraOutData* out)
{
    Output = out;
    delete Refiner;
    Refiner = nullptr;
    delete Smoother;
    Smoother = nullptr;
    // Checked after the cleanup, so a null output still discards the old helpers.
    if (!out)
        return;
    Refiner = new CFEMGridRefiner();
    Refiner->RefineGrid(out);
    Smooth(0);
}

void CGridmora::RefineSelectedElements(int mode, std::vector<int>* elements, CGridmoraOutData* out)
{
    Output = out;
    delete Refiner;
    Refiner = nullptr;
    delete Smoother;
    Smoother = nullptr;
    if (!out)
        return;
    Refiner = new CFEMGridRefiner();
    Refiner->RefineSelectedElements(mode, elements, out);
    Smooth(0);
}

void CGridmora::RefineSelectedElements(std::vector<int>* levels, std::vector<int>* elements, CGridmoraOutData* out)
{
    Output = out;
    delete Refiner;
    Refiner = nullptr;
    delete Smoother;
    Smoother = nullptr;
    if (!out)
        return;
    Refiner = new CFEMGridRefiner();
    Refiner->RefineSelectedElements(levels, elements, out);
    // Asks for exactly one smoothing pass, unlike the other refinements, which keep the smoother's
    // own number.
    Smooth(1);
}

void CGridmora::GridQualityEnhance() {}
