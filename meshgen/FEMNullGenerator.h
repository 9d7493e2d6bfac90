#pragma once

#include "GridmoraExport.h"
#include "FEMGridGenerator.h"

// The generator that makes nothing.
class GRIDMORA_API CFEMNullGenerator : public CFEMGridGenerator
{
public:
    CFEMNullGenerator();
    ~CFEMNullGenerator() override;

    // Always 0; the output is not touched.
    int Generate(CGridmoraInData* in, CGridmoraOutData* out) override;
};
