#pragma once

#include "LinnetExport.h"

#include <istream>

// The OBJECTS section, read over up to its end.
class LINNET_API CFEMDXFObjectsSection
{
public:
    explicit CFEMDXFObjectsSection(std::istream* stream);
    virtual ~CFEMDXFObjectsSection();

    // 0 at the section's end, 1 at the pair limit.
    int Read();

    std::istream* m_pStream;
};
