#pragma once

#include "BasaltoExport.h"
#include "FEMBoxTree.h"
#include "FEMSearchTree2D.h"

#include <unordered_map>
#include <vector>

class CFEMBoxTreeNode;
class CFEMGeometryAnalyserData;
class CFEMInputData;
class CFEMNodeHelper;
class CFEMSegment;

// Working object of the geometry analysis over one model: merges close nodes, drops null and
// duplicate segments, and then splits the segments at the nodes on them and at their crossings
// (split pass) or only reports the segments that would need splitting (check pass).
// It owns its two trees and their entries; nodes and segments belong to the model or the pass.
class BASALTO_API CFEMGeometryBuilder
{
public:
    CFEMGeometryBuilder(CFEMGeometryAnalyserData* settings, CFEMInputData* model, std::vector<int>* originList);
    virtual ~CFEMGeometryBuilder();

    CFEMGeometryBuilder(const CFEMGeometryBuilder&) = delete;
    CFEMGeometryBuilder& operator=(const CFEMGeometryBuilder&) = delete;

    // The split pass; the model's nodes and segments are rewritten.
    void SplitGeometry();
    // The check pass; true when any segment touches or crosses another. The offending segment
    // numbers are added to the marked list (each once).
    bool CheckGeometry(std::vector<int>* marked);

    // The point-tree node within the tolerance of (x, y); else a new node (number 1) appended to
    // the list and inserted into the point tree.
    CFEMNodeHelper* FindOrAddNode(double x, double y, double tolerance, std::vector<CFEMNodeHelper*>* nodes);
    // Takes the node out of the point tree when fewer than two stored segments use it.
    void ReleaseNode(CFEMNodeHelper* node);
    // New pieces, inserted into the box tree; false for repeated point objects.
    bool AddLine(int number, CFEMNodeHelper* start, CFEMNodeHelper* end);
    bool AddArc(int number, CFEMNodeHelper* start, CFEMNodeHelper* middle, CFEMNodeHelper* end);
    // Appends the number unless the vector is null or already holds it.
    bool AddMarkedNumber(std::vector<int>* marked, int number);
    // Pieces of the segment through the node(s), all with the segment's number; the segment
    // itself is left to the caller.
    void SplitAtNode(CFEMSegment* segment, CFEMNodeHelper* node, double tolerance,
                     std::vector<CFEMNodeHelper*>* nodes);
    void SplitAtNodes(CFEMSegment* segment, CFEMNodeHelper* first, CFEMNodeHelper* second, double tolerance,
                      std::vector<CFEMNodeHelper*>* nodes);

public:
    CFEMGeometryAnalyserData* Settings;
    CFEMInputData* Model;
    std::vector<int>* OriginList;
    CFEMSearchTree2D PointTree;
    CFEMBoxTree BoxTree;
    double MinX;
    double MinY;
    double MaxX;
    double MaxY;

private:
    double GetTolerance() const;
    // Box, node merging, segment cleaning and fresh trees; false when the model has no nodes.
    bool CommonStart(std::vector<CFEMNodeHelper*>& newNodes, std::vector<CFEMSegment*>& kept);
    // Pieces through the ordered node list.
    void SplitThrough(CFEMSegment* segment, std::vector<CFEMNodeHelper*>& points,
                      const std::vector<CFEMNodeHelper*>& given, double tolerance,
                      std::vector<CFEMNodeHelper*>* nodes);
    // First node of the point tree that lies on the segment and would split it.
    CFEMNodeHelper* FindNodeOnSegment(CFEMSegment* segment, double tolerance);
    // Whether a split at the crossing nodes is to be made (not both segments' common ends, and
    // every node one that splits each segment or is its end).
    bool AcceptCrossing(CFEMSegment* r, CFEMSegment* s, CFEMNodeHelper* a, CFEMNodeHelper* b);
    // True when the node is not an end of the segment and orders strictly between its ends.
    static bool OrdersInside(CFEMSegment* segment, CFEMNodeHelper* node);
    static bool IsEndNode(CFEMSegment* segment, CFEMNodeHelper* node);
    void InsertSegment(CFEMSegment* segment);
    void RemoveEntry(CFEMBoxTreeNode* entry);
    void DeleteSegment(CFEMSegment* segment);
    void CountEnds(CFEMSegment* segment, int step);
    // Takes every node's entry out of the point tree.
    void ReleaseEntries(const std::vector<CFEMNodeHelper*>& nodes);

    // Segments (in the tree or kept) that start or end at a node.
    std::unordered_map<CFEMNodeHelper*, int> EndUses;
};
