#pragma once

#include "LinnetExport.h"

#include <istream>

// The TABLES section, read over up to its end.
class LINNET_API CFEMDXFTablesSection
{
public:
    explicit CFEMDXFTablesSection(std::istream* stream);
    virtual ~CFEMDXFTablesSection();

    // 0 at the section's end, 1 at the pair limit.
    int Read();

    std::istream* m_pStream;
};
