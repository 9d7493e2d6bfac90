#pragma once

#include "GridmoraExport.h"

#include <cstdint>

// The mesher's own pseudo-random sequence with the classic 15-bit range, so that one model
// gives one mesh on every platform. Started from a fixed seed for every meshing run.
class GRIDMORA_API CFEMRandom
{
public:
    static const int RandMax = 32767;
    static const unsigned int DefaultSeed = 1u;

    explicit CFEMRandom(unsigned int seed = DefaultSeed);
    virtual ~CFEMRandom();

    void Seed(unsigned int seed);
    // Next value, 0 to RandMax.
    int Next();

private:
    uint32_t m_state;
};
