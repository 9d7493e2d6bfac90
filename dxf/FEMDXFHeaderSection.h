#pragma once

#include "FEMDXFPoint.h"
#include "LinnetExport.h"

#include <istream>
#include <string>

// The HEADER section: the version, the angle direction and the drawing extents.
class LINNET_API CFEMDXFHeaderSection
{
public:
    explicit CFEMDXFHeaderSection(std::istream* stream);
    virtual ~CFEMDXFHeaderSection();

    // 0 at the section's end, 1 failed.
    int Read();

    std::istream* m_pStream;
    std::string m_strACADVer;
    int m_nAngDir;
    CFEMDXFPoint m_ExtMin;
    CFEMDXFPoint m_ExtMax;

protected:
    // Reads x, y and, when group 30 follows, z; another code stays pending.
    void ReadPoint(CFEMDXFPoint& point, bool& pending, int& pendingCode);
};
