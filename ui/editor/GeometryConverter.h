#pragma once

#include "FrameString.h"
#include "ObList.h"
#include "PellwickExport.h"

class CFEMInputData;
class CFEMInterfaceGeometryData;
class CFEMInterfaceGlobalUnitsData;
class CGeometryEditorDialogs;
class CGeometryLine;

// Corner of two lines that share an end: 1 start at start, 2 start at end, 3 end at start,
// 4 end at end (first line's end named first).
struct tagFILLETCORNER
{
    CGeometryLine* FirstLine;
    CGeometryLine* SecondLine;
    int Kind;
};

// Exchanges the editor's drawing with the model and with DXF files, rounds corners between lines
// and makes image contours. The commands work on a copy and copy the numbers back (CopyNumbers).
class PELLWICK_API CGeometryConverter
{
public:
    CGeometryConverter();
    CGeometryConverter(const CGeometryConverter& other) = default;
    CGeometryConverter& operator=(const CGeometryConverter& other) = default;
    virtual ~CGeometryConverter();

    // The dialogs and the units they show; both may be null (every question is then cancelled).
    void SetDialogs(CGeometryEditorDialogs* dialogs) { m_pDialogs = dialogs; }
    void SetUnits(const CFEMInterfaceGlobalUnitsData* units) { m_pUnits = units; }
    // Takes over the fillet radii and the image distance, not the file name.
    void CopyNumbers(const CGeometryConverter& other);

    // Nodes and segments of the lines and arcs, numbered as the objects; nodes are never shared.
    void ToInputData(CObList* objects, CFEMInputData* model);
    // Editor objects for the model's line and arc segments; degenerate ones are left out.
    void FromInputData(CFEMInputData* model, CObList* objects, CFEMInterfaceGeometryData* settings);
    // 1 rounded (the arc goes to arcs, the lines' shared ends move), 0 not rounded, -1 radius refused.
    int FilletLines(const tagFILLETCORNER& corner, CObList* arcs);
    // 1 when anything was made: the selected objects replaced go to removed, the new ones to created.
    int RoundCorners(CObList* selected, CObList* removed, CObList* created);
    // 1 once the image dialog was shown, 0 when the selection cannot be imaged.
    int ImageObjects(CObList* selected, CObList* created, CFEMInterfaceGeometryData* settings);
    // 1 read and converted, 0 no list, cancelled or the file could not be read.
    int DXFImport(CObList* objects);
    // Asks for a file and writes the objects into it; 0.
    int DXFExport(CObList* objects);
    // 0 written, 1 the file cannot be written, 2 nothing to write.
    int WriteDXF(const CString& path, CObList* objects);

    static void AddUnique(CObList* list, CObject* object);
    static void AddUniqueAt(int index, CObList* source, CObList* target);

    const CString& GetDXFFileName() const { return m_strDXFFileName; }
    double GetCurrentRadius() const { return m_dCurrentRadius; }
    double GetLastRadius() const { return m_dLastRadius; }
    void SetLastRadius(double radius) { m_dLastRadius = radius; }
    double GetLastImageDistance() const { return m_dLastImageDistance; }
    void SetLastImageDistance(double distance) { m_dLastImageDistance = distance; }

private:
    CString m_strDXFFileName;
    double m_dCurrentRadius;
    double m_dLastRadius;
    double m_dLastImageDistance;
    CGeometryEditorDialogs* m_pDialogs;
    const CFEMInterfaceGlobalUnitsData* m_pUnits;
};
