/*
 * Skips the section through SkipSection, leaving the stream after the ENDSEC pair; a null stream
 * returns 1.
 */
#include "FEMDXFObjectsSection.h"

#include "FEMDXFTokenizer.h"

CFEMDXFObjectsSection::CFEMDXFObjectsSection(std::istream* stream) : m_pStream(stream) {}

CFEMDXFObjectsSection::~CFEMDXFObjectsSection() {}

int CFEMDXFObjectsSection::Read()
{
    return m_pStream == nullptr ? 1 : CFEMDXFTokenizer::SkipSection(*m_pStream);
}
