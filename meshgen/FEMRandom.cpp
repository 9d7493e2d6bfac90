#include "FEMRandom.h"

CFEMRandom::CFEMRandom(unsigned int seed) : m_state(seed) {}

CFEMRandom::~CFEMRandom() {}

void CFEMRandom::Seed(unsigned int seed)
{
    m_state = seed;
}

int CFEMRandom::Next()
{
    // The portable linear congruential generator of the C standard's example.
    m_state = m_state * 1103515245u + 12345u;
    return static_cast<int>((m_state / 65536u) % 32768u);
}
