#pragma once

#include "BasaltoExport.h"

#include <vector>

class CFEMCurve;
class CFEMGeometryAnalyserData;
class CFEMInputData;
class CFEMNodeHelper;
class CFEMSegment;

// Turns a drawing (nodes and segments) into a clean model: merged nodes, split segments, one
// counter-clockwise curve per face with its region and enclosing curve. Also builds image
// contours at a constant distance from a chosen closed contour.
class BASALTO_API CFEMGeometryAnalyser
{
public:
    // Null settings mean: splitting on, removal on, tolerance 1e-6.
    CFEMGeometryAnalyser(CFEMGeometryAnalyserData* settings = nullptr, std::vector<int>* markedList = nullptr,
                         std::vector<int>* originList = nullptr);
    // Copy the three pointers; the copy holds no temporary data of its own.
    CFEMGeometryAnalyser(const CFEMGeometryAnalyser& other);
    CFEMGeometryAnalyser& operator=(const CFEMGeometryAnalyser& other);
    virtual ~CFEMGeometryAnalyser();

    // The whole analysis: 0 done (curves and regions built), 1 segments on no closed path were
    // reported in the marked list, 2 the check pass found crossing or touching segments,
    // 3 a point's coordinates are not usable (CFEMNodeHelper::IsUsableCoordinate): nothing is changed.
    int AnalyseGeometry(CFEMInputData* model);
    // Open-path test of a segment list over its node list (both numbered 1..n in list order):
    // 0 every segment lies on a closed path, 1 a segment is a bridge (or, with the single-piece
    // flag, the segments form more than one piece), 2 a segment has an open end. Without the flag
    // the offending segments are reported or removed as the settings say.
    int TestLoop(std::vector<CFEMSegment*>* segments, std::vector<CFEMNodeHelper*>* nodes, bool singlePiece);

    // Copies the chosen segments and checks that they form one closed contour: 0 ready, 1 ready
    // and a line follows a line somewhere, -1 not one closed piece or not orientable, -2 an open
    // end or nothing usable chosen.
    int PrepareImageObjects(CFEMInputData* model, std::vector<int>* numbers);
    // Appends the image of the prepared contour at the distance (positive: outside) to the
    // model; round corners 1 rounds convex line-line corners. Uses up the preparation.
    void ImageObjects(CFEMInputData* model, double distance, int roundCorners);

    CFEMGeometryAnalyserData* GetSettings() const { return Settings; }

private:
    void DeleteTmpData();
    // One curve per face of the cleaned model.
    void FindLoops(CFEMInputData* model);
    // Orientation, regions and enclosing curves.
    void BuildRegions(CFEMInputData* model);
    double GetImageTolerance() const;

public:
    CFEMGeometryAnalyserData* Settings;
    std::vector<int>* MarkedList;
    std::vector<int>* OriginList;
    std::vector<CFEMNodeHelper*> TmpNodes;
    std::vector<CFEMSegment*> TmpSegments;
    CFEMCurve* TmpCurve;
    // Entry i: the model number of the segment that temporary segment i + 1 was copied from.
    std::vector<int> TmpNumberMap;
};
