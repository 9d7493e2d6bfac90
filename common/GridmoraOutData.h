#pragma once

#include "BasaltoExport.h"

#include <utility>
#include <vector>

class CFEMBoundCondition;
class CFEMBoundary;
class CFEMElement;
class CFEMNode;
class CFEMRegion;

// Output of the mesh generator. The caller puts its regions, conditions and pairs in;
// the mesher appends the nodes, elements and boundaries it creates. Destruction frees
// only the list storage; ClearData deletes the objects.
class BASALTO_API CGridmoraOutData
{
public:
    CGridmoraOutData();
    virtual ~CGridmoraOutData();

    // A copy would share the objects that ClearData deletes: no copies.
    CGridmoraOutData(const CGridmoraOutData&) = delete;
    CGridmoraOutData& operator=(const CGridmoraOutData&) = delete;

    // Deletes the objects of every list and empties the lists.
    void ClearData();

    // The add operations only create objects; the caller appends them where they belong.
    CFEMNode* AddNode(double x, double y, double number);
    CFEMElement* AddElement(CFEMNode* node1, CFEMNode* node2, CFEMNode* node3, CFEMRegion* region, int number);
    CFEMBoundary* AddBoundary(int number);
    CFEMBoundary* AddBoundary(int number, CFEMBoundCondition* boundCond);
    CFEMRegion* AddRegion(int number, double eps, double mu, double sigma, double lambda,
                          double source, double coef, double value);
    CFEMRegion* AddRegion(CFEMRegion* region);
    CFEMBoundCondition* AddBoundCondition(CFEMBoundCondition* boundCond);

    // Delete one object; it stays in whatever list holds it.
    void DeleteNode(CFEMNode* node);
    void DeleteElement(CFEMElement* element);
    void DeleteBoundary(CFEMBoundary* boundary);
    void DeleteRegion(CFEMRegion* region);
    void DeleteBoundCondition(CFEMBoundCondition* boundCond);

    std::vector<CFEMNode*> NodeList;
    std::vector<CFEMElement*> ElementList;
    std::vector<CFEMBoundary*> BoundaryList;
    std::vector<CFEMRegion*> RegionList;
    std::vector<CFEMBoundCondition*> BoundCondList;
    // (segment number, zero-based index into BoundCondList)
    std::vector<std::pair<int, int>> SegmentBoundCondList;
};
