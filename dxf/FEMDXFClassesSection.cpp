/*
 * Skips a section by handing the stream to the tokenizer, keeping nothing from it; a null stream
 * counts as failure.
 */
#include "FEMDXFClassesSection.h"

#include "FEMDXFTokenizer.h"

CFEMDXFClassesSection::CFEMDXFClassesSection(std::istream* stream) : m_pStream(stream) {}

CFEMDXFClassesSection::~CFEMDXFClassesSection() {}

int CFEMDXFClassesSection::Read()
{
    return m_pStream == nullptr ? 1 : CFEMDXFTokenizer::SkipSection(*m_pStream);
}
