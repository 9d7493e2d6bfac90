/*
 * Keeps boundaries, subdomains, materials and mesh sizes in step when the user selects, deletes,
 * renames or assigns them by name. Segments and regions refer to their conditions and materials by
 * name only, so a deletion first takes the name off its users and then removes the named record.
 * Deleting a condition in use, assigning a boundary group and changing a material value also reset
 * the results. Selections are lists of numbers counted from 1: selecting by name fills them, and
 * AssignBoundaryGroup works on the marked boundaries and then empties the list.
 */
#include "OrvantaDocData.h"

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceMeshSizeData.h"
#include "FEMInterfaceSubdomainData.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"

#include <algorithm>

namespace {

// A named condition of the boundary group: kind 1 carries the value in its first-order
// function, any other kind in its second-order one; a linear value runs from a to b.
CFEMInterfaceBoundCondData* MakeGroupRecord(const CString& name, int kind, double a, double b)
{
    // The record belongs to the caller, which hands it to the list of named conditions.
    CFEMInterfaceBoundCondData* record = new CFEMInterfaceBoundCondData;
    record->m_strLabel = name;
    record->m_nKind = kind;
    // The function that isn't used still gets an entry of 0. Passing the same value for a and b
    // makes a constant, as AssignBoundaryGroup does for whole sides.
    if (kind == 1)
    {
        record->AddValue1ord(a, b);
        record->AddValue2ord(0.0);
    }
    else
    {
        record->AddValue1ord(0.0);
        record->AddValue2ord(a, b);
    }
    record->AddValue3ord(0.0);
    record->AddCoef3ord(0.0);
    return record;
}

// The list owns its records, so the object is deleted before its pointer is erased. The erase
// makes the iterator invalid, so the search ends there, and a second record of the same name would
// stay.
template <class T>
void DeleteFirstNamed(std::vector<T*>& records, const CString& name)
{
    for (auto it = records.begin(); it != records.end(); ++it)
        if (*it && (*it)->m_strLabel == name)
        {
            delete *it;
            records.erase(it);
            return;
        }
}

} // namespace

void COrvantaDocData::ResetResults()
{
    m_solveState.ResetResults();
}

// The project data is brought up to date before the legend and the view are redrawn from it; the
// two functions below keep the same order.
void COrvantaDocData::OnBoundariesChanged()
{
    m_projectData.UpdateBoundsData();
    m_pHost->UpdatePotentialLegend();
    m_pHost->RedrawFieldView(0);
}

void COrvantaDocData::OnSubdomainsChanged()
{
    m_projectData.UpdateSubdomainsData();
    m_pHost->UpdateMaterialLegend();
    m_pHost->RedrawFieldView(0);
}

void COrvantaDocData::OnMaterialsChanged()
{
    m_projectData.UpdateMaterialsData();
    m_pHost->UpdateMaterialLegend();
    m_pHost->RedrawFieldView(0);
}

void COrvantaDocData::SelectBoundaryByName(LPCSTR lpszName)
{
    const CString name = lpszName ? lpszName : "";
    // Entries without a condition have an empty label, so an empty name would mark all of them.
    if (name.IsEmpty())
        return;
    // Both selections are emptied, so that boundaries and subdomains are never marked together.
    m_markedBoundaries.clear();
    m_unassignedSubdomains.clear();
    const std::vector<CFEMInterfaceBoundCondData*>& entries = m_projectData.m_BoundCondData;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] && entries[i]->m_strLabel == name)
            m_markedBoundaries.push_back(static_cast<int>(i) + 1);
    m_pHost->RedrawFieldView(0);
}

void COrvantaDocData::SelectSubdomainByName(LPCSTR lpszName)
{
    const CString name = lpszName ? lpszName : "";
    if (name.IsEmpty())
        return;
    m_markedBoundaries.clear();
    m_unassignedSubdomains.clear();
    const std::vector<CFEMInterfaceSubdomainData*>& entries = m_projectData.m_SubdomainData;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] && entries[i]->m_strLabel == name)
            m_unassignedSubdomains.push_back(static_cast<int>(i) + 1);
    m_pHost->RedrawFieldView(0);
}

void COrvantaDocData::ClearSelection()
{
    m_markedBoundaries.clear();
    m_unassignedSubdomains.clear();
    m_pHost->RedrawFieldView(0);
}

// Takes a named condition out of all places that hold its name: the segments, the named list, the
// labels of the field line plot and the starts of the field line computation. The results are
// reset only if a segment carried it.
void COrvantaDocData::DeleteBoundaryRecord(LPCSTR lpszName, int bRedraw)
{
    // A copy of the text, so the name stays valid even if lpszName points into the record deleted
    // below.
    const CString name = lpszName ? lpszName : "";
    m_pHost->MarkModified();
    m_markedBoundaries.clear();
    int used = 0;
    for (CFEMInterfaceBoundCondData* entry : m_projectData.m_BoundCondData)
        if (entry && entry->m_strLabel == name)
        {
            entry->m_strLabel.Empty();
            entry->m_nKind = 0;
            used = 1;
        }
    DeleteFirstNamed(m_projectData.m_NamedBoundCondData, name);
    std::vector<CString>& plotted = m_projectData.m_PlotPropertyData.m_FieldLinesData.m_BoundLabels;
    auto label = std::find(plotted.begin(), plotted.end(), name);
    if (label != plotted.end())
        plotted.erase(label);
    auto& starts = m_projectData.m_FieldLinesCompData.m_MainData.m_FieldLines;
    for (auto it = starts.begin(); it != starts.end(); ++it)
        if (it->GetBoundLabel() == name)
        {
            // The erase makes the iterator invalid, so the loop has to end here.
            starts.erase(it);
            break;
        }
    // The segments that carried it have lost their condition: mesh and solution are stale.
    if (used)
        ResetResults();
    m_pHost->UpdatePotentialLegend();
    if (bRedraw == 1)
        m_pHost->RedrawFieldView(0);
}

void COrvantaDocData::DeleteSubdomainRecord(LPCSTR lpszName, int bRedraw)
{
    const CString name = lpszName ? lpszName : "";
    m_pHost->MarkModified();
    m_unassignedSubdomains.clear();
    int used = 0;
    for (CFEMInterfaceSubdomainData* entry : m_projectData.m_SubdomainData)
        if (entry && entry->m_strLabel == name)
        {
            entry->m_strLabel.Empty();
            // The kind becomes 1, not 0 as for a boundary: RegionVisibility leaves regions of kind
            // 0 out of the plots altogether.
            entry->m_nKind = 1;
            used = 1;
        }
    DeleteFirstNamed(m_projectData.m_NamedSubdomainData, name);
    if (used)
        ResetResults();
    m_pHost->UpdateMaterialLegend();
    // With bRedraw 0 a caller can delete several names and redraw once at the end.
    if (bRedraw == 1)
        m_pHost->RedrawFieldView(0);
}

void COrvantaDocData::DeleteMaterialRecord(LPCSTR lpszName)
{
    const CString name = lpszName ? lpszName : "";
    m_pHost->MarkModified();
    // Named subdomains lose it too, or the next update would give the name back to the entries.
    for (std::vector<CFEMInterfaceSubdomainData*>* list :
         {&m_projectData.m_SubdomainData, &m_projectData.m_NamedSubdomainData})
        for (CFEMInterfaceSubdomainData* subdomain : *list)
            if (subdomain && subdomain->m_strMaterialName == name)
                subdomain->m_strMaterialName.Empty();
    std::vector<CFEMInterfaceMaterialData*>& materials = m_projectData.m_MaterialData;
    for (auto it = materials.begin(); it != materials.end(); ++it)
        if (*it && (*it)->m_strName == name)
        {
            delete *it;
            materials.erase(it);
            break;
        }
}

void COrvantaDocData::DeleteMeshSizeRecord(LPCSTR lpszName)
{
    const CString name = lpszName ? lpszName : "";
    m_pHost->MarkModified();
    std::vector<CFEMInterfaceMeshSizeData>& sizes = m_projectData.m_MeshPropertyData.m_MeshSizeData;
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
        if (it->m_strName == name)
        {
            // The records are held by value, so the later ones move down one place and a pointer
            // to them would then show another record.
            sizes.erase(it);
            break;
        }
    // The tree's leaves point into the array.
    m_pHost->UpdateProjectTree(4);
}

// Takes the conditions off the marked segments and then, given a prefix and variation 0 or 1,
// sorts the segments into two opposite sides with constant values and the pieces between them with
// linear ones. Without a prefix, or with another variation, the segments are only cleared.
void COrvantaDocData::AssignBoundaryGroup(int nKind, LPCSTR lpszPrefix, int nVariation, double a, double b,
                                          double c, double)
{
    if (m_markedBoundaries.empty())
        return;
    std::vector<CFEMInterfaceBoundCondData*>& entries = m_projectData.m_BoundCondData;
    const std::vector<CFEMSegment*>& segments = m_projectData.m_InputData.SegmentList;
    struct Side
    {
        CFEMInterfaceBoundCondData* entry;
        double xs, ys, xe, ye;
    };
    std::vector<Side> sides;
    double cx = 0.0, cy = 0.0;
    for (int number : m_markedBoundaries)
    {
        if (number < 1 || number > static_cast<int>(entries.size()) || !entries[number - 1])
            continue;
        CFEMInterfaceBoundCondData* entry = entries[number - 1];
        // Cleared before the segment is looked up, so a marked entry loses its condition even when
        // its segment or an end point is missing. Such an entry then has no part in the centre or
        // the sides.
        entry->m_strLabel.Empty();
        entry->m_nKind = 0;
        CFEMSegment* segment = number <= static_cast<int>(segments.size()) ? segments[number - 1] : nullptr;
        if (!segment || !segment->GetStartPoint() || !segment->GetEndPoint())
            continue;
        const Side side = {entry, segment->GetStartPoint()->GetX(), segment->GetStartPoint()->GetY(),
                           segment->GetEndPoint()->GetX(), segment->GetEndPoint()->GetY()};
        // Sums the midpoints; divided by the count below, they give the centre against which the
        // sides are told apart.
        cx += (side.xs + side.xe) / 2.0;
        cy += (side.ys + side.ye) / 2.0;
        sides.push_back(side);
    }
    const CString prefix = lpszPrefix ? lpszPrefix : "";
    if (!sides.empty() && !prefix.IsEmpty() && (nVariation == 0 || nVariation == 1))
    {
        cx /= static_cast<double>(sides.size());
        cy /= static_cast<double>(sides.size());
        std::vector<CFEMInterfaceBoundCondData*>& named = m_projectData.m_NamedBoundCondData;
        const bool horizontal = nVariation == 0;
        // Left and right take a and c; top and bottom a and b.
        const double first = a;
        const double second = horizontal ? c : b;
        const CString firstName = prefix + (horizontal ? " left" : " top");
        const CString secondName = prefix + (horizontal ? " right" : " bottom");
        // Both side conditions are made even if no segment turns out to lie on one of them.
        named.push_back(MakeGroupRecord(firstName, nKind, first, first));
        named.push_back(MakeGroupRecord(secondName, nKind, second, second));
        int counter = 0;
        for (const Side& side : sides)
        {
            // A segment belongs to a side only if both ends lie strictly beyond the centre. For a
            // rectangle from (0, 0) to (4, 2) the centre is (2, 1): the edge at x = 0 is left, the
            // one at x = 4 right, and the two that cross x = 2 fall through to the last branch.
            if (horizontal && side.xs < cx && side.xe < cx)
                side.entry->m_strLabel = firstName;
            else if (horizontal && side.xs > cx && side.xe > cx)
                side.entry->m_strLabel = secondName;
            else if (!horizontal && side.ys > cy && side.ye > cy)
                side.entry->m_strLabel = firstName;
            else if (!horizontal && side.ys < cy && side.ye < cy)
                side.entry->m_strLabel = secondName;
            else
            {
                CString name;
                // Each piece gets a name and record of its own, since its values depend on its
                // direction. The cast is needed because Format takes variable arguments.
                name.Format("%s side%d", static_cast<LPCSTR>(prefix), ++counter);
                // Left and right: from c to a when the side runs right to left, else a to c.
                // Top and bottom: from a to b when the side runs downwards, else b to a.
                const bool fromFirst = horizontal ? side.xs < side.xe : side.ys > side.ye;
                // With a = 10 and c = 0, a bottom edge drawn left to right runs from 10 to 0 and a
                // top edge drawn right to left from 0 to 10, so both meet the values of the sides
                // at the corners.
                named.push_back(MakeGroupRecord(name, nKind, fromFirst ? first : second, fromFirst ? second : first));
                side.entry->m_strLabel = name;
            }
        }
    }
    m_pHost->MarkModified();
    OnBoundariesChanged();
    m_pHost->UpdateProjectTree(1);
    ResetResults();
    m_markedBoundaries.clear();
    m_refinedElements.clear();
    m_pHost->RedrawFieldView(0);
}

// Returns 1 only when one of the four values changed. A mere rename marks the document modified
// but returns 0 and keeps the results, since the solution doesn't depend on the name.
int COrvantaDocData::ApplyMaterialValues(CFEMInterfaceMaterialData* pMaterial, LPCSTR lpszName,
                                         const double values[4])
{
    if (!pMaterial)
        return 0;
    const CString name = lpszName ? lpszName : "";
    if (name != pMaterial->m_strName)
    {
        m_pHost->MarkModified();
        // Needs the old name, so it has to run before the material takes the new one.
        m_projectData.RenameMaterial(pMaterial->m_strName, name);
        pMaterial->m_strName = name;
    }
    // The order must match the caller's values: eps, mu, sigma, lambda.
    double* properties[4] = {&pMaterial->m_dEps, &pMaterial->m_dMu, &pMaterial->m_dSigma, &pMaterial->m_dLambda};
    int changed = 0;
    for (int i = 0; i < 4; ++i)
        if (*properties[i] != values[i])
        {
            *properties[i] = values[i];
            changed = 1;
        }
    if (changed)
    {
        m_pHost->MarkModified();
        OnMaterialsChanged();
        ResetResults();
    }
    return changed;
}
