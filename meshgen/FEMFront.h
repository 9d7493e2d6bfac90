#pragma once

#include "GridmoraExport.h"
#include "FEMFrontEdgeTree.h"
#include "FEMFrontNodeTree.h"
#include "FEMKeyTree.h"

#include <vector>

class CFEMFrontEdge;
class CFEMFrontNode;
class CFEMNode;

// The advancing front of one region: its nodes and directed edges, ordered by length, by
// position and by box. It owns its nodes, edges and tree nodes, never the mesh nodes.
class GRIDMORA_API CFEMFront
{
public:
    CFEMFront(double minX, double minY, double maxX, double maxY);
    virtual ~CFEMFront();

    CFEMFront(const CFEMFront&) = delete;
    CFEMFront& operator=(const CFEMFront&) = delete;

    CFEMFrontNode* AddNode(CFEMNode* meshNode);
    CFEMFrontNode* FindOrAddNode(CFEMNode* meshNode);
    CFEMFrontEdge* AddEdge(CFEMFrontNode* first, CFEMFrontNode* second, bool ordered);
    // Orders the initial edges by length (equal lengths keep their list order).
    void Initialise(std::vector<CFEMFrontEdge*>* edges);
    // The shortest edge becomes the current edge.
    CFEMFrontEdge* NextEdge();
    // Removes the edge between p and q (either direction) and returns null, or adds p->q.
    CFEMFrontEdge* ToggleEdge(CFEMFrontNode* p, CFEMFrontNode* q);
    void RemoveEdge(CFEMFrontEdge* edge);
    void RemoveCurrentEdge();
    // The node closing the current edge, with the tentative new mesh node n and the wanted
    // size h; null when none qualifies. A chosen n joins the front.
    CFEMFrontNode* FindCandidate(CFEMNode* n, double h);
    // The same among the front's own nodes only.
    CFEMFrontNode* FindCandidate();
    // Whether the current edge a->b can be closed at c by ToggleEdge(a, c) and then
    // ToggleEdge(c, b) with all three front nodes still in place: c is neither end, and the
    // first toggle does not take c's only edge (a loose end: the front does not close).
    bool CanClose(CFEMFrontNode* c) const;
    // Whether each node of the edges has as many of them leaving as arriving; a front of
    // closed chains always has, and the closing steps keep it so.
    static bool IsClosed(const std::vector<CFEMFrontEdge*>& edges);
    // Whether the search without a new node skips the parts of each ring that cannot hold a
    // better closing node than one found (on by default; off takes every node of the ring, with
    // the same answers).
    static void SetRingPruning(bool on);
    static bool GetRingPruning();
    // Whether that search's least distance of a node from the edge's line shrinks with an
    // edge shorter than 1 (on by default; off keeps 1e-6 for every edge).
    static void SetRelativeOffLine(bool on);
    static bool GetRelativeOffLine();
    // Writes the front's edges to "Results_Mesh.frs" ("Results_Mesh_Precreate.frs").
    void Dump(bool preMesh) const;

    bool HasEdges() const { return !EdgeTree.IsEmpty(); }
    CFEMFrontEdge* GetCurrentEdge() const { return CurrentEdge; }

    CFEMKeyTree LengthTree;
    CFEMFrontNodeTree NodeTree;
    CFEMFrontEdgeTree EdgeTree;
    CFEMFrontEdge* CurrentEdge;
    double MinX, MinY, MaxX, MaxY;

private:
    void DeleteNode(CFEMFrontNode* node);
    // The closing node of the current edge a->b (length L, midpoint (mx, my)) among the front
    // nodes at a distance d from the midpoint with rIn <= d < rOut and more than offLine off
    // the edge's line, or null: the widest angle
    // whose sides cross no front edge, the nearest to the midpoint (then the first in the
    // node tree's pre-order) among equal angles.
    CFEMFrontNode* BestInRing(double mx, double my, double rIn, double rOut, double offLine);
    CFEMFrontNode* BestInFullRing(double mx, double my, double rIn, double rOut, double offLine);
    // The widest angle without crossing among the candidates left of the current edge (with
    // offLine above 0, neither end and more than offLine off its line), the first of equal
    // angles.
    CFEMFrontNode* ChooseCandidate(const std::vector<CFEMFrontNode*>& candidates,
                                   std::vector<CFEMFrontNode*>* rejected, double offLine = 0.0);

    // Scratch lists of FindCandidate, kept between calls.
    std::vector<CFEMFrontNode*> m_Candidates, m_Rejected, m_Found;
    struct RingNode
    {
        CFEMFrontNodeTreeNode* TreeNode;
        double SquaredDistance;
        double Angle;
        int Crossing;   // -1 not tested yet, 0 clear, 1 crossing
    };
    std::vector<RingNode> m_Ring;
    std::vector<CFEMFrontNodeTreeNode*> m_Stack;
};
