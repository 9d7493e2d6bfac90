#pragma once

#include "FrameString.h"
#include "LinnetExport.h"

#include <string>

class CFEMInputData;

enum DXFACADVersion
{
    DXFACAD12 = 0,
    DXFACAD14 = 1,
    DXFACAD2000 = 2
};

// Writes the model as Release 12 DXF text on layer "0". Results: 0 written, 1 the file cannot be
// created, 2 nothing to write. Nothing is touched before there is something to write, and the old
// file stays whole until the new one is complete. The editor's writer builds its text from the same pieces.
class LINNET_API CFEMDXFWriter
{
public:
    CFEMDXFWriter();
    virtual ~CFEMDXFWriter();

    // Every version writes Release 12 text; another version writes nothing and returns 0.
    int WriteDXF(CString path, DXFACADVersion version, CFEMInputData* model);

    // The HEADER section and the opening of ENTITIES, and the closing lines.
    static std::string GetHeader(double minX, double minY, double maxX, double maxY);
    static std::string GetFooter();
    // One LINE with its coordinate texts; one ARC, every value with "%f".
    static std::string GetLine(const std::string& x1, const std::string& y1, const std::string& x2,
                               const std::string& y2);
    static std::string GetArc(double cx, double cy, double radius, double startDeg, double endDeg);
    // Writes the text into a new file beside the path, then puts it in the path's place.
    static int WriteText(const CString& path, const std::string& text);

private:
    int WriteACAD12DXF(CString path, CFEMInputData* model);
    int WriteACAD14DXF(CString path, CFEMInputData* model);
    int WriteACAD2000DXF(CString path, CFEMInputData* model);
};
