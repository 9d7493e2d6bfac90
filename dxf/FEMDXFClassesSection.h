#pragma once

#include "LinnetExport.h"

#include <istream>

// The CLASSES section, read over up to its end.
class LINNET_API CFEMDXFClassesSection
{
public:
    explicit CFEMDXFClassesSection(std::istream* stream);
    virtual ~CFEMDXFClassesSection();

    // 0 at the section's end, 1 at the pair limit.
    int Read();

    std::istream* m_pStream;
};
