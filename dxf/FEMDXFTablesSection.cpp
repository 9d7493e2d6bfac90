/*
 * Passes over the tables by way of SkipSection and keeps nothing; a null stream returns 1.
 */
#include "FEMDXFTablesSection.h"

#include "FEMDXFTokenizer.h"

CFEMDXFTablesSection::CFEMDXFTablesSection(std::istream* stream) : m_pStream(stream) {}

CFEMDXFTablesSection::~CFEMDXFTablesSection() {}

int CFEMDXFTablesSection::Read()
{
    return m_pStream == nullptr ? 1 : CFEMDXFTokenizer::SkipSection(*m_pStream);
}
