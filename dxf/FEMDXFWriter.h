#pragma once

#include "FrameString.h"
#include "LinnetExport.h"

#include <string>

class CFEMInputData;
class CObList;

enum DXFACADVersion
{
    DXFACAD12 = 0,
    DXFACAD14 = 1,
    DXFACAD2000 = 2
};

// Writes the model, or a list of editor lines and arcs, as Release 12 DXF text on layer "0".
// Results: 0 written, 1 the file cannot be created, 2 nothing to write. Nothing is touched before
// there is something to write, and the old file stays whole until the new one is complete.
class LINNET_API CFEMDXFWriter
{
public:
    CFEMDXFWriter();
    virtual ~CFEMDXFWriter();

    // Every version writes Release 12 text; another version writes nothing and returns 0.
    int WriteDXF(CString path, DXFACADVersion version, CFEMInputData* model);
    int WriteDXF(CString path, DXFACADVersion version, CObList* objects);

private:
    int WriteACAD12DXF(CString path, CFEMInputData* model);
    int WriteACAD14DXF(CString path, CFEMInputData* model);
    int WriteACAD2000DXF(CString path, CFEMInputData* model);
    int WriteACAD12DXF(CString path, CObList* objects);

    static std::string GetHeader(double minX, double minY, double maxX, double maxY);
    static std::string GetFooter();
    // Writes the text into a new file beside the path, then puts it in the path's place.
    static int WriteText(const CString& path, const std::string& text);
};
