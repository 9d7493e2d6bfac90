/*
 * Creates and deletes the objects that make up a mesh result. The Add methods return a new object
 * without storing it, so it is the caller's until put into a list, and ClearData frees whatever
 * the lists then hold.
 */
#include "GridmoraOutData.h"

#include "FEMBoundCondition.h"
#include "FEMBoundary.h"
#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMRegion.h"

#include <new>

namespace {

// Deleting needs the complete type for its destructor to run, hence the includes above.
template <class T>
void DeleteAll(std::vector<T*>& list)
{
    for (T* item : list)
        delete item;
    list.clear();
}

} // namespace

CGridmoraOutData::CGridmoraOutData()
{
}

CGridmoraOutData::~CGridmoraOutData()
{
    // The lists' objects belong to whoever takes them over.
}

void CGridmoraOutData::ClearData()
{
    // Elements go first, while the nodes and regions they were built from still exist.
    DeleteAll(ElementList);
    DeleteAll(NodeList);
    DeleteAll(RegionList);
    DeleteAll(BoundaryList);
    DeleteAll(BoundCondList);
    // The pairs hold indexes into BoundCondList, which is now empty.
    SegmentBoundCondList.clear();
}

// The number is cut towards zero, so 7.9 becomes 7. Failed allocation gives null instead of an
// exception, so the result needs checking.
CFEMNode* CGridmoraOutData::AddNode(double x, double y, double number)
{
    return new (std::nothrow) CFEMNode(x, y, static_cast<int>(number));
}

CFEMElement* CGridmoraOutData::AddElement(CFEMNode* node1, CFEMNode* node2, CFEMNode* node3, CFEMRegion* region,
                                          int number)
{
    return new (std::nothrow) CFEMElement(node1, node2, node3, region, number);
}

CFEMBoundary* CGridmoraOutData::AddBoundary(int number)
{
    return new (std::nothrow) CFEMBoundary(number);
}

CFEMBoundary* CGridmoraOutData::AddBoundary(int number, CFEMBoundCondition* boundCond)
{
    return new (std::nothrow) CFEMBoundary(number, boundCond);
}

CFEMRegion* CGridmoraOutData::AddRegion(int number, double eps, double mu, double sigma, double lambda,
                                        double source, double coef, double value)
{
    return new (std::nothrow) CFEMRegion(number, eps, mu, sigma, lambda, source, coef, value);
}

CFEMRegion* CGridmoraOutData::AddRegion(CFEMRegion* region)
{
    if (!region)
        return nullptr;
    return new (std::nothrow) CFEMRegion(region);
}

CFEMBoundCondition* CGridmoraOutData::AddBoundCondition(CFEMBoundCondition* boundCond)
{
    if (!boundCond)
        return nullptr;
    return boundCond->Clone();
}

// Null is harmless. A node still in NodeList must be taken out as well, or ClearData deletes it a
// second time.
void CGridmoraOutData::DeleteNode(CFEMNode* node)
{
    delete node;
}

void CGridmoraOutData::DeleteElement(CFEMElement* element)
{
    delete element;
}

void CGridmoraOutData::DeleteBoundary(CFEMBoundary* boundary)
{
    delete boundary;
}

void CGridmoraOutData::DeleteRegion(CFEMRegion* region)
{
    delete region;
}

void CGridmoraOutData::DeleteBoundCondition(CFEMBoundCondition* boundCond)
{
    delete boundCond;
}
