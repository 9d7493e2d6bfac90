#pragma once

#include "FEMDXFPoint.h"
#include "LinnetExport.h"

#include <istream>
#include <string>

class CFEMInputData;
class CFEMNodeHelper;
class CObList;

// An entity of a drawing. It reads its own group pairs from the shared stream and converts
// itself into model nodes and segments or into editor objects, every point moved by an offset.
class LINNET_API CFEMDXFEntity
{
public:
    CFEMDXFEntity(std::istream* stream, int type);
    virtual ~CFEMDXFEntity();
    CFEMDXFEntity(const CFEMDXFEntity&) = delete;
    CFEMDXFEntity& operator=(const CFEMDXFEntity&) = delete;

    // Reads up to and including the code 0 that starts the next entity: 0 read, 1 failed.
    virtual int Read() = 0;
    virtual int ConvertToFEM(CFEMInputData* model, CFEMDXFPoint offset) = 0;
    virtual int ConvertToGeometry(CObList* list, CFEMDXFPoint offset) = 0;
    // How many objects the entity becomes at most, and how deeply its block references nest.
    virtual int GetObjectCount() const;
    virtual int GetDepth() const;
    // What the entity holds in memory, in the same units.
    virtual int GetStoredCount() const;
    // Whether every coordinate and radius read is a usable model coordinate (finite, within
    // CFEMNodeHelper::MaxCoordinate): a drawing with any other is refused.
    virtual bool IsWithinBounds() const;

    int GetType() const { return m_nType; }

protected:
    // The common pair loop: ReadPair takes each pair whose code is not 0.
    int ReadPairs();
    // True when the pair was taken; otherwise its value is skipped.
    virtual bool ReadPair(int code);

    // Conversion helpers. Node and segment numbers continue the model's lists.
    static CFEMNodeHelper* AddNode(CFEMInputData* model, double x, double y);
    static void AddLine(CFEMInputData* model, CFEMNodeHelper* start, CFEMNodeHelper* end);
    // An arc through three points; one that gives no circle becomes a line, or nothing when it has no length.
    // The middle node is made only for a real arc.
    static void AddArc(CFEMInputData* model, CFEMNodeHelper* start, double mx, double my, CFEMNodeHelper* end);
    // The arc segment through three nodes of the model; when the model finds no circle through them
    // the middle node is taken out again and a line joins start and end.
    static void AddArcSegment(CFEMInputData* model, CFEMNodeHelper* start, CFEMNodeHelper* middle,
                              CFEMNodeHelper* end);
    static void AddGeometryLine(CObList* list, double x1, double y1, double x2, double y2);
    static void AddGeometryArc(CObList* list, double x1, double y1, double x2, double y2, double x3, double y3);
    // 2 an arc, 1 a line (the middle point on the chord), 0 nothing (no length, or a point that is
    // not a usable model coordinate).
    static int ArcKind(double x1, double y1, double x2, double y2, double x3, double y3);
    // Whether a line between the two points has a length and usable coordinates.
    static bool IsLine(double x1, double y1, double x2, double y2);
    static bool IsUsable(const CFEMDXFPoint& point);

    std::istream* m_pStream;
    std::string m_strText;
    int m_nType;
};
